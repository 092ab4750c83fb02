/*
 * Sets up a lab::Activity, brings it to rest and turns its state into values that tests can
 * compare. OnPage enters the page first and then writes the lenses through SetLenses. After a test
 * has acted, Settle works off searches and questions. Snap then copies the state out, so two
 * snapshots stay comparable after the activity has moved on, and Differences names the groups of
 * fields that changed. The stream operators at the end let those messages and failed assertions
 * print lab types.
 */
#include "labdriver.h"

#include <sstream>

using lab::Field;

void SetLenses(lab::Activity& a, const LabLenses& l) {
    a.SetValue({1, Field::Focal}, l.f1);
    a.SetValue({2, Field::Focal}, l.f2);
    a.SetValue({3, Field::Focal}, l.f3);
    // Lens 3 goes to the far end first to make room for lens 2. The lenses keep 75 mm apart, so
    // with lens 3 still at 1200, lens 2 could go no further than 1125. The real position of lens 3
    // is written last.
    a.SetValue({3, Field::Position}, 2000);
    a.SetValue({1, Field::Position}, l.p1);
    a.SetValue({2, Field::Position}, l.p2);
    a.SetValue({3, Field::Position}, l.p3);
}

lab::Activity OnPage(lab::Page page, const LabLenses& lenses) {
    lab::Activity a;
    a.EnterPage(page);
    SetLenses(a, lenses);
    return a;
}

// The script is taken by value, so the caller's own queue is not used up.
std::vector<lab::Text> Settle(lab::Activity& a, std::deque<lab::Reply> answers) {
    std::vector<lab::Text> asked;
    // An answer or a search move may lead to another search or question, so both are asked again
    // on each round. The loop ends when neither is left.
    for (;;) {
        if (a.Searching()) {
            a.ContinueSearch();
        } else if (const auto& question = a.Pending()) {
            asked.push_back(question->text);
            // This default stands only when the script has run out; a scripted reply replaces it,
            // whatever buttons the question has.
            lab::Reply reply = question->buttons == lab::Buttons::Ok ? lab::Reply::Ok : lab::Reply::Yes;
            if (!answers.empty()) {
                reply = answers.front();
                answers.pop_front();
            }
            a.Answer(reply);
        } else {
            return asked;
        }
    }
}

LabSnapshot Snap(const lab::Activity& a) {
    LabSnapshot s{};
    s.page = a.CurrentPage();
    s.phase = a.CurrentPhase();
    for (int n = 1; n <= 3; ++n) {
        const lab::Setting* settings[] = {&a.Lens().Focal(n), &a.Lens().Position(n)};
        for (int i = 0; i < 2; ++i) {
            // Lens n and setting i (0 focal length, 1 position) give the slot. For the position of
            // lens 2 that is texts[3] and limits[9] to limits[11].
            s.texts[2 * (n - 1) + i] = settings[i]->Text();
            s.limits[6 * (n - 1) + 3 * i] = settings[i]->Min();
            s.limits[6 * (n - 1) + 3 * i + 1] = settings[i]->Max();
            s.limits[6 * (n - 1) + 3 * i + 2] = settings[i]->Step();
        }
        s.in[n - 1] = a.Lens().InSystem(n);
        s.positionEnabled[n - 1] = a.Lens().PositionEnabled(n);
        s.ranges[n - 1] = a.Range(n);
        s.rangeSettings[n - 1] = a.RangeSettings(n);
    }
    s.available = a.Available();
    s.table = a.Data();
    s.required = a.Bench().requiredImagePosition;
    s.lens3 = a.Bench().lens3Position;
    s.finalImage = a.Bench().finalImage;
    s.requiredShown = a.RequiredShown();
    s.dragged = a.Dragged();
    return s;
}

// The result is empty when no group differs. A field added to LabSnapshot needs a check here too,
// or two unequal snapshots would give an empty message.
std::string Differences(const LabSnapshot& a, const LabSnapshot& b) {
    std::ostringstream out;
    if (a.page != b.page || a.phase != b.phase)
        out << "page/phase " << a.page << "/" << a.phase << " -> " << b.page << "/" << b.phase << "; ";
    if (a.texts != b.texts)
        out << "lens settings; ";
    if (a.limits != b.limits)
        out << "limits or steps; ";
    if (a.in != b.in || a.positionEnabled != b.positionEnabled)
        out << "boxes or movable positions; ";
    if (!(a.available == b.available))
        out << "availability; ";
    if (a.table != b.table)
        out << "table; ";
    if (a.ranges != b.ranges || a.rangeSettings != b.rangeSettings)
        out << "graph ranges; ";
    if (a.required != b.required || a.lens3 != b.lens3 || a.finalImage != b.finalImage ||
        a.requiredShown != b.requiredShown)
        out << "bench; ";
    if (a.dragged != b.dragged)
        out << "drag; ";
    return out.str();
}

bool OnTheBench(const lab::Activity& a) {
    const int32_t p1 = a.Lens().Position(1).Value(), p2 = a.Lens().Position(2).Value(),
                  p3 = a.Lens().Position(3).Value();
    // The spacing rules put lens 3 at 225 or beyond. The bench holds lens 3 as a double, and the
    // comparison is exact because a whole number of this size has no rounding.
    return 75 <= p1 && p1 + 75 <= p2 && p2 + 75 <= p3 && p3 <= 2000 &&
           a.Bench().lens3Position == p3;
}

std::vector<int> Recorded(const lab::Activity& a) {
    std::vector<int> entries;
    // Entries count from 1 to DataSize inclusive, and the numbers returned can be passed back to
    // Point.
    for (int k = 1; k <= lab::DataSize; ++k) {
        if (a.Point(k).Recorded)
            entries.push_back(k);
    }
    return entries;
}

namespace lab {

// These operators stand in namespace lab so that argument-dependent lookup finds them from inside
// GoogleTest.
std::ostream& operator<<(std::ostream& out, Page page) {
    return out << static_cast<int>(page);
}

std::ostream& operator<<(std::ostream& out, Phase phase) {
    // Indexed by the value of the phase, so the names must keep the order of the enumerators, and
    // a new phase needs a name here.
    static const char* const names[] = {"Idle", "Starting", "Running", "Retry", "Searching"};
    return out << names[static_cast<int>(phase)];
}

std::ostream& operator<<(std::ostream& out, Text text) {
    return out << EnglishText(text);
}

} // namespace lab
