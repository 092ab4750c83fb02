// The activity: everything the program does, without a window. It owns the lens settings
// and their limits, the page and its start state, the experiment's phase, the required image
// position, the recorded table, the graphs' ranges, what the user can use, and the question
// a front end must answer before anything else happens.
//
// A front end turns the user's input into the operations below and, after each, shows the
// state it reads here. An operation that runs the zoom search leaves the activity Searching:
// the front end calls ContinueSearch, showing lens 3 after every move, until it is over. A
// question (a refused Start, the search's warnings, a refused range) stays Pending until the
// front end answers it; until then every other operation is ignored.
#pragma once

#include "lab/graphs.h"
#include "lab/lenses.h"
#include "lab/question.h"
#include "lab/rules.h"
#include "lab/table.h"
#include "optics/bench.h"
#include "optics/solve.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

// Where an experiment stands.
enum class Phase {
    Idle,     // no experiment: the page's start state
    Starting, // Start has begun: lens 2 onto its grid, on the zoom page lens 3's first search
    Running,  // the experiment is set up: graphs, menus, only lens 2 moves
    Retry,    // the zoom search failed at Start: lens 2 and the bench usable, Start shown again
    Searching // the zoom search is moving lens 3 (from one of the three phases above)
};

// What the user can use now, besides the lens positions (Lenses::PositionEnabled).
struct Availability {
    std::array<bool, 3> focal{};   // the focal-length edits of lenses 1 to 3
    std::array<bool, 3> box{};     // the "Lens n in ?" boxes
    bool bench = true;             // the bench picture takes the mouse (dragging)
    std::array<bool, 2> start{};   // the Start panels of the varifocal and the zoom page
    bool edit = false;             // Edit > Copy data
    bool options = false;          // the Options menu (Rescale, Restart)
    std::array<bool, 3> rescale{}; // Rescale top, middle, bottom graph (and a click on it)
    std::array<bool, 3> graphs{};  // the top, middle and bottom graph shown
    // The lens system can be set up: every lens moves (by dragging or its buttons) and every
    // focal length can be changed. The drag hint and the Start panels' advice to set up the
    // lens system first say so, and show only then; an experiment, and the zoom page's Retry,
    // move lens 2 alone.
    bool lensSystemEditable = true;
    bool operator==(const Availability&) const = default;
};

// A marker on a graph: lens 2's position and the graph's value there.
struct Marker {
    double x;
    double y;
    bool operator==(const Marker&) const = default;
};

// A lens glyph on the bench: where, its focal length, and dotted while the lens is out.
struct Glyph {
    int32_t position;
    int32_t focal;
    bool dotted;
    bool operator==(const Glyph&) const = default;
};

class Activity {
public:
    // Start-up: every lens in the system at the start values, their limits set, the
    // Introduction page.
    Activity();

    // --- What the front ends show ---
    Page CurrentPage() const { return page_; }
    Phase CurrentPhase() const { return phase_; }
    // An experiment runs: any phase but Idle.
    bool Running() const { return phase_ != Phase::Idle; }
    const Lenses& Lens() const { return lenses_; }
    const Availability& Available() const { return available_; }
    bool Usable(Control control) const;
    // The bench after the last trace: rays, images, the final image, the required position
    // and lens 3's exact place. Lens glyphs as the bench shows them:
    const optics::BenchState& Bench() const { return bench_; }
    Glyph GlyphOf(int lens) const;
    // The zoom experiment marks the required image position on the scale and the bench.
    bool RequiredShown() const { return requiredShown_; }
    // Counts page entries: a front end that sees it change shows the page's start state and
    // draws a fresh bench.
    int PageEntries() const { return pageEntries_; }
    // Entry k (1 to 80) of the table, and the whole table.
    const DataPoint& Point(int k) const { return table_[k < 1 ? 0 : k > DataSize ? DataSize - 1 : k - 1]; }
    const Table& Data() const { return table_; }
    // Graph 1 (top), 2 (middle) or 3 (bottom): its ranges, and a count that changes whenever
    // they are set (a graph is drawn afresh then). Its markers are the recorded points.
    const GraphRange& Range(int graph) const { return graphs_[GraphIndex(graph)].range; }
    int RangeSettings(int graph) const { return graphs_[GraphIndex(graph)].settings; }
    std::vector<Marker> Markers(int graph) const;
    // The lens that a drag holds, 0 for none.
    int Dragged() const { return drag_.lens; }

