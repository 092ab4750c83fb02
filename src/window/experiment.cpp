#include "window/experiment.h"

#include "numbers/numbers.h"
#include "platform/modal.h"
#include "window/benchcontroller.h"
#include "window/lenspanel.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>

namespace {

// step x nearest(factor x value / step): a graph limit on a round number.
double RoundedLimit(int step, double factor, double value) {
    return static_cast<double>(step) *
           numbers::RoundToInt(static_cast<long double>(factor) * value / step);
}

// The smallest multiple of the grid step not below `value`.
int32_t GridCeil(int32_t value) {
    const int64_t rest = ((value % GridStep) + GridStep) % GridStep;
    return numbers::ClampToInt32(rest == 0 ? value
                                           : static_cast<int64_t>(value) + GridStep - rest);
}

// The largest multiple of the grid step not above `value`, towards zero as the grid move
// at Start has it.
int32_t GridTrunc(int32_t value) {
    return numbers::DivTrunc(value, GridStep) * GridStep;
}

// The zoom search's two warnings, whose English words live with the search; listed here so
// that they are translated with the window's other texts.
[[maybe_unused]] const char* const SearchWarnings[] = {
    QT_TRANSLATE_NOOP("optics",
                      "Cannot move lens 2 to a make the final image appear in the required position.\r"
                      " It may be that the lens system chosen is ineffective as a zoom lens.\r"
                      " Do you wish to continue with this system?\r"),
    QT_TRANSLATE_NOOP("optics",
                      "Really change your lens system? Your data is about to be lost for ever!"),
};

// A text of the search in the user's language.
QString SearchText(const std::string& text) {
    return QCoreApplication::translate("optics", text.c_str());
}

} // namespace

Experiment::Experiment(BenchController& bench, LensPanel& lenses, const Widgets& widgets,
                       QObject* parent)
    : QObject(parent), bench_(bench), lenses_(lenses), widgets_(widgets) {
    graphs_[0] = {&top_, widgets.graphs[0], QStringLiteral("M"),
                  tr("Image Mag. (M) vs. Position of lens 2 (P2)"), &DataPoint::M,
                  qRgb(255, 0, 0)};
    graphs_[1] = {&middle_, widgets.graphs[1], QStringLiteral("PI"),
                  tr("Image position (PI) vs. Position of lens 2 (P2)"),
                  &DataPoint::PI, qRgb(0, 0, 255)};
    graphs_[2] = {&bottom_, widgets.graphs[2], QStringLiteral("P3"),
                  tr("Position of lens 3 (P3) vs. Position of lens 2 (P2)"),
                  &DataPoint::P3, qRgb(128, 0, 128)};
}

void Experiment::Reset(bool clearTable) {
    for (QAction* item : {widgets_.editMenu, widgets_.optionsMenu, widgets_.rescale[0],
                          widgets_.rescale[1], widgets_.rescale[2]}) {
        item->setEnabled(false);
    }
    widgets_.varifocalStart->hide();
    widgets_.zoomStart->hide();
    for (platform::ImageControl* graph : widgets_.graphs) {
        graph->hide();
    }
    running_ = false;
    lenses_.Position(2)->SetIncrement(1);
    if (clearTable) {
        for (DataPoint& point : data_) {
            point.Recorded = false;
        }
    }
}

