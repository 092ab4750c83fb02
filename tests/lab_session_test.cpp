// A long random session on the activity alone: page changes, steps, typed focal lengths with
// garbage among them, ticks, drags, Start, Restart, rescaling with typed ranges, Copy data,
// random answers to every question, and operations tried while a question is pending or a
// search is running. After every action the invariants the window's monkey checks hold, in
// the activity's own terms.
//
// LAB_SESSION_SEED and LAB_SESSION_ACTIONS choose the session; the suite runs a short one.
// A failure names the seed and the action, and the last actions.
#include "labdriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using lab::Field;
using lab::Page;
using lab::Phase;

constexpr uint64_t kDefaultSeed = 20261216;
constexpr uint64_t kDefaultActions = 20000;

// Reads a number from the environment. An unset or empty variable gives the fallback, and so does
// text with anything left over after the number, such as 12a. Base 0 also takes hexadecimal and
// octal: 0x10 is 16 and 010 is 8.
uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    return end && *end == '\0' ? value : fallback;
}

// Drives one activity with random operations. Operate makes one move, Settle then runs the search
// and answers questions until the activity is at rest, and Invariants judges the result. All
// choices come from the one generator, so adding, removing or reordering a draw changes the rest
// of the session for a given seed. A fault found inside an operation is left in refusal, which the
// test reads after Settle.
class Session {
public:
    explicit Session(uint64_t seed) : rng_(seed) {}

    lab::Activity a;
    std::deque<std::string> log;
    std::string refusal; // what a refused Start changed, or a blocked operation did
    // Figures for the closing printout; no check depends on them.
    struct {
        uint64_t starts = 0, refused = 0, running = 0, points = 0, questions = 0, blocked = 0;
    } count;

    // Both ends are included, so an index into a list needs its size less one. The distributions
    // are left to the standard library's implementation, so a seed may give another session with
    // another library.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    // Keeps the last 30 actions, which are printed with a failure.
    void Note(const std::string& text) {
        log.push_back(text);
        if (log.size() > 30)
            log.pop_front();
    }

    // A control the user can reach (front ends offer no other); none when none is.
    std::optional<lab::Control> AnyControl(Field field) {
        std::vector<lab::Control> usable;
        for (int n = 1; n <= 3; ++n) {
            if (a.Usable({n, field}))
                usable.push_back({n, field});
        }
        // Without this return, Uniform would get an upper bound of -1 below its lower bound of 0,
        // which the distribution does not allow.
        if (usable.empty())
            return {};
        return usable[Uniform(0, static_cast<int>(usable.size()) - 1)];
    }

    // Zero has a case of its own because it takes a lens out when written as a focal length. The
    // extreme integers try the clamping for overflow, and two draws in five fall in 0 to 2100,
    // which goes a little past lens 3's maximum of 2000.
    int32_t AnyValue() {
        switch (Uniform(0, 4)) {
        case 0:
            return 0;
        case 1:
            return Uniform(-3000, 3000);
        case 2:
            return Chance(0.5) ? INT32_MAX : INT32_MIN;
        default:
            return Uniform(0, 2100);
        }
    }

    // Half the texts are whole numbers reaching just past the focal length's limits of -2000 and
    // 2000; the rest are signs alone, zeros in several spellings, fractions and garbage.
    std::string AnyText() {
        static const char* const texts[] = {"",   "-",    "+",     "0",    "-0",    "00",  "5000",
                                            "-9999", "75", "-75", "1.5",  "300",   "x",   "2e3",
                                            "-2000", "2000", "1", "-1", "+450", "--5", "12a"};
        if (Chance(0.5))
            return std::to_string(Uniform(-2100, 2100));
        return texts[Uniform(0, static_cast<int>(std::size(texts)) - 1)];
    }

