// Every number the help document quotes, recomputed by driving the activity as the program
// does (and, for exact compensation, with the optics model).
//
// The help marks what it quotes with a class naming the kind and a key: a status line
// (class="status st-..."), a value in the text (class="value v-..."), the settings of a run
// (class="settings set-..."), the rows a run records (class="run tbl-...") and a range the
// student types into the range dialog (class="input in-...-max" and "-min"). Each key is
// computed here as the program shows it and compared; a key the help quotes that is not
// computed here fails, and so does a key computed here that the help no longer quotes.
#include "helpdocument.h"
#include "labsession.h"
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using numbers::FormatFixed;

std::string G4(double value) {
    return numbers::FormatGeneral4(value, '.');
}

// ---- The help document ----

const std::string& Help() {
    static const std::string help = [] {
        std::ifstream in(ZOOMLENS_HELP_FILE, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }();
    return help;
}

// ---- What the program shows for each key ----

const Lenses StartValues{{200, 450, 200}, {400, 900, 1200}};
const Lenses ZoomExample{{200, -400, 250}, {200, 1000, 1100}};

struct RecordedRun {
    bool zoom;
    std::map<int32_t, RecordedPoint> points;
};

struct Expected {
    std::map<std::string, std::string> text; // status lines and values
    std::map<std::string, RecordedRun> runs;
    std::map<std::string, Lenses> settings;
    std::map<std::string, std::pair<double, double>> ranges; // the M or PI a graph must hold
};

// The start values by hand, the 4f rule and lens 3's other position.
void StartValuesByHand(Expected& e) {
    auto& t = e.text;
    const LabSession start(StartValues);
    const optics::BenchState& b = start.Bench();
    EXPECT_TRUE(b.Images[1].Exists && !b.Images[1].Solid) << "lens 1's image is the dotted arrow";
    EXPECT_FALSE(b.Images[2].Exists) << "lens 2's image is virtual and not drawn";
    ASSERT_EQ(b.FinalImage, 3);
    t["st-start"] = start.Status();
    t["st-not-real"] = optics::NotRealText;

    const auto [x1, m1] = start.ImageAfter(1);
    const auto [x2, m12] = start.ImageAfter(2);
    const double x3 = start.Final().Position, m = start.Final().Magnification;
    const double u2 = 900 - x1, v2 = x2 - 900, u3 = 1200 - x2, v3 = x3 - 1200;
    const double m2 = m12 / m1, m3 = m / m12;
    const double lenses[][4] = {{400, x1 - 400, 200, m1}, {u2, v2, 450, m2}, {u3, v3, 200, m3}};
    for (const auto& [u, v, f, mag] : lenses) {
        EXPECT_NEAR(1 / u + 1 / v, 1 / f, 1e-12) << "thin lens formula, f = " << f;
        EXPECT_NEAR(mag, -v / u, 1e-12) << "f = " << f;
    }
    t["v-ex-v1"] = G4(x1 - 400);
    t["v-ex-i1"] = G4(x1);
    t["v-ex-m1"] = G4(m1);
    t["v-ex-u2"] = G4(u2);
    t["v-ex-v2"] = G4(v2);
    t["v-ex-i2"] = G4(x2);
    t["v-ex-m2"] = G4(m2);
    t["v-ex-u3"] = G4(u3);
    t["v-ex-v3"] = G4(v3);
    t["v-ex-i3"] = G4(x3);
    t["v-ex-m3"] = G4(m3);
    t["v-ex-M"] = G4(m);

    // Held at x3, lens 3 needs D >= 4 f3; one step of lens 2 towards lens 1 breaks that.
    t["v-sv-R"] = G4(x3);
    t["v-d-start"] = G4(x3 - x2);
    t["v-4f3"] = G4(4 * 200);
    const double x2at875 = LabSession(StartValues.With(2, 450, 875)).ImageAfter(2).first;
    t["v-i2-875"] = G4(x2at875);
    t["v-d-875"] = G4(x3 - x2at875);
    EXPECT_LT(x3 - x2at875, 4 * 200);

    // The other position of lens 3: u and v swapped.
    t["v-other-p3"] = FormatFixed(x2 + v3, 1);
    t["v-other-u"] = G4(v3);
    t["v-other-v"] = G4(u3);
    t["v-other-M"] = G4(m12 * (-u3 / v3));
    t["st-other-lens3"] = StatusOf(StartValues.With(3, 200, numbers::RoundToInt(x2 + v3)));

    // The search's band of 0.5 %, and where the image is held in it.
    t["v-band-mm"] = FormatFixed(x3 - x3 / 1.005, 0);
    t["v-band-low"] = FormatFixed(x3 / 1.005, 1);
    t["v-band-high"] = FormatFixed(x3 / 0.995, 1);
    LabSession up(StartValues);
    EXPECT_TRUE(up.Start(true));
    up.Step(+1);
    t["st-sv-zoom-925"] = up.Status();
    t["v-sv-zoom-short"] = FormatFixed(x3 - up.Final().Position, 1);
    up.StepUntilStopped(+1);
    t["v-sv-zoom-top"] = G4(up.P2());
    EXPECT_EQ(up.Warnings(), 0) << "towards lens 3 the start values zoom without a warning";
    LabSession down(StartValues);
    EXPECT_TRUE(down.Start(true));
    down.Step(-1);
    EXPECT_EQ(down.Warnings(), 1) << "the first step towards lens 1 gives the warning";
}

// Try this 1: Start, Up until lens 2 stops, Down until it stops.
void VarifocalRun(Expected& e) {
    auto& t = e.text;
    LabSession vf(StartValues);
    EXPECT_TRUE(vf.Start(false));
    vf.StepUntilStopped(+1);
    t["v-vf-top"] = G4(vf.P2());
    vf.StepUntilStopped(-1);
    t["v-vf-bottom"] = G4(vf.P2());
    const auto& points = vf.Points();
    t["v-vf-rows"] = std::to_string(points.size());
    const auto [mLow, mHigh] = std::minmax_element(points.begin(), points.end(),
        [](const auto& a, const auto& b) { return a.second.m < b.second.m; });
    const auto [piLow, piHigh] = std::minmax_element(points.begin(), points.end(),
        [](const auto& a, const auto& b) { return a.second.pi < b.second.pi; });
    t["v-vf-mmax"] = G4(mHigh->second.m);
    t["v-vf-mmax-at"] = G4(mHigh->first);
    t["v-vf-spread"] = FormatFixed(piHigh->second.pi - piLow->second.pi, 0);
    EXPECT_GT(mHigh->second.m, 1) << "points off the top of the graph's first range, -1 to 1";
    e.ranges["in-vf-top"] = {mLow->second.m, mHigh->second.m};
    e.ranges["in-vf-mid"] = {piLow->second.pi, piHigh->second.pi};
    e.runs["tbl-varifocal"] = {false, points};
    e.settings["set-start"] = StartValues;
    t["st-vf-800"] = StatusOf(StartValues.With(2, 450, 800));
    t["st-no-lens2"] = StatusOf(StartValues.With(2, 450, 900, false));
}

// Try this 2: Start, Down until lens 2 stops; exact compensation beside what is recorded.
void ZoomRun(Expected& e) {
    auto& t = e.text;
    const LabSession set(ZoomExample);
    const double mSet = set.Final().Magnification;
    t["st-zoom-set"] = set.Status();
    t["v-zoom-m-set"] = G4(mSet);
    t["v-zoom-F-start"] = G4(-mSet * ZoomExample.focal[0]);
    const double lens2Image = set.ImageAfter(2).first;
    t["v-zoom-u3-set"] = G4(1100 - lens2Image);
    EXPECT_NEAR(set.Final().Position - 1100, 1100 - lens2Image, 1e-9) << "lens 3 at 2f, 2f";

    LabSession zoom(ZoomExample);
    EXPECT_TRUE(zoom.Start(true));
    const double r = zoom.Bench().RequiredImagePos;
    t["v-zoom-required"] = FormatFixed(r, 1);
    t["v-zoom-R"] = G4(r);
    t["v-zoom-band-low"] = FormatFixed(r / 1.005, 1);
    t["st-zoom-start"] = zoom.Status();
    t["v-zoom-p3-start"] = G4(zoom.P3());
    const double mStart = std::fabs(zoom.Final().Magnification);
    t["v-zoom-m-start"] = FormatFixed(mStart, 3);
    t["v-zoom-presses"] = std::to_string(zoom.StepUntilStopped(-1));
    t["v-zoom-bottom"] = G4(zoom.P2());
    EXPECT_EQ(zoom.Warnings(), 0);
    const auto& points = zoom.Points();
    t["v-zoom-rows"] = std::to_string(points.size());
    const double mEnd = points.begin()->second.m;
    t["v-zoom-m-end"] = G4(std::fabs(mEnd));
    t["v-zoom-ratio"] = FormatFixed(mStart / std::fabs(mEnd), 1);
    t["v-zoom-F-end"] = FormatFixed(-mEnd * ZoomExample.focal[0], 0);
    double mMin = 0, mMax = -1e9;
    for (const auto& [p2, point] : points) {
        EXPECT_TRUE(point.pi > r / 1.005 && point.pi < r / 0.995) << "P2 = " << p2;
        mMin = std::min(mMin, point.m);
        mMax = std::max(mMax, point.m);
    }
    EXPECT_LT(mMin, -1) << "points off the bottom of the graph's first range, -1 to 1";
    e.ranges["in-zoom-top"] = {mMin, mMax};
    e.runs["tbl-zoom"] = {true, points};
    e.settings["set-zoom"] = ZoomExample;

    const RecordedPoint at875 = points.at(875), at975 = points.at(975);
    const double exact875 = ExactLens3(ZoomExample.With(2, -400, 875), r, at875.p3);
    const LabSession exact(ZoomExample.With(2, -400, 875).With(3, 250, numbers::RoundToInt(exact875)));
    const double mExact = exact.Final().Magnification;
    t["v-zoom-m-875"] = G4(at875.m);
    t["v-zoom-p3-875"] = G4(at875.p3);
    t["v-zoom-exact-p3-875"] = G4(exact875);
    t["v-zoom-exact-m"] = G4(mExact);
    t["v-zoom-F-875"] = G4(-mExact * ZoomExample.focal[0]);
    t["st-zoom-exact"] = exact.Status();
    t["v-zoom-short-875"] = FormatFixed(exact875 - at875.p3, 0);
    t["v-zoom-dm-875"] = FormatFixed(100 * (at875.m / mExact - 1), 0);
    const optics::BenchState exact975 = WithLens3At(
        ZoomExample.With(2, -400, 975), ExactLens3(ZoomExample.With(2, -400, 975), r, at975.p3));
    t["v-zoom-dm-975"] =
        FormatFixed(100 * (at975.m / exact975.Images[exact975.FinalImage].Magnification - 1), 0);

    LabSession up(ZoomExample);
    EXPECT_TRUE(up.Start(true));
    up.Step(+1);
    EXPECT_EQ(up.Warnings(), 1) << "Up first gives the warning";
}

void Exercises(Expected& e) {
    auto& t = e.text;
    const Lenses oneLens = StartValues.With(2, 450, 900, false).With(3, 200, 1200, false);
    t["st-one-lens"] = StatusOf(oneLens);
    const LabSession inside(oneLens.With(1, 500, 400));
    t["st-inside-focus"] = inside.Status();
    const auto [x, m] = inside.ImageAfter(1);
    t["v-ex2-v"] = G4(x - 400);
    t["v-ex2-at"] = G4(x);
    t["v-ex2-m"] = G4(m);

    LabSession f150(StartValues.With(3, 150, 1200));
    t["st-f3-150"] = f150.Status();
    t["v-ex3-d"] = G4(f150.Final().Position - f150.ImageAfter(2).first);
    t["v-ex3-4f"] = G4(4 * 150);
    EXPECT_TRUE(f150.Start(true));
    f150.StepUntilStopped(-1);
    t["v-ex3-low"] = G4(f150.P2());
    const RecordedPoint down = f150.Points().at(600);
    f150.StepUntilStopped(+1);
    t["v-ex3-high"] = G4(f150.P2());
    EXPECT_EQ(f150.Warnings(), 0);
    EXPECT_GE(std::fabs(f150.Points().at(600).p3 - down.p3), 2) << "the way back records anew";

    t["v-copy-large"] = G4(12345);
}

const Expected& Computed() {
    static const Expected expected = [] {
        Expected e;
        StartValuesByHand(e);
        VarifocalRun(e);
        ZoomRun(e);
        Exercises(e);
        return e;
    }();
    return expected;
}

TEST(help, EveryQuotedKeyIsComputedAndEveryComputedKeyIsQuoted) {
    ASSERT_FALSE(Help().empty()) << "cannot read " << ZOOMLENS_HELP_FILE;
    const Expected& e = Computed();
    std::set<std::string> computed, quoted;
    for (const auto& [key, text] : e.text)
        computed.insert(key);
    for (const auto& [key, run] : e.runs)
        computed.insert(key);
    for (const auto& [key, lenses] : e.settings)
        computed.insert(key);
    for (const auto& [key, range] : e.ranges)
        computed.insert({key + "-max", key + "-min"});
    for (const Marked& m : MarkedElements(Help()))
        if (!m.key.empty())
            quoted.insert(m.key);
    for (const std::string& key : quoted)
        EXPECT_TRUE(computed.count(key)) << key << " is quoted but not computed";
    for (const std::string& key : computed)
        EXPECT_TRUE(quoted.count(key)) << key << " is computed but no longer quoted";
}

TEST(help, StatusLinesAndValuesAreWhatTheProgramShows) {
    const Expected& e = Computed();
    for (const Marked& m : MarkedElements(Help())) {
        const auto it = e.text.find(m.key);
        if ((m.kind == "status" || m.kind == "value") && it != e.text.end()) {
            EXPECT_EQ(PlainText(m.html), it->second) << m.kind << " " << m.key;
        }
    }
}

TEST(help, SettingsAndRunTablesAreWhatTheProgramRecords) {
    const Expected& e = Computed();
    for (const Marked& m : MarkedElements(Help())) {
        if (m.kind == "settings" && e.settings.count(m.key)) {
            const Lenses& lenses = e.settings.at(m.key);
            std::vector<std::vector<std::string>> rows;
            for (int n = 0; n < 3; ++n)
                rows.push_back({std::to_string(n + 1), std::to_string(lenses.focal[n]),
                                std::to_string(lenses.position[n])});
            EXPECT_EQ(TableRows(m.html), rows) << m.key;
        }
        if (m.kind != "run" || !e.runs.count(m.key))
            continue;
        const RecordedRun& run = e.runs.at(m.key);
        const auto rows = TableRows(m.html);
        EXPECT_GE(rows.size(), 5u) << m.key;
        for (const auto& cells : rows) {
            const auto point = run.points.find(std::stoi(cells.at(0)));
            ASSERT_TRUE(point != run.points.end()) << m.key << ": nothing recorded at P2 = " << cells[0];
            EXPECT_EQ(cells, point->second.Columns(run.zoom)) << m.key;
        }
    }
}

TEST(help, SuggestedRangesHoldEveryRecordedPoint) {
    std::map<std::string, double> typed;
    for (const Marked& m : MarkedElements(Help())) {
        if (m.kind != "input" || m.key.empty())
            continue;
        const std::string text = PlainText(m.html);
        EXPECT_LE(text.size(), 4u) << m.key << ": the range dialog takes four characters";
        typed[m.key] = numbers::ReadNumber(text, '.').value_or(NAN);
    }
    for (const auto& [key, range] : Computed().ranges) {
        EXPECT_LE(typed[key + "-min"], range.first) << key;
        EXPECT_GE(typed[key + "-max"], range.second) << key;
    }
}

TEST(help, NoDecimalNumberOutsideTheMarkedElements) {
    // Outside them only the search's tolerance, 0.5 %, may carry a decimal point.
    std::string rest = Help();
    const auto marked = MarkedElements(Help());
    for (auto m = marked.rbegin(); m != marked.rend(); ++m)
        rest.erase(m->begin, m->end - m->begin);
    const std::string text = PlainText(rest);
    auto digit = [&](std::size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '.' || i == 0 || !digit(i - 1) || !digit(i + 1))
            continue;
        std::size_t begin = i, end = i + 1;
        while (begin > 0 && digit(begin - 1))
            --begin;
        while (digit(end))
            ++end;
        const std::size_t context = begin < 60 ? 0 : begin - 60;
        EXPECT_EQ(text.substr(begin, end - begin), "0.5") << "an unchecked number in: "
                                                          << text.substr(context, 120);
    }
}

} // namespace

