// The experiment's recorded table on the graphs and on the clipboard: replotting a graph,
// rescaling it through the range dialog, and Copy data.
#include "window/experiment.h"

#include "platform/systemlocale.h"
#include "rangedialog/rangedialog.h"
#include "window/activitydriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

void Experiment::ReplotGraph(int n) {
    graphs_.Replot(n, driver_.Activity());
}

void Experiment::Rescale(int n) {
    if (n < 1 || n > 3 || driver_.Activity().Busy() || !driver_.Activity().Available().rescale[n - 1])
        return;
    const lab::GraphRange& range = driver_.Activity().Range(n);
    RangeDialog& dialog = *widgets_.rangeDialog;
    const char separator = dialog.DecimalSeparator();
    // The dialog shows the range until the activity takes what was typed or the user cancels;
    // each refusal is the activity's warning, shown over the dialog.
    dialog.GetRange(n, range.yMax, range.yMin,
                    [this, n, separator, &dialog](const std::string& max, const std::string& min) {
                        bool accepted = false;
                        driver_.Do([&](lab::Activity& a) {
                            accepted = a.Rescale(n, max, min, separator);
                            if (const auto& question = a.Pending()) {
                                dialog.Warn(RangeDialog::TextOf(question->text));
                                a.Answer(lab::Reply::Ok);
                            }
                        });
                        return accepted;
                    });
}

void Experiment::CopyData() {
    const QString text =
        QString::fromStdString(driver_.Activity().CopyData(platform::SystemDecimalSeparator()));
    // Kept as given: a plain-text edit would turn the CR LF line ends into LF.
    widgets_.exportText->setPlainText(text);
    QGuiApplication::clipboard()->setText(text);
}
