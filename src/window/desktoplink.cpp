/*
 * Opens a setup link in the activity, delays its warnings until the window can be seen, and writes
 * the current setup back as a link for the clipboard. Open fills two members: opened_, which
 * SiteAddress later prefers to the setting, and problems_, which waits for SayProblemsWhenShown.
 * That method is called both from Open and from the window's Show event, so it does not matter
 * whether the link is opened before or after the window appears.
 */
#include "window/desktoplink.h"

#include "platform/modal.h"
#include "platform/translations.h"
#include "window/activitydriver.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

bool IsAddress(const QString& text) {
    return text.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

// An address without its query and fragment: "https://school.example/optics/".
QString AddressPart(const QString& text) {
    // The cut is at whichever of the two signs comes first; indexOf gives -1 when the text has
    // neither, and the text is then returned whole.
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return end < 0 ? text : text.left(end);
}

} // namespace

QString DesktopLink::FromArguments(const QStringList& arguments) {
    for (qsizetype n = 1; n < arguments.size(); ++n) {
        const QString& argument = arguments[n];
        if (IsAddress(argument) || argument.startsWith(QLatin1Char('?')) ||
            argument.startsWith(QLatin1Char('#')))
            return argument;
    }
    return {};
}

QLocale DesktopLink::LanguageOf(const QString& link, const QLocale& otherwise) {
    const lab::LinkReading reading = lab::ReadLink(link.toStdString());
    const auto& problems = reading.problems;
    // Naming a language is not enough: a code that the reading reports as a problem falls back to
    // otherwise, and setup.language is not used.
    const bool spoken = reading.languageNamed &&
                        std::find(problems.begin(), problems.end(), lab::LinkProblem::Language) ==
                            problems.end();
    return spoken ? QLocale(QString::fromStdString(reading.setup.language)) : otherwise;
}

QString DesktopLink::ProgramLanguage() {
    const QStringList languages = platform::DataLanguages();
    return languages.isEmpty() ? QString::fromLatin1(lab::Languages[0]) : languages.first();
}

DesktopLink::DesktopLink(ActivityDriver& driver, QAction* copyLink, QWidget* window)
    : QObject(window), driver_(driver), window_(window) {
    // The text is built when the action is triggered, so it describes the activity at that moment.
    connect(copyLink, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(CopyText()); });
    window->installEventFilter(this);
}

void DesktopLink::Open(const QString& link) {
    const lab::LinkReading reading = lab::ReadLink(link.toStdString());
    // A link that is only a query or fragment has no address to keep; opened_ is then empty and
    // SiteAddress falls back to the setting.
    opened_ = IsAddress(link) ? AddressPart(link) : QString();
    driver_.Do([&](lab::Activity& a) {
        problems_ = lab::ApplyReading(a, reading, lab::LinkParts::PageAndLenses);
    });
    SayProblemsWhenShown();
}

QString DesktopLink::SiteAddress() const {
    if (!opened_.isEmpty())
        return opened_;
    const QString name = QCoreApplication::applicationName();
    const QSettings settings(name, name);
    const QVariant site = settings.value(QStringLiteral("Link/SiteAddress"),
                                         QStringLiteral(ZOOMLENS_SITE_ADDRESS));
    // An address from the settings may carry a query or fragment of its own; it is cut because
    // CopyText appends new ones.
    return AddressPart(site.toString());
}

QString DesktopLink::CopyText() const {
    const lab::BenchSetup setup =
        lab::SetupOf(driver_.Activity(), ProgramLanguage().toStdString());
    return SiteAddress() + QString::fromStdString(lab::WriteLink(setup));
}

bool DesktopLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show)
        SayProblemsWhenShown();
    // The event is only observed: the base class returns false, so the window still handles it.
    return QObject::eventFilter(watched, event);
}

void DesktopLink::SayProblemsWhenShown() {
    // While the window is hidden the problems stay in the list, and its Show event brings control
    // back here.
    if (problems_.empty() || !window_->isVisible())
        return;
    // After the window has painted: the boxes stand over the setup they speak of.
    QTimer::singleShot(0, this, [this] {
        // The list is emptied before the first box opens. A box runs its own event loop, and
        // another Show event or queued call arriving meanwhile then finds nothing to repeat.
        for (const lab::LinkProblem problem : std::exchange(problems_, {})) {
            platform::Modal().Message(window_, platform::MessageKind::Warning,
                                      platform::DefaultCaption(platform::MessageKind::Warning),
                                      platform::Translated(lab::ProblemText(problem)),
                                      platform::MessageButtons::Ok);
        }
    });
}
