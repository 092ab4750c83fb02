// The range dialog: lets the user edit the vertical range of one of the three graphs and
// keeps asking until the range is valid or the user cancels. The experiment's rescale
// commands use the one instance the main window creates at start-up.
#pragma once

#include "lab/graphs.h"
#include "lab/question.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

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

    // Takes or refuses the texts typed into the edits after OK: true takes them; false keeps
    // the dialog open (the judge has told the user why).
    using Judge = std::function<bool(const std::string& max, const std::string& min)>;
    // Shows yMax and yMin as above and, after each OK, lets `judge` decide; true once it took
    // a range, false when the user cancels.
    bool GetRange(int32_t which, double yMax, double yMin, const Judge& judge);
    // A warning box over the dialog.
    void Warn(const QString& text);
    // A refusal of the range rule in the user's language.
    static QString TextOf(lab::Text text);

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

    char separator_ = '.';
};