    // The two ends of a range are drawn separately, so a maximum below its minimum comes up often,
    // beside texts that are no number.
    std::string AnyRange() {
        static const char* const texts[] = {"1", "-1", "2", "0", "1e3", "x", "", "-", "9e99", "1,5", "3.5"};
        return Chance(0.5) ? std::to_string(Uniform(-3000, 3000))
                           : texts[Uniform(0, static_cast<int>(std::size(texts)) - 1)];
    }

    // One operation of the activity, at random; its name.
    std::string Operate() {
        // During an experiment mostly lens 2 moves, so that experiments last a while.
        const int kind = a.Running() && Chance(0.7) ? (Chance(0.8) ? 1 : 14) : Uniform(0, 14);
        // At rest and outside an experiment each number has one chance in 15, so a step, with
        // three numbers, comes up three times in 15. During an experiment kind 1 has 0.7 * 0.8 +
        // 0.3 / 15 = 58 % and a held key 16 %, while Restart or a page change keeps 2 % each.
        switch (kind) {
        case 0: {
            const Page page = static_cast<Page>(Uniform(0, 3));
            a.EnterPage(page);
            return "enter page " + std::to_string(static_cast<int>(page));
        }
        case 1:
        case 2:
        case 3: {
            const auto c = AnyControl(Chance(0.8) ? Field::Position : Field::Focal);
            if (!c)
                return "no step";
            const int steps = Chance(0.5) ? 1 : -1;
            a.Step(*c, steps);
            return std::string(c->field == Field::Focal ? "f" : "p") + std::to_string(c->lens) +
                   (steps > 0 ? " Up" : " Down");
        }
        case 4: {
            const auto c = AnyControl(Field::Focal);
            if (!c)
                return "no typing";
            // The edit is not left here, so the typed text can stay unsettled into later actions
            // until a leave or a Start settles it.
            const std::string text = AnyText();
            a.TypeFocal(c->lens, text);
            return "type \"" + text + "\" into f" + std::to_string(c->lens);
        }
        case 5: {
            const auto c = AnyControl(Chance(0.5) ? Field::Focal : Field::Position);
            if (!c)
                return "nothing to leave";
            a.Leave(*c);
            return "leave " + std::to_string(c->lens);
        }
        case 6: {
            const auto c = AnyControl(Chance(0.5) ? Field::Focal : Field::Position);
            if (!c)
                return "nothing to write";
            const int32_t v = AnyValue();
            a.SetValue(*c, v);
            return std::string(c->field == Field::Focal ? "f" : "p") + std::to_string(c->lens) +
                   " := " + std::to_string(v);
        }
        case 7: {
            const auto c = AnyControl(Field::InSystem);
            if (!c)
                return "no box";
            const bool in = Chance(0.5);
            a.SetInSystem(c->lens, in);
            return "lens " + std::to_string(c->lens) + (in ? " in" : " out");
        }
        case 8: {
            // Any set of lenses may lie under the mouse, none included. Grab then returns 0, and
            // the moves that follow have no lens to act on.
            std::array<bool, 3> under{Chance(0.4), Chance(0.4), Chance(0.4)};
            std::string text = "drag " + std::to_string(a.Grab(under));
            for (int k = Uniform(0, 4); k > 0; --k) {
                const int32_t mm = Chance(0.1) ? Uniform(-100000, 100000) : Uniform(-100, 2200);
                a.DragTo(mm);
                text += " " + std::to_string(mm);
                if (a.Busy())
                    break; // the search and its questions come first
            }
            // A drag that made the activity busy ends without a release, so the search and its
            // questions are met with the lens still held.
            if (!a.Busy())
                a.Release();
            return text;
        }
        case 9:
        case 10:
            return StartChecked();
        case 11:
            a.Restart();
            return "Restart";
        case 12: {
            const int graph = Uniform(1, 3);
            const std::string max = AnyRange(), min = AnyRange();
            // The decimal separator is drawn apart from the texts, so 1,5 and 3.5 each meet both
            // separators.
            a.Rescale(graph, max, min, Chance(0.8) ? '.' : ',');
            return "rescale " + std::to_string(graph) + " \"" + max + "\" \"" + min + "\"";
        }
        case 13: {
            const std::string text = a.CopyData('.');
            size_t lines = 0;
            // Counts line ends, so the last line must have one too: two recorded points need two,
            // and an empty table needs none.
            for (size_t i = text.find("\r\n"); i != std::string::npos; i = text.find("\r\n", i + 2))
                ++lines;
            if (lines != Recorded(a).size())
                refusal = "Copy data has " + std::to_string(lines) + " lines";
            return "copy data";
        }
        default: {
            const auto c = AnyControl(Field::Position);
            if (!c)
                return "no key to hold";
            const int steps = Chance(0.5) ? 1 : -1;
            // A held key repeats the step 5 to 40 times. Each step is settled before the next,
            // since an experiment may start a search on a step.
            for (int k = Uniform(5, 40); k > 0 && !a.Busy(); --k) {
                a.Step(*c, steps);
                // While an operation is being tried on a busy activity, settling here would itself
                // run the search or answer the question, and the comparison in TryBlocked would
                // blame the operation.
                if (!blocked_)
                    Settle();
            }
            return std::string(steps > 0 ? "hold Up" : "hold Down") + " on p" + std::to_string(c->lens);
        }
        }
    }

