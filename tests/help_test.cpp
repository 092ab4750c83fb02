// Every number the help document quotes, recomputed with the optics model.
//
// The help marks what it quotes with a class naming the kind and a key: a status line
// (class="status st-..."), a value in the text (class="value v-..."), the settings of a run
// (class="settings set-..."), the rows a run records (class="run tbl-...") and a value the
// student types (class="input in-..."). Each key's text is computed here as the program shows
// it and compared; a key the help quotes that is not computed here fails, and so does a key
// computed here that the help no longer quotes.
#include "bench.h"
#include "numbers.h"
#include "solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::FormatFixed;

std::string G4(double value) { return platform::FormatGeneral4(value, '.'); }

// ---- The help document ----

std::string ReadHelp() {
    std::ifstream in(ZOOMLENS_HELP_FILE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Text without tags, entities decoded, white space collapsed.
std::string PlainText(const std::string& html) {
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    const std::pair<const char*, const char*> entities[] = {
        {"&minus;", "-"}, {"&nbsp;", " "}, {"&ndash;", "-"}, {"&times;", "x"},
        {"&ge;", ">="},   {"&gt;", ">"},   {"&lt;", "<"},    {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        text = std::regex_replace(text, std::regex(entity), plain);
    text = std::regex_replace(text, std::regex("\\s+"), " ");
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One marked element: `class="kind key"` on a tag whose content runs to its closing tag.
struct Marked {
    std::string kind, key, html;
    std::size_t begin, end; // the whole element in the document
};

std::vector<Marked> MarkedElements(const std::string& help) {
    std::vector<Marked> found;
    const std::regex start("<(\\w+)[^>]*\\bclass=\"(\\w+)(?: ([\\w-]+))?\"[^>]*>");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), start); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const std::string close = "</" + m[1].str() + ">";
        const std::size_t open = static_cast<std::size_t>(m.position(0));
        const std::size_t content = open + static_cast<std::size_t>(m.length(0));
        const std::size_t stop = help.find(close, content);
        if (stop == std::string::npos) {
            ADD_FAILURE() << "no " << close << " for " << m.str(0);
            continue;
        }
        found.push_back({m[2], m[3], help.substr(content, stop - content), open, stop + close.size()});
    }
    return found;
}

// The cells of each row with <td> cells (header rows of <th> are left out).
std::vector<std::vector<std::string>> TableRows(const std::string& html) {
    std::vector<std::vector<std::string>> rows;
    const std::regex row("<tr>([\\s\\S]*?)</tr>"), cell("<td>([\\s\\S]*?)</td>");
    for (auto r = std::sregex_iterator(html.begin(), html.end(), row); r != std::sregex_iterator(); ++r) {
        const std::string inner = (*r)[1];
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(inner.begin(), inner.end(), cell); c != std::sregex_iterator(); ++c)
            cells.push_back(PlainText((*c)[1]));
        if (!cells.empty())
            rows.push_back(cells);
    }
    return rows;
}

// ---- The bench and the experiments, driven as the main window drives them ----

struct Lenses {
    std::array<int32_t, 3> focal;
    std::array<int32_t, 3> position;
    std::array<bool, 3> in{true, true, true};
};

const Lenses StartValues{{200, 450, 200}, {400, 900, 1200}};
const Lenses ZoomExample{{200, -400, 250}, {200, 1000, 1100}};

Lenses With(Lenses lenses, int n, int32_t focal, int32_t position, bool in = true) {
    lenses.focal[n - 1] = focal;
    lenses.position[n - 1] = position;
    lenses.in[n - 1] = in;
    return lenses;
}

// A recorded point, as Copy data writes it.
struct Row {
    double p2, m, pi, p3;
    std::vector<std::string> Text(bool zoom) const {
        std::vector<std::string> cells{G4(p2), G4(m), G4(pi)};
        if (zoom)
            cells.push_back(G4(p3));
        return cells;
    }
};

// The position controls with their limits (lens 2 between lens 1 + 75 and lens 3 - 75, on
// the 25 mm grid once started; lens 3 between lens 2 + 75 and 2000), the tracer, and Start and
// the recording after every move of lens 2. Every warning of the search is answered Yes.
class Session final : public optics::SolveHost, optics::TraceSink {
public:
    explicit Session(const Lenses& lenses) : p_(lenses.position) {
        for (int n = 1; n <= 3; ++n) {
            bench_.Lens[n].Focal = lenses.focal[n - 1];
            bench_.Lens[n].InUse = lenses.in[n - 1] && lenses.focal[n - 1] != 0;
        }
        p2Min_ = p_[0] + 75;
        p2Max_ = p_[2] - 75;
        p3Min_ = p_[1] + 75;
        bench_.ResetRays();
        bench_.Lens3Pos = p_[2];
        Trace();
    }

    // Lens 2 stands on the grid in every run the help describes, so Start does not move it.
    bool Start(bool zoom) {
        EXPECT_EQ(p_[1] % 25, 0) << "lens 2 off the grid";
        EXPECT_GE(bench_.FinalImage, 1) << "Start without a real final image";
        zoom_ = zoom;
        running_ = true;
        bench_.RequiredImagePos = Final().Position;
        p2Min_ = (p2Min_ + 24) / 25 * 25;
        p2Max_ = p2Max_ / 25 * 25;
        return !zoom || optics::SolveLens3(bench_, *this);
    }

    // One press of Up (+1) or Down (-1) on lens 2's position; false when lens 2 did not move.
    bool Step(int direction) {
        const int32_t before = p_[1];
        int32_t value = before + 25 * direction;
        if (p2Min_ != p2Max_)
            value = std::clamp(value, p2Min_, p2Max_);
        if (value == before)
            return false;
        p_[1] = value;
        p3Min_ = value + 75;
        Trace();
        if (running_ && bench_.FinalImage >= 1 &&
            (!zoom_ || (!bench_.Solving && optics::SolveLens3(bench_, *this))))
            rows_[p_[1]] = Row{double(p_[1]), Final().Magnification, Final().Position, double(p_[2])};
        return true;
    }

    // Presses one key until lens 2 stops; the number of moves.
    int StepUntilStopped(int direction) {
        int moves = 0;
        while (Step(direction))
            ++moves;
        return moves;
    }

    // Lens 3 at a fractional position, as only the zoom search puts it.
    void PlaceLens3(double x) {
        bench_.Lens3Pos = x;
        p_[2] = platform::RoundToInt(x);
        Trace();
    }

    const optics::TImageState& Final() const { return bench_.Images[bench_.FinalImage]; }
    const optics::BenchState& Bench() const { return bench_; }
    const std::string& Status() const { return status_; }
    int32_t P2() const { return p_[1]; }
    const std::map<int32_t, Row>& Rows() const { return rows_; }
    int Warnings() const { return warnings_; }

    // Lens 2's virtual or real image: where rays 1 and 3 leaving lens 2 cross, in front of
    // or behind it, and the magnification there (n = 1 for lens 1's).
    std::pair<double, double> ImageAfter(int n) const {
        const optics::TRayPoint a = bench_.Ray[1][n + 1], b = bench_.Ray[3][n + 1];
        const double x = a.X + (b.Y - a.Y) / (a.Slope - b.Slope);
        return {x, (a.Y + (x - a.X) * a.Slope) / optics::ObjectHeight};
    }

    int32_t P3Value() const override { return p_[2]; }
    void WriteP3(int32_t value) override {
        if (p3Min_ != p3Max_)
            value = std::clamp(value, p3Min_, p3Max_);
        if (value == p_[2])
            return;
        p_[2] = value;
        const int32_t top = value - 75; // on the zoom page lens 2's top limit follows lens 3
        p2Max_ = top - ((top % 25) + 25) % 25;
        Trace();
    }
    void Repaint() override {}
    bool AskYesNo(const std::string&) override {
        ++warnings_;
        return true;
    }
    bool AskYesCancel(const std::string&) override { return true; }
    void ReenterZoomPage() override { ADD_FAILURE() << "the zoom page was entered afresh"; }

private:
    void Trace() { bench_.TraceRays(p_[0], p_[1], p_[2], *this); }
    void DrawRays(const optics::OneBased<optics::TRay, 3>&) override {}
    void DrawArrow(bool, double, double) override {}
    void SetStatus(std::string_view text) override { status_ = text; }

    optics::BenchState bench_;
    std::array<int32_t, 3> p_;
    int32_t p2Min_, p2Max_, p3Min_, p3Max_ = 2000;
    bool zoom_ = false, running_ = false;
    int warnings_ = 0;
    std::string status_;
    std::map<int32_t, Row> rows_;
};

std::string StatusOf(const Lenses& lenses) { return Session(lenses).Status(); }

// Lens 3's position, near `near`, that puts the final image exactly at `required`.
double ExactLens3(const Lenses& lenses, double required, double near) {
    Session s(lenses);
    auto miss = [&](double x) {
        s.PlaceLens3(x);
        return s.Bench().FinalImage >= 1 ? s.Final().Position - required : NAN;
    };
    for (double d = 0; d < 100; d += 0.5) {
        for (double lo : {near + d, near - d - 0.5}) {
            double hi = lo + 0.5;
            if (!(miss(lo) * miss(hi) <= 0))
                continue;
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                (miss(lo) * miss(mid) <= 0 ? hi : lo) = mid;
            }
            return lo;
        }
    }
    ADD_FAILURE() << "no exact position of lens 3 near " << near;
    return NAN;
}

