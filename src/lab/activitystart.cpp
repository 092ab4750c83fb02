// The activity's experiments: Start, the recording step, the zoom search run move by move,
// the questions and what follows each answer, the graphs' ranges and the table.
#include "lab/activity.h"

#include "numbers/numbers.h"

#include <algorithm>

namespace lab {

// --- Start ---

void Activity::Start() {
    const bool shown = (page_ == Page::Varifocal && available_.start[0]) ||
                       (page_ == Page::Zoom && available_.start[1]);
    if (Busy() || !shown)
        return;
    // A focal length still being typed counts as it will when its edit is left.
    SettleTyped();
    if (Busy())
        return;
    // A refused Start changes nothing: an experiment left in the Retry state goes on as it was.
    if (!lenses_.AllIn()) {
        Refuse(Text::LensMissing);
        return;
    }
    // Without a real final image there is no image position to hold or plot, neither now
    // nor with lens 2 moved onto its grid.
    Setting& p2 = lenses_.Position(2);
    const int32_t gridMin = GridCeil(p2.Min());
    const int32_t gridMax = GridTrunc(p2.Max());
    const int32_t gridValue = std::clamp(GridTrunc(p2.Value()), gridMin, std::max(gridMin, gridMax));
    if (!bench_.HasFinalImage() ||
        (gridMin <= gridMax && !bench_.FormsFinalImage(lenses_.Position(1).Value(), gridValue,
                                                       lenses_.Position(3).Value()))) {
        Refuse(Text::NotReal);
        return;
    }
    if (gridMin > gridMax) {
        Refuse(Text::NoRoom);
        return;
    }
    phase_ = Phase::Starting;
    bench_.requiredImagePosition = bench_.images[bench_.finalImage].position;
    // Lens 2 onto the grid; moving it there records the first point (on the zoom page after a
    // search, and the rest of Start follows the search).
    p2.SetMin(gridMin);
    p2.SetMax(gridMax);
    if (p2.Write(GridTrunc(p2.Value())))
        Changed({2, Field::Position});
    if (!Busy())
        StartRest();
}

void Activity::Refuse(Text text) {
    question_ = QuestionOf(text);
}

void Activity::StartRest() {
    if (!Running())
        return; // the search of lens 2's move asked to change the lens system: a fresh page
    lenses_.Position(2).SetStep(GridStep);
    // Only lens 2 moves from now on, and not by dragging.
    available_.bench = false;
    Freeze();
    available_.start = {false, false};
    if (page_ == Page::Varifocal)
        StartVarifocal();
    else if (page_ == Page::Zoom)
        BeginSearch(Then::SetUpZoom);
}

void Activity::Freeze() {
    available_.focal = {false, false, false};
    available_.box = {false, false, false};
    available_.lensSystemEditable = false;
    lenses_.FreezeAllButLens2();
}

void Activity::StartVarifocal() {
    available_.edit = available_.options = true;
    available_.rescale = {true, true, false};
    const double pMin = lenses_.Position(2).Min();
    const double pMax = lenses_.Position(2).Max() + 150.0;
    const double r = bench_.requiredImagePosition;
    const double m = bench_.HasFinalImage() ? bench_.images[bench_.finalImage].magnification : 0.0;
    // From -1 to the magnification rounded, whichever is lower first: the graph stands
    // upright for a magnification below -1 too.
    const double rounded = numbers::RoundToInt(static_cast<long double>(m));
    SetUpGraph(1, pMin, pMax, std::min(-1.0, rounded), std::max(-1.0, rounded));
    SetUpGraph(2, pMin, pMax, RoundedLimit(500, 0.7, r), RoundedLimit(500, 1.25, r));
    available_.graphs = {true, true, false};
    phase_ = Phase::Running;
}

void Activity::SetUpZoom() {
    requiredShown_ = true;
    available_.edit = available_.options = true;
    available_.rescale = {true, true, true};
    const double pMin = lenses_.Position(2).Min();
    const double pMax = lenses_.Position(2).Max() + 150.0;
    const double r = bench_.requiredImagePosition;
    const double p3 = lenses_.Position(3).Value();
    SetUpGraph(1, pMin, pMax, -1.0, 1.0);
    SetUpGraph(2, pMin, pMax, RoundedLimit(10, 0.75, r), RoundedLimit(10, 1.5, r));
    SetUpGraph(3, pMin, pMax, RoundedLimit(50, 0.75, p3), RoundedLimit(50, 1.5, p3));
    available_.graphs = {true, true, true};
    phase_ = Phase::Running;
}

void Activity::EnterRetryState() {
    // The Start button again, only lens 2 and the bench usable.
    available_.start[1] = true;
    Freeze();
    available_.bench = true;
    phase_ = Phase::Retry;
}

void Activity::SetUpGraph(int n, double xMin, double xMax, double yMin, double yMax) {
    GraphState& graph = graphs_[GraphIndex(n)];
    graph.range = SetUpRange(xMin, xMax, yMin, yMax);
    ++graph.settings;
}

// --- Recording ---

void Activity::RecordStep() {
    if (!Busy())
        Record();
}

void Activity::Record() {
    if (page_ == Page::Varifocal) {
        if (bench_.HasFinalImage() && Running())
            RecordPoint(false);
    } else if (page_ == Page::Zoom) {
        if (bench_.HasFinalImage() && !bench_.solving && Running())
            BeginSearch(phase_ == Phase::Starting ? Then::FinishStart : Then::Record);
    }
}

void Activity::RecordPoint(bool withLens3) {
    const Setting& p2 = lenses_.Position(2);
    const int k = TableEntry(p2.Value(), p2.Min());
    if (k == 0)
        return; // off the grid the table was laid out for: nothing to store or plot
    const optics::ImageState& image = bench_.images[bench_.finalImage];
    DataPoint& entry = table_[k - 1];
    entry.P2 = p2.Value();
    entry.M = image.magnification;
    entry.PI = image.position;
    if (withLens3)
        entry.P3 = lenses_.Position(3).Value();
    entry.Recorded = true;
}

// --- The zoom search and the questions ---

void Activity::BeginSearch(Then then) {
    then_ = then;
    if (!search_.Begin(bench_)) { // no real final image: nothing to search, nothing to ask
        Resume(false);
        return;
    }
    resume_ = phase_;
    phase_ = Phase::Searching;
}

void Activity::ContinueSearch() {
    if (!Searching())
        return;
    Setting& p3 = lenses_.Position(3);
    // Writing lens 3's position retraces (with lens 3 at its exact place) only if the
    // position changes.
    if (p3.Write(search_.Move(bench_, p3.Min(), p3.Max())))
        Changed({3, Field::Position});
    if (!search_.Judge(bench_))
        return;
    phase_ = resume_;
    if (search_.End(bench_, p3.Value())) {
        bench_.solving = false;
        Resume(true);
    } else {
        question_ = QuestionOf(Text::SearchFailed);
    }
}

void Activity::FinishSearch() {
    while (Searching())
        ContinueSearch();
}

void Activity::Answer(Reply reply) {
    if (!question_)
        return;
    const Question question = *question_;
    reply = Allowed(question.buttons, reply);
    question_.reset();
    switch (question.text) {
    case Text::SearchFailed:
        // Yes keeps the lens system; No asks whether to change it.
        if (reply != Reply::Yes) {
            question_ = QuestionOf(Text::ReallyChange);
            return;
        }
        break;
    case Text::ReallyChange:
        if (reply == Reply::Yes)
            EnterPageNow(Page::Zoom); // the experiment ends and the data with it
        break;
    default:
        return; // a refusal: nothing follows
    }
    bench_.solving = false;
    Resume(false);
}

void Activity::Resume(bool found) {
    switch (then_) {
    case Then::Record:
        if (found)
            RecordPoint(true);
        break;
    case Then::FinishStart:
        if (found)
            RecordPoint(true);
        StartRest();
        break;
    case Then::SetUpZoom:
        if (found)
            SetUpZoom();
        else if (Running())
            EnterRetryState();
        break;
    }
}

// --- The graphs and the data ---

bool Activity::Rescale(int graph, std::string_view maxText, std::string_view minText,
                       char separator) {
    if (Busy() || graph < 1 || graph > 3 || !available_.rescale[graph - 1])
        return false;
    const TypedRange typed = ReadRange(maxText, minText, separator);
    if (typed.verdict != RangeVerdict::Accepted) {
        question_ = QuestionOf(typed.verdict == RangeVerdict::Invalid ? Text::RangeInvalid
                                                                      : Text::RangeNotAbove);
        return false;
    }
    GraphState& state = graphs_[graph - 1];
    state.range.yMin = *typed.yMin;
    state.range.yMax = *typed.yMax;
    state.range.active = true;
    ++state.settings;
    return true;
}

std::vector<Marker> Activity::Markers(int graph) const {
    std::vector<Marker> markers;
    for (const DataPoint& point : table_) {
        if (point.Recorded)
            markers.push_back({point.P2, GraphValue(point, graph)});
    }
    return markers;
}

std::string Activity::CopyData(char separator) const {
    return DataTableText(table_, page_ == Page::Zoom, separator);
}

std::string Activity::DataFile(char separator, const DataColumns& names) const {
    return DataFileText(table_, page_ == Page::Zoom, separator, names);
}

} // namespace lab