    // Presses Start and, if it is refused with an error, checks that nothing in the snapshot
    // changed. The error itself stays pending for the Settle that follows the action.
    std::string StartChecked() {
        // On a busy activity only the bare call is made, because TryBlocked compares the state
        // before and after.
        if (blocked_) {
            a.Start();
            return "Start";
        }
        ++count.starts;
        // Pressing the button takes the focus, which settles what was typed.
        a.SettleTyped();
        // Must come before the snapshot: otherwise a change caused by settling the typed text
        // would be put down to the refused Start.
        Settle();
        const LabSnapshot before = Snap(a);
        a.Start();
        if (a.Pending() && a.Pending()->kind == lab::Kind::Error) {
            ++count.refused;
            if (!(Snap(a) == before))
                refusal = "a refused Start changed " + Differences(before, Snap(a));
        }
        return "Start";
    }

    // Runs the search and answers the questions, trying operations in between that must
    // change nothing.
    void Settle() {
        // Each round advances the search or answers one question, and the loop ends only when
        // there is neither. An answer may start a search and a search may end in a question, so
        // one pass would not be enough.
        for (;;) {
            if (a.Searching()) {
                if (Chance(0.02))
                    TryBlocked("during a search");
                a.ContinueSearch();
            } else if (const auto& question = a.Pending()) {
                ++count.questions;
                if (Chance(0.3))
                    TryBlocked("with a question pending");
                // Ok is the reply to a question with neither pair of buttons below; for those the
                // reply must be one the question offers.
                lab::Reply reply = lab::Reply::Ok;
                if (question->buttons == lab::Buttons::YesNo)
                    reply = Chance(0.6) ? lab::Reply::Yes : lab::Reply::No;
                else if (question->buttons == lab::Buttons::YesCancel)
                    reply = Chance(0.5) ? lab::Reply::Yes : lab::Reply::Cancel;
                a.Answer(reply);
            } else {
                return;
            }
        }
    }

    // Tries one random operation while the activity is searching or waiting for an answer. The
    // snapshot and the pending question must both be the same afterwards; the question is compared
    // on its own.
    void TryBlocked(const char* when) {
        ++count.blocked;
        const LabSnapshot held = Snap(a);
        const auto question = a.Pending();
        // Set only around Operate, so that Operate and StartChecked do not settle the activity
        // from inside this attempt.
        blocked_ = true;
        const std::string what = Operate();
        blocked_ = false;
        if (!(Snap(a) == held) || a.Pending() != question)
            refusal = what + " " + when + " changed " + Differences(held, Snap(a));
    }