// The German, French and Spanish help quote the same numbers in the same marked places as
// the English one, which the tests above check against the program.
TEST(help, TranslationsQuoteTheSameNumbers) {
    const auto numbers = [](const std::string& text) {
        std::vector<std::string> found;
        std::string current;
        for (const char c : text + ' ') {
            if ((c >= '0' && c <= '9') || (c == '.' && !current.empty()) ||
                (c == '-' && current.empty())) {
                current += c;
            } else {
                while (!current.empty() && (current.back() == '.' || current.back() == '-'))
                    current.pop_back();
                if (!current.empty())
                    found.push_back(current);
                current.clear();
            }
        }
        return found;
    };
    const std::vector<Marked> english = MarkedElements(Help());
    ASSERT_FALSE(english.empty());
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        std::ifstream in(std::string(ZOOMLENS_HELP_DIR) + "/" + language + "/quolt.hlp",
                         std::ios::binary);
        ASSERT_TRUE(in) << "no help in " << language;
        const std::string translated((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
        const std::vector<Marked> marked = MarkedElements(translated);
        ASSERT_EQ(marked.size(), english.size());
        for (size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(marked[i].kind + " " + marked[i].key, english[i].kind + " " + english[i].key);
            EXPECT_EQ(numbers(PlainText(marked[i].html)), numbers(PlainText(english[i].html)))
                << english[i].key;
        }
    }
}
