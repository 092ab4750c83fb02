// The range dialog: lets the user edit the vertical range of one of the three graphs and
// keeps asking until the range is valid or the user cancels. The main window's rescale
// commands use the one instance that lives for the whole program.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class TMax_minDlg : public QDialog {
    Q_OBJECT

public:
    explicit TMax_minDlg(QWidget* parent = nullptr);
    ~TMax_minDlg() override;

    // Shows YMax and YMin to four digits under the caption of graph `Which` (1 top,
    // 2 middle, 3 bottom) until the user confirms a maximum above the minimum (true) or
    // cancels (false). Each number read from the edits is stored at once, so after a
    // cancel YMax and YMin may hold values read on an earlier pass.
    bool GetRange(int32_t Which, double& YMax, double& YMin);

    // The decimal separator used to show and read the numbers: the user's locale
    // setting unless set otherwise.
    char DecimalSeparator() const { return separator_; }
    void SetDecimalSeparator(char separator) { separator_ = separator; }

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* max;
    QLineEdit* min;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One pass over the edits after OK; false after a warning.
    bool ReadRange(double& YMax, double& YMin);
    void Warn(const QString& text);

    char separator_ = '.';
};

// The one range dialog, created at start-up after the main window.
extern TMax_minDlg* Max_minDlg;