    // `before`: the table before the action; the points the action recorded are checked.
    ::testing::AssertionResult Invariants(const lab::Table& before) const {
        auto fail = [&](const std::string& what) { return ::testing::AssertionFailure() << what; };
        const lab::Lenses& l = a.Lens();
        if (!OnTheBench(a))
            return fail("lenses off the bench or out of order: " + std::to_string(l.Position(1).Value()) +
                        ", " + std::to_string(l.Position(2).Value()) + ", " +
                        std::to_string(l.Position(3).Value()) + ", lens 3 at " +
                        std::to_string(a.Bench().lens3Position));
        // Holds only after Settle, so this method must not be called in the middle of an
        // operation.
        if (a.Busy() || a.Bench().solving)
            return fail("not at rest");
        if (a.Bench().finalImage < 0 || a.Bench().finalImage > 3)
            return fail("final image " + std::to_string(a.Bench().finalImage));
        for (int n = 1; n <= 3; ++n) {
            if (l.InSystem(n) && l.Focal(n).Value() == 0)
                return fail("lens " + std::to_string(n) + " in with focal length 0");
            if (a.Bench().lenses[n].inUse != l.InSystem(n) || a.Bench().lenses[n].focal != l.Focal(n).Value())
                return fail("the traced lens " + std::to_string(n) + " is not the set one");
            const lab::Setting& p = l.Position(n);
            // A lens may stand above a maximum that was rounded down to the grid, but by no more
            // than the rounding took, at most 24 mm. With lens 3 at 1205, lens 2 may stay at 1130
            // although its maximum reads 1125.
            if (p.Min() <= p.Max()) {
                const bool rounded = n == 2 && p.Max() % 25 == 0;
                if (p.Value() < p.Min() || p.Value() > (rounded ? p.Max() + 24 : p.Max()))
                    return fail("p" + std::to_string(n) + " outside its limits");
            } else if (a.Usable({n, Field::Position}) && !a.Running() &&
                       a.CurrentPage() != Page::Introduction) { // whose entry sets no limits
                return fail("p" + std::to_string(n) + " has no room but can move");
            }
        }
        const bool experimentPage = a.CurrentPage() == Page::Varifocal || a.CurrentPage() == Page::Zoom;
        const lab::Availability& av = a.Available();
        // The phase alone decides the menus and graphs here, while the grid and table checks below
        // ask a.Running().
        const bool running = a.CurrentPhase() == Phase::Running;
        if (av.edit != running || av.options != running || (!experimentPage && a.Running()))
            return fail("menus or experiment on the wrong page or phase");
        // Lens 1 answers for all three. Its focal length and box must both be locked outside the
        // idle phase, and at least one of them open in it.
        if ((av.focal[0] || av.box[0]) != (a.CurrentPhase() == Phase::Idle))
            return fail("the lens system is not frozen exactly during an experiment");
        for (int g = 1; g <= 3; ++g) {
            // Graphs 1 and 2 appear in every running experiment, graph 3 on the zoom page only.
            if (av.graphs[g - 1] != (running && (g < 3 || a.CurrentPage() == Page::Zoom)))
                return fail("graph " + std::to_string(g) + " shown wrongly");
            const lab::GraphRange& r = a.Range(g);
            if (av.graphs[g - 1] && !(r.active && r.xMin < r.xMax && r.yMin < r.yMax))
                return fail("graph " + std::to_string(g) + " shown without a range");
            // Its markers are exactly the table: one per recorded point, at (P2, its value).
            std::vector<lab::Marker> table;
            for (const lab::DataPoint& d : a.Data()) {
                if (d.Recorded)
                    table.push_back({d.P2, lab::GraphValue(d, g)});
            }
            // The comparison includes the order, so markers must follow the table's entries from
            // first to last.
            if (a.Markers(g) != table)
                return fail("graph " + std::to_string(g) + "'s markers are not the table");
        }
        if (a.Running() && l.Position(2).Value() % 25 != 0)
            return fail("lens 2 off its grid during an experiment");
        for (int k = 1; k <= lab::DataSize; ++k) {
            const lab::DataPoint& d = a.Point(k);
            // Only points this action recorded or changed are checked; older ones were checked
            // after the action that made them. Point counts from 1 and the table from 0.
            if (!d.Recorded || d == before[k - 1])
                continue;
            const std::string entry = "entry " + std::to_string(k) + " (P2 " + std::to_string(d.P2) +
                                      ", P3 " + std::to_string(d.P3) + ")";
            if (!experimentPage)
                continue; // kept from the last experiment until an experiment page is entered
            if (!a.Running())
                return fail(entry + " recorded outside an experiment");
            // The entry number fixes the position: with a minimum of 475, entry 1 lies at 475 and
            // entry 18 at 475 + 25 * 17 = 900.
            if (d.P2 != l.Position(2).Min() + 25.0 * (k - 1))
                return fail(entry + " not at its grid position");
            if (!std::isfinite(d.M) || !std::isfinite(d.PI))
                return fail(entry + " not finite");
            if (a.CurrentPage() == Page::Zoom) {
                // Written as the negation of what must hold, so a value that is not a number fails
                // as well. With lens 2 at 900, lens 3 must lie between 975 and 2000.
                if (!(75 <= d.P3 && d.P3 <= 2000 && d.P2 + 75 <= d.P3))
                    return fail(entry + ": lens 3 off the bench or too near lens 2");
                // The image may miss the required position by less than half a percent of its own
                // distance: under 5 for an image at 1000. An image at exactly 0 fails, as no
                // difference is less than 0.
                if (!(std::fabs(d.PI - a.Bench().requiredImagePosition) < 0.005 * std::fabs(d.PI)))
                    return fail(entry + " not at the required image position");
            }
        }
        return ::testing::AssertionSuccess();
    }

private:
    std::mt19937_64 rng_;
    bool blocked_ = false; // trying an operation while the activity is busy
};

