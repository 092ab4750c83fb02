#include "window/experiment.h"

#include "platform/modal.h"
#include "platform/systemlocale.h"
#include "rangedialog/rangedialog.h"
#include "window/activitydriver.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace {

// The zoom search's two warnings, whose English words live with the search; listed here so
// that they are translated with the window's other texts.
[[maybe_unused]] const char* const SearchWarnings[] = {
    QT_TRANSLATE_NOOP("optics",
                      "Cannot move lens 2 to a make the final image appear in the required position.\r"
                      " It may be that the lens system chosen is ineffective as a zoom lens.\r"
                      " Do you wish to continue with this system?\r"),
    QT_TRANSLATE_NOOP("optics",
                      "Really change your lens system? Your data is about to be lost for ever!"),
};

platform::MessageButtons ButtonsOf(lab::Buttons buttons) {
    switch (buttons) {
    case lab::Buttons::YesNo:
        return platform::MessageButtons::YesNo;
    case lab::Buttons::YesCancel:
        return platform::MessageButtons::YesCancel;
    case lab::Buttons::Ok:
        break;
    }
    return platform::MessageButtons::Ok;
}

lab::Reply ReplyOf(platform::MessageResult result) {
    switch (result) {
    case platform::MessageResult::Yes:
        return lab::Reply::Yes;
    case platform::MessageResult::No:
        return lab::Reply::No;
    case platform::MessageResult::Cancel:
        return lab::Reply::Cancel;
    case platform::MessageResult::Ok:
        break;
    }
    return lab::Reply::Ok;
}

} // namespace

Experiment::Experiment(ActivityDriver& driver, const Widgets& widgets, QObject* parent)
    : QObject(parent), driver_(driver), widgets_(widgets),
      graphs_({&widgets.graphs[0]->Canvas(), &widgets.graphs[1]->Canvas(),
               &widgets.graphs[2]->Canvas()},
              {pictures::GraphPictures::Titles{
                   "M", tr("Image Mag. (M) vs. Position of lens 2 (P2)").toStdString()},
               {"PI", tr("Image position (PI) vs. Position of lens 2 (P2)").toStdString()},
               {"P3", tr("Position of lens 3 (P3) vs. Position of lens 2 (P2)").toStdString()}}) {}

bool Experiment::Running() const {
    return driver_.Activity().Running();
}

const DataPoint& Experiment::Point(int k) const {
    return driver_.Activity().Point(k);
}

void Experiment::Start() {
    driver_.Do([](lab::Activity& a) { a.Start(); });
}

lab::Reply Experiment::Ask(const lab::Question& question) {
    QString text;
    switch (question.text) {
    case lab::Text::LensMissing:
        text = tr("Cannot do these experiments with a lens missing!!");
        break;
    case lab::Text::NotReal:
        text = tr("Cannot do these experiments while the final image is not real!!");
        break;
    case lab::Text::NoRoom:
        text = tr("Cannot do these experiments without room for lens 2 to move in 25 mm steps!!");
        break;
    default: // the search's warnings (the range dialog asks its own)
        text = QCoreApplication::translate("optics", lab::EnglishText(question.text));
        break;
    }
    const platform::MessageKind kind = question.kind == lab::Kind::Error
                                           ? platform::MessageKind::Error
                                           : platform::MessageKind::Warning;
    return ReplyOf(platform::Modal().Message(widgets_.window, kind, platform::DefaultCaption(kind),
                                             text, ButtonsOf(question.buttons)));
}

void Experiment::Show(const lab::Activity& activity) {
    const lab::Availability& available = activity.Available();
    widgets_.editMenu->setEnabled(available.edit);
    widgets_.optionsMenu->setEnabled(available.options);
    for (int n = 0; n < 3; ++n)
        widgets_.rescale[n]->setEnabled(available.rescale[n]);
    widgets_.varifocalStart->setVisible(available.start[0]);
    widgets_.zoomStart->setVisible(available.start[1]);
    widgets_.bench->setEnabled(available.bench);
    graphs_.Show(activity);
    for (int n = 1; n <= 3; ++n)
        widgets_.graphs[n - 1]->setVisible(available.graphs[n - 1]);
}

// The recorded table on the graphs and on the clipboard: replotting a graph, rescaling it
// through the range dialog, and Copy data.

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
