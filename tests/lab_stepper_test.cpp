// The steps a front end takes after an operation (lab::Stepper): the search's moves, each
// question with the reply given, the outcome shown, and an operation that arrives during a run.
#include "labdriver.h"

#include "lab/stepper.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace {

using lab::Field;
using lab::NextStep;
using lab::Page;
using lab::Phase;
using lab::Reply;
using lab::Text;

// With lens 3 at 1000 mm the zoom search runs out of moves (see lab_activity_test).
constexpr LabLenses kUnsolvable{200, 450, 200, 400, 900, 1000};

std::string Name(Text text) {
    switch (text) {
    case Text::LensMissing:
        return "LensMissing";
    case Text::NotReal:
        return "NotReal";
    case Text::NoRoom:
        return "NoRoom";
    case Text::SearchFailed:
        return "SearchFailed";
    case Text::ReallyChange:
        return "ReallyChange";
    case Text::RangeInvalid:
        return "RangeInvalid";
    case Text::RangeNotAbove:
        break;
    }
    return "RangeNotAbove";
}

// Runs `operation` and then the steps to the end, answering the questions from `replies`:
// what a front end was told to do, a run of moves written once ("Move Ask:SearchFailed Show
// Done").
std::string RunSteps(lab::Activity& a, const std::function<void(lab::Activity&)>& operation,
                     std::deque<Reply> replies, int* moves = nullptr) {
    lab::Stepper stepper(a);
    operation(a);
    EXPECT_TRUE(stepper.Begin());
    std::string steps;
    int moved = 0;
    NextStep last = NextStep::Done;
    for (int guard = 0; guard < 100000; ++guard) {
        const NextStep step = stepper.Next();
        const bool moreMoves = step == NextStep::Move && last == NextStep::Move;
        last = step;
        if (step == NextStep::Move) {
            ++moved;
            if (!moreMoves)
                steps += "Move ";
            continue;
        }
        if (step == NextStep::Ask) {
            steps += "Ask:" + Name(a.Pending()->text) + " ";
            EXPECT_FALSE(replies.empty()) << steps;
            a.Answer(replies.empty() ? Reply::Ok : replies.front());
            if (!replies.empty())
                replies.pop_front();
            continue;
        }
        if (step == NextStep::Show) {
            steps += "Show ";
            continue;
        }
        steps += "Done";
        break;
    }
    EXPECT_FALSE(stepper.Running());
    EXPECT_EQ(stepper.Next(), NextStep::Done) << "a run over stays over";
    if (moves)
        *moves = moved;
    return steps;
}

lab::Activity OnPage(Page page, const LabLenses& lenses, bool started) {
    lab::Activity a = ::OnPage(page, lenses);
    if (started) {
        a.Start();
        Settle(a);
    }
    return a;
}