TEST(LabSession, RandomActionsKeepTheActivityConsistent) {
    const uint64_t seed = EnvNumber("LAB_SESSION_SEED", kDefaultSeed);
    const uint64_t actions = EnvNumber("LAB_SESSION_ACTIONS", kDefaultActions);
    Session s(seed);
    const auto started = std::chrono::steady_clock::now();
    for (uint64_t action = 1; action <= actions; ++action) {
        // A copy taken before the operation; Invariants and the count of points both need it to
        // tell new entries from old ones.
        const lab::Table table = s.a.Data();
        s.Note(std::to_string(action) + ": " + s.Operate());
        s.Settle();
        // Called only when an assertion fails. The number of actions takes no part in the random
        // draws, so a replay with the failing action as its count ends on that same action.
        auto context = [&] {
            std::string text = "seed " + std::to_string(seed) + ", action " + std::to_string(action) +
                               " (replay: LAB_SESSION_SEED=" + std::to_string(seed) +
                               " LAB_SESSION_ACTIONS=" + std::to_string(action) + ")\n";
            for (const std::string& line : s.log)
                text += "    " + line + "\n";
            return text;
        };
        // Nothing clears refusal, but the assertion ends the test at the first one, so the message
        // belongs to the current action.
        ASSERT_TRUE(s.refusal.empty()) << s.refusal << "\n" << context();
        ASSERT_TRUE(s.Invariants(table)) << context();
        s.count.running += s.a.Running();
        // An entry recorded again with other values counts again; one recorded again with the same
        // values does not.
        for (int k = 0; k < lab::DataSize; ++k)
            s.count.points += s.a.Data()[k].Recorded && !(s.a.Data()[k] == table[k]);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The lower bound on the time keeps the rate from dividing by zero when the session is too
    // short to measure.
    std::cout << "lab session: seed " << seed << ", " << actions << " actions in " << seconds
              << " s (" << static_cast<uint64_t>(actions / std::max(seconds, 1e-9) * 60)
              << " a minute): " << s.count.starts << " Starts (" << s.count.refused
              << " refused), " << s.count.running << " actions in an experiment, "
              << s.count.points << " points recorded, " << s.count.questions << " questions, "
              << s.count.blocked << " operations tried while busy" << std::endl;
}

} // namespace