    // --- Questions and the search ---
    const std::optional<Question>& Pending() const { return question_; }
    // Answers the pending question and goes on from there (which may start a search).
    void Answer(Reply reply);
    bool Searching() const { return phase_ == Phase::Searching; }
    // One move of lens 3; the search ends by recording the step, setting up the experiment
    // or asking its question.
    void ContinueSearch();
    // Runs the search to its end (no front end to show its moves).
    void FinishSearch();
    // A search or a question holds the activity: operations are ignored.
    bool Busy() const { return Searching() || question_.has_value(); }

    // --- The lens controls ---
    // `steps` presses of Up (positive) or Down (negative) on a focal length or position.
    void Step(Control control, int steps);
    // The text now in lens n's focal-length edit, as typed: read, not clamped.
    void TypeFocal(int lens, std::string_view text);
    // The user leaves an edit: what was typed settles.
    void Leave(Control control);
    // Every typed focal length settles (Start does this; so does closing the window).
    void SettleTyped();
    // A clamping write of a focal length or position, as a program writes an edit. During an
    // experiment lens 2 goes to the grid position nearest `value`.
    void SetValue(Control control, int32_t value);
    // Ticks or unticks "Lens n in ?"; a lens of focal length 0 stays out.
    void SetInSystem(int lens, bool in);

    // --- Dragging on the bench picture ---
    // The mouse is pressed over the lenses marked: the lowest-numbered one whose position can
    // move is held (returned; 0 for none).
    int Grab(const std::array<bool, 3>& underMouse);
    // The held lens to `millimetre`, within the limits it had when it was grabbed; during an
    // experiment lens 2 goes to the nearest grid position.
    void DragTo(int32_t millimetre);
    void Release();

    // --- Pages and experiments ---
    // Puts the activity into the start state of `page` (lens settings stay); on the bench
    // pages the limits are set afresh and the rays traced.
    void EnterPage(Page page);
    void Restart() { EnterPage(page_); }
    // The Start button of the page shown.
    void Start();
    // The recording step that follows every trace during an experiment: records a point (on
    // the zoom page once the search has brought the image back).
    void RecordStep();
    // A new vertical range for graph n, typed: true when accepted; a refusal leaves its
    // warning pending.
    bool Rescale(int graph, std::string_view maxText, std::string_view minText,
                         char separator);
    // Edit > Copy data: the table as text.
    std::string CopyData(char separator) const;
    // The table as a file to download: Copy data's text under a row of the columns' names.
    std::string DataFile(char separator, const DataColumns& names) const;

private:
    // What happens when a search ends.
    enum class Then {
        Record,      // the recording step: record the point if the search found it
        FinishStart, // lens 2's move onto the grid at Start: record it, then set up the rest
        SetUpZoom    // the zoom experiment's first search: set it up, or the Retry state
    };
    struct GraphState {
        GraphRange range;
        int settings = 0;
    };
    struct Drag {
        int lens = 0; // 0: none
        int32_t min = 0, max = 0;
    };
    static int GraphIndex(int n) { return n < 1 ? 0 : n > 3 ? 2 : n - 1; }
    bool OnGrid() const { return page_ == Page::Zoom; }

    // The change that every edit of a lens control makes: the box rule, the limits next to
    // it, a trace, and during an experiment the recording step.
    void Changed(Control control);
    void Trace();
    void EnterPageNow(Page page);
    void Refuse(Text text);
    void StartRest();
    void StartVarifocal();
    void SetUpZoom();
    void EnterRetryState();
    void Freeze();
    void SetUpGraph(int n, double xMin, double xMax, double yMin, double yMax);
    void Record();
    void RecordPoint(bool withLens3);
    void BeginSearch(Then then);
    // What follows a search, found or not (after its questions).
    void Resume(bool found);
    // The value a write to `control` takes: during an experiment lens 2 stays on its grid.
    int32_t OnItsGrid(Control control, int32_t value) const;

    Page page_ = Page::Introduction;
    Phase phase_ = Phase::Idle;
    Phase resume_ = Phase::Idle; // the phase a search returns to
    Lenses lenses_;
    Availability available_;
    optics::BenchState bench_;
    optics::Lens3Search search_;
    Then then_ = Then::Record;
    std::optional<Question> question_;
    bool requiredShown_ = false;
    int pageEntries_ = 0;
    Table table_{};
    std::array<GraphState, 3> graphs_{};
    Drag drag_;
};

} // namespace lab
