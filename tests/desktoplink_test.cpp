// A setup link on the desktop: Edit > Copy link on every page, the address it copies in the
// program's language, and the same link given as the program's argument, which opens the
// sender's page, lens system and status line, or says what it could not use and keeps the
// start values there.
#include "windowharness.h"

#include "platform/checkbox.h"
#include "platform/notebook.h"
#include "platform/spinedit.h"
#include "platform/translations.h"
#include "window/desktoplink.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using enum lab::Page;
using Command = MainWindow::Command;
using lab::TextName;

// The program's language for one test: English when empty. Taken off again at the end.
class InLanguage {
public:
    explicit InLanguage(const QString& code) {
        QStandardPaths::setTestModeEnabled(true); // no setting of the user's is read
        if (!code.isEmpty() && code != QStringLiteral("en"))
            platform::InstallTranslations(QStringLiteral("zoomlens"), QLocale(code));
    }
    ~InLanguage() { platform::RemoveTranslations(); }
};

// What a student sees of a setup: the page and its tab, every lens control, the status line.
struct Seen {
    lab::Page page;
    int tab;
    std::vector<int32_t> lenses;
    std::vector<bool> inSystem;
    QString status;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "page " << static_cast<int>(seen.page) << " tab " << seen.tab << " lenses";
    for (const int32_t v : seen.lenses)
        *out << ' ' << v;
    *out << " in";
    for (const bool in : seen.inSystem)
        *out << ' ' << in;
    *out << " \"" << seen.status.toStdString() << '"';
}

Seen SeenIn(const WindowHarness& h) {
    Seen seen{h.window.CurrentPage(), h.window.Pages()->PageIndex(), {}, {}, {}};
    for (int n = 1; n <= 3; ++n) {
        seen.lenses.push_back(h.Focal(n)->Value());
        seen.lenses.push_back(h.Position(n)->Value());
        seen.inSystem.push_back(h.InSystem(n)->Checked());
    }
    if (h.window.CurrentPage() != Introduction)
        seen.status = h.window.StatusLine()->text();
    return seen;
}

// The window set up as a sender does it: the lenses set on the Ray tracing page, lens `out`
// (0 for none) taken out of the system, then `page` entered.
void SetUpSender(WindowHarness& h, const LensSettings& lenses, int out, lab::Page page) {
    h.Enter(RayTracing);
    h.Set(lenses);
    if (out)
        h.InSystem(out)->SetChecked(false);
    h.Enter(page);
}

QString CopiedLink(WindowHarness& h) {
    QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
    h.window.Action(Command::CopyLink)->trigger();
    return QGuiApplication::clipboard()->text();
}

// The program started with `link`, as main() starts it: the link's language, then the window
// with the link opened, then shown; the warnings it shows are in h->modal.shown.
std::unique_ptr<WindowHarness> StartedWith(const QString& link) {
    platform::InstallTranslations(QStringLiteral("zoomlens"),
                                  DesktopLink::LanguageOf(link, QLocale(QStringLiteral("en"))));
    auto h = std::make_unique<WindowHarness>(WindowHarness::Shown::No);
    h->window.OpenLink(link);
    h->window.show();
    QTest::qWait(1); // the warnings come once the window shows
    return h;
}

const QString Site = QStringLiteral(ZOOMLENS_SITE_ADDRESS);

TEST(DesktopLink, TheArgumentThatIsALink) {
    const QString program = QStringLiteral("zoomlens");
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{program}, {}},
        {{program, QStringLiteral("notes.txt"), QStringLiteral("-x")}, {}},
        {{program, QStringLiteral("?f=1#zoom")}, QStringLiteral("?f=1#zoom")},
        {{program, QStringLiteral("#zoom"), QStringLiteral("?f=1")}, QStringLiteral("#zoom")},
        {{program, QStringLiteral("file.hlp"), QStringLiteral("HTTPS://school.example/?lang=de")},
         QStringLiteral("HTTPS://school.example/?lang=de")},
        {{program, QStringLiteral("http://school.example/")}, QStringLiteral("http://school.example/")},
        {{QStringLiteral("?lang=de")}, {}}, // the program itself
    };
    for (const auto& [arguments, link] : cases)
        EXPECT_EQ(DesktopLink::FromArguments(arguments), link) << arguments.join(' ').toStdString();
}

// Copy link is in the Edit menu, usable on every page, and its key is its own there in every
// language.
TEST(DesktopLink, CopyLinkIsInTheEditMenuOnEveryPage) {
    for (const char* code : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(code);
        InLanguage language(QString::fromLatin1(code));
        WindowHarness h(WindowHarness::Shown::No);
        QAction* copyLink = h.window.Action(Command::CopyLink);
        ASSERT_TRUE(h.window.EditMenu()->actions().contains(copyLink));
        EXPECT_EQ(copyLink->text(), platform::Translated(TextName::CopyLink));
        std::set<QChar> keys;
        for (QAction* item : h.window.EditMenu()->actions()) {
            const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
            if (amp >= 0) {
                EXPECT_TRUE(keys.insert(item->text().at(amp + 1).toLower()).second)
                    << item->text().toStdString();
            }
        }
        for (const lab::Page page : {Introduction, RayTracing, Varifocal, Zoom}) {
            h.Enter(page);
            EXPECT_TRUE(h.window.EditMenu()->menuAction()->isEnabled()) << "page " << page;
            EXPECT_TRUE(copyLink->isEnabled()) << "page " << page;
        }
    }
}