void Experiment::Start() {
    // A focal length still being typed counts as it will when its edit is left.
    lenses_.SettleTypedValues();
    // A refused Start changes nothing: an experiment left running after a failed search
    // goes on as it was.
    if (!lenses_.AllLensesIn()) {
        RefuseStart(tr("Cannot do these experiments with a lens missing!!"));
        return;
    }
    // Without a real final image there is no image position to hold or plot, neither now
    // nor with lens 2 moved onto its grid.
    platform::SpinEdit* const p2 = lenses_.Position(2);
    const int32_t gridMin = GridCeil(p2->MinValue());
    const int32_t gridMax = GridTrunc(p2->MaxValue());
    const int32_t gridValue = std::clamp(GridTrunc(p2->Value()), gridMin, std::max(gridMin, gridMax));
    optics::BenchState& bench = bench_.State();
    if (!bench.HasFinalImage() ||
        (gridMin <= gridMax && !bench.FormsFinalImage(lenses_.Position(1)->Value(), gridValue,
                                                      lenses_.Position(3)->Value()))) {
        RefuseStart(
            tr("Cannot do these experiments while the final image is not real!!"));
        return;
    }
    if (gridMin > gridMax) {
        RefuseStart(tr("Cannot do these experiments without room for lens 2 to move in 25 mm steps!!"));
        return;
    }
    running_ = true;
    bench.RequiredImagePos = bench.Images[bench.FinalImage].Position;
    // Lens 2 onto the grid; moving it there may record the first point.
    p2->SetMinValue(gridMin);
    p2->SetMaxValue(gridMax);
    p2->SetValue(GridTrunc(p2->Value()));
    if (!running_) {
        // On the zoom page that move ran a search whose second box asked to change the lens
        // system: the page has been entered afresh and stays as its entry left it.
        return;
    }
    p2->SetIncrement(GridStep);
    // Only lens 2 moves from now on.
    widgets_.bench->setEnabled(false);
    lenses_.FreezeAllButLens2();
    widgets_.varifocalStart->hide();
    widgets_.zoomStart->hide();
    if (OnPage() == Page::Varifocal) {
        StartVarifocal();
    } else if (OnPage() == Page::Zoom) {
        StartZoom();
    }
}

void Experiment::RefuseStart(const QString& text) {
    platform::Modal().Message(widgets_.window, platform::MessageKind::Error,
                              platform::DefaultCaption(platform::MessageKind::Error), text,
                              platform::MessageButtons::Ok);
}

void Experiment::EnableCommands(int graphs) {
    widgets_.editMenu->setEnabled(true);
    widgets_.optionsMenu->setEnabled(true);
    for (int n = 0; n < graphs; ++n) {
        widgets_.rescale[n]->setEnabled(true);
    }
}

void Experiment::StartVarifocal() {
    EnableCommands(2);
    const double pMin = lenses_.Position(2)->MinValue();
    const double pMax = lenses_.Position(2)->MaxValue() + 150.0;
    const optics::BenchState& bench = bench_.State();
    const double r = bench.RequiredImagePos;
    const double m = bench.HasFinalImage() ? bench.Images[bench.FinalImage].Magnification : 0.0;
    SetUpGraph(1, pMin, pMax, -1.0, numbers::RoundToInt(static_cast<long double>(m)));
    SetUpGraph(2, pMin, pMax, RoundedLimit(500, 0.7, r), RoundedLimit(500, 1.25, r));
    widgets_.graphs[0]->show();
    widgets_.graphs[1]->show();
}

void Experiment::StartZoom() {
    if (!SolveLens3()) {
        // Unless the search's second box asked to change the lens system, which entered the
        // page afresh and left every lens control usable.
        if (running_) {
            EnterRetryState();
        }
        return;
    }
    bench_.DrawScale(true);
    EnableCommands(3);
    const double pMin = lenses_.Position(2)->MinValue();
    const double pMax = lenses_.Position(2)->MaxValue() + 150.0;
    const double r = bench_.State().RequiredImagePos;
    const double p3 = lenses_.Position(3)->Value();
    SetUpGraph(1, pMin, pMax, -1.0, 1.0);
    SetUpGraph(2, pMin, pMax, RoundedLimit(10, 0.75, r), RoundedLimit(10, 1.5, r));
    SetUpGraph(3, pMin, pMax, RoundedLimit(50, 0.75, p3), RoundedLimit(50, 1.5, p3));
    for (platform::ImageControl* graph : widgets_.graphs) {
        graph->show();
    }
    Repaint();
}

