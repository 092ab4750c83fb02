// The range dialog: lets the user edit the vertical range of one of the three graphs and
// keeps asking until the range is valid or the user cancels. The experiment's rescale
// commands use the one instance the main window creates at start-up.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class RangeDialog : public QDialog {
    Q_OBJECT

public:
    explicit RangeDialog(QWidget* parent = nullptr);

    // Shows yMax and yMin to four digits under the caption of graph `which` (1 top,
    // 2 middle, 3 bottom) until the user confirms a maximum above the minimum (true) or
    // cancels (false). Each number read from the edits is stored at once, so after a
    // cancel yMax and yMin may hold values read on an earlier pass.
    bool GetRange(int32_t which, double& yMax, double& yMin);

    // The decimal separator used to show and read the numbers: the user's locale
    // setting unless set otherwise.
    char DecimalSeparator() const { return separator_; }
    void SetDecimalSeparator(char separator) { separator_ = separator; }

    QLabel* maxLabel;
    QLabel* minLabel;
    QLineEdit* maxEdit;
    QLineEdit* minEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One pass over the edits after OK; false after a warning.
    bool ReadRange(double& yMax, double& yMin);
    void Warn(const QString& text);

    char separator_ = '.';
};
