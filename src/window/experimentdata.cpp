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
    lab::Rescaling rescaling = driver_.Rescaling(n);
    if (!rescaling.Opens())
        return;
    RangeDialog& dialog = *widgets_.rangeDialog;
    const char separator = dialog.DecimalSeparator();
    // The dialog shows the range until the activity takes what was typed or the user cancels;
    // each refusal is the activity's warning, shown over the dialog.
    const auto take = [this, separator, &dialog, &rescaling](const std::string& max,
                                                             const std::string& min) {
        lab::RangeStep step = lab::RangeStep::Again;
        driver_.Do([&](lab::Activity&) {
            rescaling.Take(max, min, separator);
            while ((step = rescaling.Next()) == lab::RangeStep::Warn)
                dialog.Warn(RangeDialog::TextOf(driver_.Activity().Pending()->text));
        });
        return step == lab::RangeStep::Close;
    };
    dialog.GetRange(n, rescaling.Range().yMax, rescaling.Range().yMin, take);
}

void Experiment::CopyData() {
    const QString text =
        QString::fromStdString(driver_.Activity().CopyData(platform::SystemDecimalSeparator()));
    // Kept as given: a plain-text edit would turn the CR LF line ends into LF.
    widgets_.exportText->setPlainText(text);
    QGuiApplication::clipboard()->setText(text);
}