void Experiment::EnterRetryState() {
    // The Start button again, only lens 2 and the bench usable.
    widgets_.zoomStart->show();
    lenses_.FreezeAllButLens2();
    widgets_.bench->setEnabled(true);
}

void Experiment::SetUpGraph(int n, double xMin, double xMax, double yMin, double yMax) {
    const GraphInfo& info = Info(n);
    if (yMax == yMin) {
        yMax = yMin + 1;
    }
    info.graph->Init(xMin, xMax, yMin, yMax, &info.image->Canvas(), GraphMargin, GraphMargin,
                     GraphMargin, GraphMargin);
    // Points already in the table (Start's move onto the grid may have recorded one) are
    // shown from the beginning.
    ReplotGraph(n);
}

void Experiment::RecordStep() {
    const optics::BenchState& bench = bench_.State();
    if (OnPage() == Page::Varifocal) {
        if (bench.HasFinalImage() && running_) {
            RecordPoint(false);
        }
    } else if (OnPage() == Page::Zoom) {
        if (bench.HasFinalImage() && !bench.Solving && running_ && SolveLens3()) {
            RecordPoint(true);
        }
    }
}

void Experiment::RecordPoint(bool withLens3) {
    platform::SpinEdit* const p2 = lenses_.Position(2);
    const int64_t k = (static_cast<int64_t>(p2->Value()) - p2->MinValue()) / GridStep + 1;
    if (k < 1 || k > DataSize) {
        return; // off the grid the table was laid out for: nothing to store or plot
    }
    const optics::BenchState& bench = bench_.State();
    const optics::TImageState& image = bench.Images[bench.FinalImage];
    DataPoint& entry = data_[Index(static_cast<int>(k))];
    DataPoint point;
    point.P2 = p2->Value();
    point.M = image.Magnification;
    point.PI = image.Position;
    point.P3 = withLens3 ? lenses_.Position(3)->Value() : entry.P3;
    point.Recorded = true;
    // A point recorded again where the search left lens 3 a little elsewhere replaces the
    // old one on the graphs too, so that they always show exactly the table.
    const bool replaces = entry.Recorded && (entry.P2 != point.P2 || entry.M != point.M ||
                                             entry.PI != point.PI || entry.P3 != point.P3);
    entry = point;
    for (int n = 1; n <= (withLens3 ? 3 : 2); ++n) {
        if (replaces) {
            ReplotGraph(n);
        } else {
            const GraphInfo& info = Info(n);
            info.graph->PlotPoint(point.P2, point.*info.value, info.colour);
        }
    }
}

bool Experiment::SolveLens3() {
    return optics::SolveLens3(bench_.State(), *this);
}

int32_t Experiment::P3Value() const {
    return lenses_.Position(3)->Value();
}

int32_t Experiment::P3Min() const {
    return lenses_.Position(3)->MinValue();
}

int32_t Experiment::P3Max() const {
    return lenses_.Position(3)->MaxValue();
}

void Experiment::WriteP3(int32_t value) {
    lenses_.Position(3)->SetValue(value);
}

void Experiment::Repaint() {
    if (bench_.RepaintNow) {
        bench_.RepaintNow();
    }
}

bool Experiment::AskYesNo(const std::string& text) {
    return platform::Modal().Message(widgets_.window, platform::MessageKind::Warning,
                                     platform::DefaultCaption(platform::MessageKind::Warning),
                                     SearchText(text), platform::MessageButtons::YesNo) == platform::MessageResult::Yes;
}

bool Experiment::AskYesCancel(const std::string& text) {
    return platform::Modal().Message(widgets_.window, platform::MessageKind::Warning,
                                     platform::DefaultCaption(platform::MessageKind::Warning),
                                     SearchText(text), platform::MessageButtons::YesCancel) ==
           platform::MessageResult::Yes;
}

void Experiment::ReenterZoomPage() {
    if (EnterZoomPageAfresh) {
        EnterZoomPageAfresh();
    }
}