// What Copy link puts on the clipboard: the page's address, then the setup in the program's
// language; once opened with a link, that link's own address.
TEST(DesktopLink, CopyLinkWritesTheSetupInTheProgramsLanguage) {
    struct Case {
        const char* language;
        lab::Page page;
        LensSettings lenses;
        int out; // a lens taken out of the system, 0 for none
        const char* link;
    };
    const Case cases[] = {
        {"en", RayTracing, {250, -350, 300, 350, 850, 1300}, 0,
         "?lang=en&f=250,-350,300&p=350,850,1300#raytracing"},
        {"de", Zoom, StartLenses, 2, "?lang=de&f=200,450,200&p=400,900,1200&out=2#zoom"},
        {"de", Introduction, StartLenses, 0, "?lang=de&f=200,450,200&p=400,900,1200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        InLanguage language(QString::fromLatin1(c.language));
        WindowHarness h(WindowHarness::Shown::No);
        SetUpSender(h, c.lenses, c.out, c.page);
        EXPECT_EQ(CopiedLink(h), Site + QString::fromLatin1(c.link));
    }
    InLanguage english({});
    WindowHarness h(WindowHarness::Shown::No);
    h.window.OpenLink(QStringLiteral("https://school.example/optics/index.html?p=300,900,1200&utm=x#varifocal"));
    EXPECT_EQ(CopiedLink(h), QStringLiteral("https://school.example/optics/index.html"
                                            "?lang=en&f=200,450,200&p=300,900,1200#varifocal"));
}

// A setup copied on one desktop and given to another as its argument: the same page, lenses
// and status line, in the sender's language, and nothing to warn of.
TEST(DesktopLink, TheCopiedLinkOpensWhatTheSenderSaw) {
    struct Case {
        const char* language;
        lab::Page page;
        LensSettings lenses;
        int out;
    };
    const Case cases[] = {
        {"de", Varifocal, {250, -350, 300, 350, 850, 1300}, 0},
        {"en", RayTracing, {150, 450, 250, 300, 800, 1500}, 1},
        {"fr", Zoom, StartLenses, 3},
        {"es", Introduction, {100, 200, 300, 200, 500, 1000}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        QString link;
        Seen sent;
        {
            InLanguage language(QString::fromLatin1(c.language));
            WindowHarness h(WindowHarness::Shown::No);
            SetUpSender(h, c.lenses, c.out, c.page);
            sent = SeenIn(h);
            link = CopiedLink(h);
        }
        InLanguage english({}); // the receiver's desktop speaks English
        const auto h = StartedWith(link);
        EXPECT_EQ(SeenIn(*h), sent) << link.toStdString();
        EXPECT_TRUE(h->Texts().empty()) << link.toStdString();
        EXPECT_EQ(CopiedLink(*h), link);
    }
}

// A link that holds what cannot be used: a warning for each part in the link's language (or
// the user's), and the start values for that part.
TEST(DesktopLink, ABadLinkSaysWhatItCannotUseAndKeepsTheStartValues) {
    struct Case {
        const char* link;
        const char* language; // the language the window speaks
        lab::Page page;
        std::vector<TextName> warnings;
    };
    const Case cases[] = {
        {"?lang=xx#raytracing", "en", RayTracing, {TextName::LinkLanguageUnknown}},
        {"https://school.example/?lang=fr#nowhere", "fr", Introduction, {TextName::LinkPageUnknown}},
        {"?lang=de&f=abc,450,200#raytracing", "de", RayTracing, {TextName::LinkLensesUnusable}},
        {"?lang=es&p=1300,900,1200&out=7#zoom", "es", Zoom, {TextName::LinkLensesUnusable}},
        {"?lang=&f=99999,450,200#x", "en", Introduction,
         {TextName::LinkLanguageUnknown, TextName::LinkPageUnknown, TextName::LinkLensesUnusable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        Seen start;
        std::vector<QString> warnings;
        {
            InLanguage language(QString::fromLatin1(c.language));
            WindowHarness h(WindowHarness::Shown::No);
            h.Enter(c.page);
            start = SeenIn(h);
            for (const TextName name : c.warnings)
                warnings.push_back(platform::Translated(name));
        }
        InLanguage english({});
        const auto h = StartedWith(QString::fromLatin1(c.link));
        EXPECT_EQ(SeenIn(*h), start);
        EXPECT_EQ(h->Texts(), warnings);
        for (const platform::ScriptedModal::Shown& box : h->modal.shown) {
            EXPECT_EQ(box.kind, platform::MessageKind::Warning);
            EXPECT_EQ(box.caption, platform::DefaultCaption(platform::MessageKind::Warning));
        }
    }
    // The words themselves, in German.
    InLanguage english({});
    const auto h = StartedWith(QStringLiteral("?lang=de&f=abc,450,200#raytracing"));
    EXPECT_EQ(h->Texts(), std::vector<QString>{QStringLiteral(
                              "Die Linseneinstellungen des Links sind nicht alle verwendbar: Die "
                              "Linsen behalten ihre Starteinstellungen.")});
}

} // namespace
