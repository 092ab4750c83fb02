// A lens system as a link: written and read back unchanged, read from whole addresses and
// hand-written links, and every unreadable or refused part reported and left at its start.
#include "lab/setuplink.h"
#include "labdriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lab::BenchSetup;
using lab::LinkProblem;
using lab::Page;

namespace {

BenchSetup BenchSetupWith(std::string language, Page page, std::array<lab::LensSetup, 3> lenses) {
    BenchSetup setup;
    setup.language = std::move(language);
    setup.page = page;
    setup.lenses = lenses;
    return setup;
}

// A lens is given as in the system or not, focal length, position: {true, -350, 850} supplies the
// second number of both f and p in the link. A hand-written link further down is compared with
// this same setup.
const BenchSetup Worksheet = BenchSetupWith(
    "de", Page::Varifocal, {{{true, 250, 350}, {true, -350, 850}, {true, 300, 1300}}});

TEST(SetupLink, WrittenAndReadBackUnchanged) {
    const std::vector<BenchSetup> setups = {
        lab::StartSetup(),
        Worksheet,
        BenchSetupWith("fr", Page::Zoom,
                       {{{true, 200, 400}, {false, 450, 900}, {true, 200, 1200}}}),
        BenchSetupWith("es", Page::RayTracing,
                       {{{false, 0, 75}, {true, 2000, 150}, {true, -2000, 2000}}}),
        BenchSetupWith("en", Page::Introduction,
                       {{{true, 150, 1700}, {true, 100, 1775}, {false, 300, 1850}}}),
    };
    for (const BenchSetup& setup : setups) {
        const std::string link = lab::WriteLink(setup);
        // WriteLink gives only the part from the question mark on, so an address goes in front,
        // and ReadLink has to find the query and fragment behind it.
        const lab::LinkReading reading =
            lab::ReadLink("https://school.example/optics/index.html" + link);
        EXPECT_TRUE(reading.problems.empty()) << link;
        EXPECT_EQ(reading.setup, setup) << link;
    }
    EXPECT_EQ(lab::WriteLink(Worksheet), "?lang=de&f=250,-350,300&p=350,850,1300#varifocal");
    // Lens 2 is out of the system, yet its 450 and 900 are still written; the Worksheet, with its
    // three lenses in, has no out parameter. The index relies on the French setup being third in
    // the list.
    EXPECT_EQ(lab::WriteLink(setups[2]), "?lang=fr&f=200,450,200&p=400,900,1200&out=2#zoom");
}

// The setup read from a link, and what it reported.
struct ReadCase {
    const char* link;
    BenchSetup setup;
    // Compared in order: language, page, lenses. The last row shows it, where the lens parameters
    // come before the fragment yet are reported after the page.
    std::vector<LinkProblem> problems;
};

TEST(SetupLink, ReadsWhatATeacherWritesAndReportsTheRest) {
    const BenchSetup start = lab::StartSetup();
    // The setup is taken by value, so a row changes its own copy and start stays as it was for the
    // rows after it.
    const auto with = [](BenchSetup setup, auto change) {
        change(setup);
        return setup;
    };
    const auto onPage = [&](Page page) {
        return with(start, [&](BenchSetup& s) { s.page = page; });
    };
    // A part the link leaves out keeps its start value without a problem, whereas a wrong count or
    // a single bad number gives up the whole lens system: 250,-350 does not set even two focal
    // lengths. Percent codes are decoded first, so %2B350 reads as +350, and letter case does not
    // matter in DE or Varifocal.
    const std::vector<ReadCase> cases = {
        {"", start, {}},
        {"#zoom", onPage(Page::Zoom), {}},
        {"index.html#Varifocal", onPage(Page::Varifocal), {}},
        {"#introduction", start, {}},
        {"?lang=DE&f=250%2C-350%2C300&p=%2B350,850,1300&utm=x#varifocal", Worksheet, {}},
        {"?f=0,450,200",
         with(start,
              [](BenchSetup& s) {
                  // A focal length of 0 takes lens 1 out of the system without an out parameter;
                  // its position stays at 400.
                  s.lenses[0] = {false, 0, 400};
              }),
         {}},
        {"?p=1000,1500,1900",
         with(start,
              [](BenchSetup& s) {
                  // Without f the focal lengths stay those of the start, so positions can be given
                  // alone.
                  s.lenses[0].position = 1000;
                  s.lenses[1].position = 1500;
                  s.lenses[2].position = 1900;
              }),
         {}},
        {"?out=1,3",
         with(start, [](BenchSetup& s) { s.lenses[0].inSystem = s.lenses[2].inSystem = false; }),
         {}},
        // Unknown language or page: English, the Introduction.
        {"?lang=xx#raytracing", onPage(Page::RayTracing), {LinkProblem::Language}},
        {"?lang=de#nowhere",
         with(start, [](BenchSetup& s) { s.language = "de"; }),
         {LinkProblem::Page}},
        // A lens system that is unreadable or that the rules refuse: the start lenses.
        {"?f=250,-350#zoom", onPage(Page::Zoom), {LinkProblem::Lenses}},
        {"?f=250,-350,300,100", start, {LinkProblem::Lenses}},
        {"?f=2050,450,200", start, {LinkProblem::Lenses}},
        {"?f=1.5,450,200", start, {LinkProblem::Lenses}},
        {"?p=400,450,1200", start, {LinkProblem::Lenses}},
        {"?p=400,900,2025", start, {LinkProblem::Lenses}},
        {"?p=50,900,1200", start, {LinkProblem::Lenses}},
        {"?p=99999999999,900,1200", start, {LinkProblem::Lenses}},
        {"?p=,,", start, {LinkProblem::Lenses}},
        {"?out=4", start, {LinkProblem::Lenses}},
        {"?out=1,", start, {LinkProblem::Lenses}},
        {"?f=%zz,%,%2", start, {LinkProblem::Lenses}},
        {"?lang=&f=x&p=y#%00",
         start,
         {LinkProblem::Language, LinkProblem::Page, LinkProblem::Lenses}},
    };
    for (const ReadCase& c : cases) {
        const lab::LinkReading reading = lab::ReadLink(c.link);
        EXPECT_EQ(reading.setup, c.setup) << c.link;
        EXPECT_EQ(reading.problems, c.problems) << c.link;
    }
    // Anything at all reads as a setup the activity holds.
    std::string noise;
    // 37 shares no factor with 256, so the bytes run through all 256 values before repeating, 16
    // times in 4096, zero bytes included.
    for (int i = 0; i < 4096; ++i)
        noise += char(i * 37 % 256);
    // Long runs of separators: 100000 ampersands with no parameter between them, and a question
    // mark that stands after the first # and so belongs to the fragment, not the query.
    for (const std::string& link :
         {noise, std::string(100000, '&'), std::string(50000, '#') + "?"}) {
        const lab::LinkReading reading = lab::ReadLink(link);
        lab::Activity activity;
        // No fixed setup is expected here; what counts is that the lens rules accept whatever
        // ReadLink returns, since it falls back to the start for parts it cannot use.
        EXPECT_TRUE(lab::ApplySetup(activity, reading.setup));
    }
}

// Whether a link named a language and any lens setting, usable or not: only a parameter of
// the query called exactly lang, f, p or out counts.
TEST(SetupLink, SaysWhetherTheLinkNamedALanguageAndLensSettings) {
    struct Case {
        const char* link;
        bool language, lenses;
    };
    // Names are compared after decoding, so %66 counts as f, while utm=f does not, its f being a
    // value. An empty or unknown value still names the parameter.
    const Case cases[] = {
        {"", false, false},
        {"https://school.example/optics/#zoom", false, false},
        {"?lang=de", true, false},
        {"?lang=xx&utm=f", true, false},
        {"?f=250,-350,300", false, true},
        {"?x=1&p=1,2", false, true},
        {"?out=", false, true},
        {"?lang=&out=3#raytracing", true, true},
        {"?%66=200,450,200", false, true},
        // Hostile: a longer name, another case, the fragment, the path.
        {"?xf=1&fp=2&outs=3&language=de", false, false},
        {"?F=1&P=2&Lang=de", false, false},
        {"#f=1&lang=de", false, false},
        {"https://school.example/f=1/lang=de/index.html", false, false},
        {"?#p=1", false, false},
    };
    for (const Case& c : cases) {
        const lab::LinkReading reading = lab::ReadLink(c.link);
        EXPECT_EQ(reading.languageNamed, c.language) << c.link;
        EXPECT_EQ(reading.lensesNamed, c.lenses) << c.link;
    }
}

TEST(SetupLink, EachProblemHasTheTextThatSaysIt) {
    EXPECT_EQ(lab::ProblemText(LinkProblem::Language), lab::TextName::LinkLanguageUnknown);
    EXPECT_EQ(lab::ProblemText(LinkProblem::Page), lab::TextName::LinkPageUnknown);
    EXPECT_EQ(lab::ProblemText(LinkProblem::Lenses), lab::TextName::LinkLensesUnusable);
}

// The page writes only the lens system (it opens the address's page itself); the desktop the
// page too. A link without lens settings leaves the lenses as they are.
TEST(SetupLink, AppliesTheLensSystemAloneOrWithItsPage) {
    struct Case {
        const char* link;
        lab::LinkParts parts;
        Page page;
        // True in the last row as well: 1.5,2,3 is unusable, so the reading holds the start
        // lenses, and those replace the activity's own because the link did name a lens setting.
        bool linkLenses; // the lenses the link holds, else those the activity had
        std::vector<LinkProblem> problems;
    };
    const char* worksheet = "?lang=de&f=250,-350,300&p=350,850,1300#varifocal";
    const std::vector<Case> cases = {
        {worksheet, lab::LinkParts::Lenses, Page::RayTracing, true, {}},
        {worksheet, lab::LinkParts::PageAndLenses, Page::Varifocal, true, {}},
        {"?lang=fr#zoom", lab::LinkParts::Lenses, Page::RayTracing, false, {}},
        {"?lang=fr#zoom", lab::LinkParts::PageAndLenses, Page::Zoom, false, {}},
        {"?f=1.5,2,3#nowhere", lab::LinkParts::PageAndLenses, Page::Introduction, true,
         {LinkProblem::Page, LinkProblem::Lenses}},
    };
    for (const Case& c : cases) {
        lab::Activity activity;
        // No link in the table leads to RayTracing, so still being there afterwards shows that the
        // page was left alone.
        activity.EnterPage(Page::RayTracing);
        // Three focal lengths, then three positions. They differ from the worksheet's and the
        // start's, so lenses kept and lenses replaced can be told apart.
        SetLenses(activity, {150, 450, 250, 300, 800, 1500});
        const BenchSetup before = lab::SetupOf(activity, "en");
        const lab::LinkReading reading = lab::ReadLink(c.link);
        EXPECT_EQ(lab::ApplyReading(activity, reading, c.parts), c.problems) << c.link;
        const BenchSetup after = lab::SetupOf(activity, "en");
        EXPECT_EQ(after.page, c.page) << c.link;
        EXPECT_EQ(after.lenses, c.linkLenses ? reading.setup.lenses : before.lenses) << c.link;
    }
}

TEST(SetupLink, OpensTheSendersSystemWithItsFinalImage) {
    // The sender moves things by hand on the zoom page; the link reopens the same bench.
    lab::Activity sender;
    sender.EnterPage(Page::Zoom);
    SetLenses(sender, {250, -350, 300, 350, 850, 1300});
    sender.Step({2, lab::Field::Position}, 7);
    sender.SetInSystem(1, false);
    const std::string link = lab::WriteLink(lab::SetupOf(sender, "es"));

    const lab::LinkReading reading = lab::ReadLink(link);
    // Stops here on a problem: unusable lenses would have become the start lenses, and the
    // comparison below would fail for a less clear reason.
    ASSERT_TRUE(reading.problems.empty()) << link;
    lab::Activity receiver;
    ASSERT_TRUE(lab::ApplySetup(receiver, reading.setup));
    EXPECT_EQ(Snap(receiver), Snap(sender)) << Differences(Snap(receiver), Snap(sender));
}

TEST(SetupLink, ARefusedSystemLeavesTheLensesAsTheyWere) {
    lab::Activity activity;
    activity.EnterPage(Page::RayTracing);
    SetLenses(activity, {250, -350, 300, 350, 850, 1300});
    const LabSnapshot before = Snap(activity);
    BenchSetup refused = lab::SetupOf(activity, "en");
    // Only this position is wrong, the rest being the activity's own setup: lens 3 is accepted at
    // 2000 in the round trip and refused at 2025 in the link table.
    refused.lenses[2].position = 2100;
    EXPECT_FALSE(lab::ApplySetup(activity, refused));
    EXPECT_EQ(Snap(activity), before) << Differences(Snap(activity), before);
}

} // namespace