TEST(Stepper, EachOperationsSteps) {
    const auto start = [](lab::Activity& a) { a.Start(); };
    // Lens 2 from 900 to 925 mm: entry 19 of the table, whose entry 1 is at 475 mm.
    const auto stepLens2 = [](lab::Activity& a) { a.Step({2, Field::Position}, 1); };
    const struct {
        const char* name;
        Page page;
        LabLenses lenses;
        bool started;
        std::function<void(lab::Activity&)> operation;
        std::deque<Reply> replies;
        std::string steps;
        Phase phase;
        std::vector<int> recorded;
    } cases[] = {
        {"a plain step", Page::RayTracing, kStartLenses, false,
         [](lab::Activity& a) { a.Step({1, Field::Focal}, 1); }, {}, "Show Done", Phase::Idle, {}},
        {"an operation the activity ignores", Page::Introduction, kStartLenses, false,
         [](lab::Activity& a) { a.Release(); }, {}, "Show Done", Phase::Idle, {}},
        {"Start refused", Page::Varifocal, {200, 0, 200, 400, 900, 1200}, false, start, {Reply::Ok},
         "Ask:LensMissing Show Done", Phase::Idle, {}},
        {"varifocal Start", Page::Varifocal, kStartLenses, false, start, {}, "Show Done",
         Phase::Running, {}},
        {"zoom Start searches", Page::Zoom, kStartLenses, false, start, {}, "Move Show Done",
         Phase::Running, {}},
        {"a zoom step searches and records", Page::Zoom, kStartLenses, true, stepLens2, {},
         "Move Show Done", Phase::Running, {19}},
        {"a varifocal step records", Page::Varifocal, kStartLenses, true, stepLens2, {},
         "Show Done", Phase::Running, {19}},
        {"the search fails: Yes keeps the system", Page::Zoom, kUnsolvable, false, start,
         {Reply::Yes}, "Move Ask:SearchFailed Show Done", Phase::Retry, {}},
        {"the search fails: No, Cancel keeps it", Page::Zoom, kUnsolvable, false, start,
         {Reply::No, Reply::Cancel}, "Move Ask:SearchFailed Ask:ReallyChange Show Done",
         Phase::Retry, {}},
        {"the search fails: No, Yes starts afresh", Page::Zoom, kUnsolvable, false, start,
         {Reply::No, Reply::Yes}, "Move Ask:SearchFailed Ask:ReallyChange Show Done", Phase::Idle,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::Activity a = OnPage(c.page, c.lenses, c.started);
        int moves = 0;
        EXPECT_EQ(RunSteps(a, c.operation, c.replies, &moves), c.steps);
        EXPECT_EQ(a.CurrentPhase(), c.phase);
        EXPECT_EQ(Recorded(a), c.recorded);
        EXPECT_FALSE(a.Busy());
        // Every move is one move of the search, as running it to its end makes them.
        if (c.steps.find("Move") != std::string::npos) {
            lab::Activity again = OnPage(c.page, c.lenses, c.started);
            c.operation(again);
            int searched = 0;
            for (; again.Searching(); ++searched)
                again.ContinueSearch();
            EXPECT_EQ(moves, searched);
        }
    }
}

// An operation that arrives while a run asks or shows (a control losing the focus to a message
// box) is run by the front end at once and shown by the run under way: the run shows again.
TEST(Stepper, AnOperationDuringARunIsShownByIt) {
    const struct {
        const char* name;
        NextStep during; // the step during which the operation arrives
        std::string steps;
    } cases[] = {
        {"during a question", NextStep::Ask, "Ask Show Show Done"},
        {"while the outcome is shown", NextStep::Show, "Ask Show Show Done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::Activity a = OnPage(Page::Varifocal, {200, 0, 200, 400, 900, 1200}, false);
        lab::Stepper stepper(a);
        a.Start();
        ASSERT_TRUE(stepper.Begin());
        std::string steps;
        bool arrived = false;
        for (NextStep step; (step = stepper.Next()) != NextStep::Done;) {
            steps += step == NextStep::Ask ? "Ask " : step == NextStep::Show ? "Show " : "Move ";
            if (step == c.during && !arrived) {
                arrived = true;
                a.Step({1, Field::Focal}, 1);
                EXPECT_FALSE(stepper.Begin());
            }
            if (step == NextStep::Ask)
                a.Answer(Reply::Ok);
        }
        EXPECT_EQ(steps + "Done", c.steps);
        EXPECT_FALSE(stepper.Running());
        EXPECT_TRUE(stepper.Begin()) << "the next operation begins a run of its own";
    }
}

TEST(Stepper, AStoppedRunEnds) {
    lab::Activity a = OnPage(Page::Zoom, kUnsolvable, false);
    lab::Stepper stepper(a);
    a.Start();
    ASSERT_TRUE(stepper.Begin());
    EXPECT_EQ(stepper.Next(), NextStep::Move);
    stepper.Stop();
    EXPECT_FALSE(stepper.Running());
    EXPECT_EQ(stepper.Next(), NextStep::Done);
    EXPECT_TRUE(a.Searching()) << "the activity stays where the run left it";
}

} // namespace