// ---- The runs and every value the help quotes ----

struct Runs {
    std::map<std::string, std::string> text;                 // key -> expected text
    std::map<std::string, std::pair<bool, std::map<int32_t, Row>>> tables; // key -> zoom?, rows
    std::map<std::string, Lenses> settings;
    std::map<std::string, std::pair<double, double>> ranges; // input key prefix -> data range
};

Runs Compute() {
    Runs r;
    auto& t = r.text;

    // The start values and the worked example.
    Session start(StartValues);
    const optics::BenchState& b = start.Bench();
    t["st-start"] = start.Status();
    t["st-not-real"] = optics::NotRealText;
    const auto [x1, m1] = start.ImageAfter(1);
    const auto [x2, m12] = start.ImageAfter(2);
    const double x3 = start.Final().Position, m = start.Final().Magnification;
    EXPECT_TRUE(b.Images[1].Exists && !b.Images[1].Solid) << "lens 1's image is the dotted arrow";
    EXPECT_FALSE(b.Images[2].Exists) << "lens 2's image is virtual and not drawn";
    EXPECT_EQ(b.FinalImage, 3);
    const double u2 = 900 - x1, v2 = x2 - 900, u3 = 1200 - x2, v3 = x3 - 1200;
    const double m2 = m12 / m1, m3 = m / m12;
    for (const auto& [u, v, f, mag] : {std::array<double, 4>{400, x1 - 400, 200, m1},
                                       {u2, v2, 450, m2}, {u3, v3, 200, m3}}) {
        EXPECT_NEAR(1 / u + 1 / v, 1.0 / f, 1e-12) << "thin lens formula, f = " << f;
        EXPECT_NEAR(mag, -v / u, 1e-12);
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

    // The 4f rule, and lens 3's other position, with u and v swapped.
    const double required = x3;
    t["v-sv-R"] = G4(required);
    t["v-d-start"] = G4(required - x2);
    t["v-4f3"] = G4(4 * 200);
    const double x2at875 = Session(With(StartValues, 2, 450, 875)).ImageAfter(2).first;
    t["v-i2-875"] = G4(x2at875);
    t["v-d-875"] = G4(required - x2at875);
    EXPECT_LT(required - x2at875, 800);
    t["v-other-p3"] = FormatFixed(x2 + v3, 1);
    t["v-other-u"] = G4(v3);
    t["v-other-v"] = G4(u3);
    t["v-other-M"] = G4(m12 * (-u3 / v3));
    t["st-other-lens3"] = StatusOf(With(StartValues, 3, 200, platform::RoundToInt(x2 + v3)));

    // The zoom search with the start values: held near the edge of the 0.5 % band.
    t["v-band-mm"] = FormatFixed(required - required / 1.005, 0);
    t["v-band-low"] = FormatFixed(required / 1.005, 1);
    t["v-band-high"] = FormatFixed(required / 0.995, 1);
    {
        Session up(StartValues);
        EXPECT_TRUE(up.Start(true));
        up.Step(+1);
        t["st-sv-zoom-925"] = up.Status();
        t["v-sv-zoom-short"] = FormatFixed(required - up.Final().Position, 1);
        up.StepUntilStopped(+1);
        t["v-sv-zoom-top"] = G4(up.P2());
        EXPECT_EQ(up.Warnings(), 0) << "towards lens 3 the start values zoom without a warning";
        Session down(StartValues);
        EXPECT_TRUE(down.Start(true));
        down.Step(-1);
        EXPECT_EQ(down.Warnings(), 1) << "the first step towards lens 1 fails";
    }

    // Try this 1: the varifocal run.
    {
        Session vf(StartValues);
        EXPECT_TRUE(vf.Start(false));
        vf.StepUntilStopped(+1);
        t["v-vf-top"] = G4(vf.P2());
        vf.StepUntilStopped(-1);
        t["v-vf-bottom"] = G4(vf.P2());
        t["v-vf-rows"] = std::to_string(vf.Rows().size());
        const auto& rows = vf.Rows();
        auto byM = [](const auto& a, const auto& c) { return a.second.m < c.second.m; };
        auto byPI = [](const auto& a, const auto& c) { return a.second.pi < c.second.pi; };
        const auto top = std::max_element(rows.begin(), rows.end(), byM);
        t["v-vf-mmax"] = G4(top->second.m);
        t["v-vf-mmax-at"] = G4(top->first);
        const auto [low, high] = std::minmax_element(rows.begin(), rows.end(), byPI);
        t["v-vf-spread"] = FormatFixed(high->second.pi - low->second.pi, 0);
        r.tables["tbl-varifocal"] = {false, rows};
        r.settings["set-start"] = StartValues;
        EXPECT_GT(top->second.m, 1) << "off the top of the graph's first range";
        r.ranges["in-vf-top"] = {std::min_element(rows.begin(), rows.end(), byM)->second.m, top->second.m};
        r.ranges["in-vf-mid"] = {low->second.pi, high->second.pi};
        t["st-vf-800"] = StatusOf(With(StartValues, 2, 450, 800));
        t["st-no-lens2"] = StatusOf(With(StartValues, 2, 450, 900, false));
    }

    // Try this 2: the compensated zoom.
    {
        Session set(ZoomExample);
        t["st-zoom-set"] = set.Status();
        const double mSet = set.Final().Magnification;
        t["v-zoom-m-set"] = G4(mSet);
        t["v-zoom-F-start"] = G4(-mSet * 200);
        const double image2 = set.ImageAfter(2).first;
        t["v-zoom-u3-set"] = G4(1100 - image2);
        EXPECT_NEAR(set.Final().Position - 1100, 1100 - image2, 1e-9) << "lens 3 works at 2f, 2f";

        Session zoom(ZoomExample);
        EXPECT_TRUE(zoom.Start(true));
        const double r0 = zoom.Bench().RequiredImagePos;
        t["v-zoom-required"] = FormatFixed(r0, 1);
        t["v-zoom-R"] = G4(r0);
        t["v-zoom-band-low"] = FormatFixed(r0 / 1.005, 1);
        t["st-zoom-start"] = zoom.Status();
        t["v-zoom-p3-start"] = G4(zoom.P3Value());
        const double mStart = std::fabs(zoom.Final().Magnification);
        t["v-zoom-m-start"] = FormatFixed(mStart, 3);
        t["v-zoom-presses"] = std::to_string(zoom.StepUntilStopped(-1));
        t["v-zoom-bottom"] = G4(zoom.P2());
        EXPECT_EQ(zoom.Warnings(), 0);
        const auto& rows = zoom.Rows();
        t["v-zoom-rows"] = std::to_string(rows.size());
        const double mEnd = rows.begin()->second.m;
        t["v-zoom-m-end"] = G4(std::fabs(mEnd));
        t["v-zoom-ratio"] = FormatFixed(mStart / std::fabs(mEnd), 1);
        t["v-zoom-F-end"] = FormatFixed(-mEnd * 200, 0);
        for (const auto& [p2, row] : rows)
            EXPECT_TRUE(row.pi > r0 / 1.005 && row.pi < r0 / 0.995) << "P2 = " << p2;
        r.tables["tbl-zoom"] = {true, rows};
        r.settings["set-zoom"] = ZoomExample;
        double mMin = 0, mMax = -1e9;
        for (const auto& [p2, row] : rows)
            mMin = std::min(mMin, row.m), mMax = std::max(mMax, row.m);
        EXPECT_LT(mMin, -1) << "off the bottom of the graph's first range";
        r.ranges["in-zoom-top"] = {mMin, mMax};

        // Exact compensation beside what the search records.
        const Row at875 = rows.at(875), at975 = rows.at(975);
        const Lenses lenses875 = With(ZoomExample, 2, -400, 875);
        const double exact875 = ExactLens3(lenses875, r0, at875.p3);
        const Lenses exactly = With(lenses875, 3, 250, platform::RoundToInt(exact875));
        Session exact(exactly);
        t["v-zoom-m-875"] = G4(at875.m);
        t["v-zoom-p3-875"] = G4(at875.p3);
        t["v-zoom-exact-p3-875"] = G4(exact875);
        t["v-zoom-exact-m"] = G4(exact.Final().Magnification);
        t["v-zoom-F-875"] = G4(-exact.Final().Magnification * 200);
        t["st-zoom-exact"] = exact.Status();
        t["v-zoom-short-875"] = FormatFixed(exact875 - at875.p3, 0);
        t["v-zoom-dm-875"] = FormatFixed(100 * (at875.m / exact.Final().Magnification - 1), 0);
        Session exact975(With(ZoomExample, 2, -400, 975));
        exact975.PlaceLens3(ExactLens3(With(ZoomExample, 2, -400, 975), r0, at975.p3));
        t["v-zoom-dm-975"] = FormatFixed(100 * (at975.m / exact975.Final().Magnification - 1), 0);

        Session up(ZoomExample);
        EXPECT_TRUE(up.Start(true));
        up.Step(+1);
        EXPECT_EQ(up.Warnings(), 1) << "Up at the start gives the warning";
    }

    // The exercises.
    t["st-one-lens"] = StatusOf(With(With(StartValues, 2, 450, 900, false), 3, 200, 1200, false));
    {
        Session inside(With(With(With(StartValues, 1, 500, 400), 2, 450, 900, false), 3, 200, 1200, false));
        t["st-inside-focus"] = inside.Status();
        const auto [x, mag] = inside.ImageAfter(1);
        t["v-ex2-v"] = G4(x - 400);
        t["v-ex2-at"] = G4(x);
        t["v-ex2-m"] = G4(mag);
    }
    {
        const Lenses f150 = With(StartValues, 3, 150, 1200);
        Session s(f150);
        t["st-f3-150"] = s.Status();
        t["v-ex3-d"] = G4(s.Final().Position - s.ImageAfter(2).first);
        t["v-ex3-4f"] = G4(4 * 150);
        EXPECT_TRUE(s.Start(true));
        s.StepUntilStopped(-1);
        t["v-ex3-low"] = G4(s.P2());
        s.StepUntilStopped(+1);
        t["v-ex3-high"] = G4(s.P2());
        EXPECT_EQ(s.Warnings(), 0);
    }
    t["v-copy-large"] = G4(12345);
    return r;
}

const Runs& Expected() {
    static const Runs runs = Compute();
    return runs;
}

const std::string& Help() {
    static const std::string help = ReadHelp();
    return help;
}

TEST(Help, EveryMarkedKeyIsComputedAndEveryComputedKeyIsQuoted) {
    ASSERT_FALSE(Help().empty()) << "cannot read " << ZOOMLENS_HELP_FILE;
    const Runs& runs = Expected();
    std::set<std::string> computed, quoted;
    for (const auto& [key, text] : runs.text)
        computed.insert(key);
    for (const auto& [key, table] : runs.tables)
        computed.insert(key);
    for (const auto& [key, lenses] : runs.settings)
        computed.insert(key);
    for (const auto& [prefix, range] : runs.ranges)
        computed.insert({prefix + "-max", prefix + "-min"});
    for (const Marked& m : MarkedElements(Help()))
        if (!m.key.empty())
            quoted.insert(m.key);
    for (const std::string& key : quoted)
        EXPECT_TRUE(computed.count(key)) << key << " is quoted but not computed";
    for (const std::string& key : computed)
        EXPECT_TRUE(quoted.count(key)) << key << " is computed but no longer quoted";
}

TEST(Help, QuotedTextIsWhatTheProgramShows) {
    const Runs& runs = Expected();
    for (const Marked& m : MarkedElements(Help())) {
        const auto it = runs.text.find(m.key);
        if ((m.kind == "status" || m.kind == "value") && it != runs.text.end()) {
            EXPECT_EQ(PlainText(m.html), it->second) << m.kind << " " << m.key;
        }
    }
}

TEST(Help, RunTablesAreRowsTheProgramRecords) {
    const Runs& runs = Expected();
    for (const Marked& m : MarkedElements(Help())) {
        if (m.kind == "settings") {
            const Lenses& lenses = runs.settings.at(m.key);
            std::vector<std::vector<std::string>> expected;
            for (int n = 0; n < 3; ++n)
                expected.push_back({std::to_string(n + 1), std::to_string(lenses.focal[n]),
                                    std::to_string(lenses.position[n])});
            EXPECT_EQ(TableRows(m.html), expected) << m.key;
        }
        if (m.kind != "run")
            continue;
        const auto& [zoom, rows] = runs.tables.at(m.key);
        const auto quoted = TableRows(m.html);
        EXPECT_GE(quoted.size(), 5u) << m.key;
        for (const auto& cells : quoted) {
            const auto row = rows.find(std::stoi(cells.at(0)));
            ASSERT_NE(row, rows.end()) << m.key << ": no point recorded at P2 = " << cells[0];
            EXPECT_EQ(cells, row->second.Text(zoom)) << m.key;
        }
    }
}

TEST(Help, SuggestedRangesHoldEveryRecordedPoint) {
    const Runs& runs = Expected();
    std::map<std::string, double> typed;
    for (const Marked& m : MarkedElements(Help())) {
        if (m.kind != "input" || m.key.empty())
            continue;
        const std::string text = PlainText(m.html);
        EXPECT_LE(text.size(), 4u) << m.key << ": the range dialog takes four characters";
        typed[m.key] = platform::ReadNumber(text, '.').value_or(NAN);
    }
    for (const auto& [prefix, range] : runs.ranges) {
        SCOPED_TRACE(prefix);
        EXPECT_LE(typed.at(prefix + "-min"), range.first);
        EXPECT_GE(typed.at(prefix + "-max"), range.second);
    }
}

TEST(Help, NoDecimalNumberOutsideTheMarkedQuotes) {
    // Outside the marked elements only the search's tolerance may carry a decimal point.
    std::string rest = Help();
    const auto marked = MarkedElements(rest);
    for (auto m = marked.rbegin(); m != marked.rend(); ++m)
        rest.erase(m->begin, m->end - m->begin);
    const std::string text = PlainText(rest);
    const std::regex decimal("[0-9]+\\.[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), decimal); it != std::sregex_iterator(); ++it)
        EXPECT_EQ(it->str(), "0.5") << "unchecked number near: "
                                    << text.substr(std::max<long>(0, it->position() - 60), 120);
}

} // namespace
