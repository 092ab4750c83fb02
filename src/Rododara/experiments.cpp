// The varifocal and zoom experiments: Start, the recording step after every lens change,
// the data table, and the main window's side of the zoom compensation search.
#include "mainform.h"

#include "modal.h"
#include "numbers.h"

#include <QAction>
#include <QFrame>
#include <QMenu>

#include <algorithm>

namespace {

// step x nearest(factor x value / step): a graph limit on a round number.
double RoundedLimit(int step, double factor, double value) {
    return static_cast<double>(step) *
           platform::RoundToInt(static_cast<long double>(factor) * value / step);
}

// The smallest multiple of 25 not below `value`.
int32_t GridCeil(int32_t value) {
    const int64_t rest = ((value % 25) + 25) % 25;
    return platform::ClampToInt32(rest == 0 ? value : static_cast<int64_t>(value) + 25 - rest);
}

} // namespace

void TmainForm::Button2Click(QObject*) {
    // A focal length still being typed counts as it will when its edit is left.
    for (platform::SpinEdit* edit : {f1, f2, f3}) {
        edit->Settle();
    }
    Running = false;
    // Every lens must be in the system.
    if (f1->Value() == 0 || f2->Value() == 0 || f3->Value() == 0 || !cB1->Checked() ||
        !cB2->Checked() || !cB3->Checked()) {
        RefuseStart(QStringLiteral("Cannot do these experiments with a lens missing!!"));
        return;
    }
    // Without a real final image there is no image position to hold or plot, neither now
    // nor with lens 2 moved onto its 25 mm grid.
    const int32_t gridMin = GridCeil(p2->MinValue());
    const int32_t gridMax = platform::DivTrunc(p2->MaxValue(), 25) * 25;
    const int32_t gridValue = std::clamp(platform::DivTrunc(p2->Value(), 25) * 25, gridMin,
                                         std::max(gridMin, gridMax));
    if (!Bench.HasFinalImage() ||
        (gridMin <= gridMax &&
         !Bench.FormsFinalImage(p1->Value(), gridValue, p3->Value()))) {
        RefuseStart(
            QStringLiteral("Cannot do these experiments while the final image is not real!!"));
        return;
    }
    if (gridMin > gridMax) {
        RefuseStart(QStringLiteral(
            "Cannot do these experiments without room for lens 2 to move in 25 mm steps!!"));
        return;
    }
    Running = true;
    Bench.RequiredImagePos = Bench.Images[Bench.FinalImage].Position;
    // Lens 2 on the 25 mm grid; moving it there may record the first point.
    p2->SetMinValue(gridMin);
    p2->SetMaxValue(gridMax);
    p2->SetValue(platform::DivTrunc(p2->Value(), 25) * 25);
    p2->SetIncrement(25);
    // Only lens 2 moves from now on.
    Image1->setEnabled(false);
    p1->setEnabled(false);
    p2->setEnabled(true);
    for (QWidget* control : std::initializer_list<QWidget*>{p3, f1, f2, f3, cB1, cB2, cB3}) {
        control->setEnabled(false);
    }
    Panel6->hide();
    Panel9->hide();
    if (Mode == 2) {
        StartVarifocal();
    } else if (Mode == 3) {
        StartZoom();
    }
}

void TmainForm::RefuseStart(const QString& text) {
    platform::Modal().Message(this, platform::MessageKind::Error,
                              platform::DefaultCaption(platform::MessageKind::Error), text,
                              platform::MessageButtons::Ok);
}

void TmainForm::StartVarifocal() {
    for (QAction* item : {mnuEdit->menuAction(), mnuOptions->menuAction(), mnuRescaletopgraph,
                          mnuRescalemiddlegraph}) {
        item->setEnabled(true);
    }
    const double pMin = p2->MinValue();
    const double pMax = p2->MaxValue() + 150.0;
    const double r = Bench.RequiredImagePos;
    // Moving lens 2 onto the grid can leave no real final image; then the magnification
    // range starts from 0.
    const double m = Bench.HasFinalImage() ? Bench.Images[Bench.FinalImage].Magnification : 0.0;
    SetUpGraph(1, pMin, pMax, -1.0, platform::RoundToInt(static_cast<long double>(m)));
    SetUpGraph(2, pMin, pMax, RoundedLimit(500, 0.7, r), RoundedLimit(500, 1.25, r));
    Image3->show();
    Image4->show();
}

void TmainForm::StartZoom() {
    // If putting lens 2 on the grid ran a search whose dialog entered the page afresh, the
    // experiment is over: Start ends as after a failed search, without searching again.
    if (!Running || !SolveLens3()) {
        // Retry: the Start button again, only lens 2 and the bench usable.
        Panel9->show();
        p1->setEnabled(false);
        p2->setEnabled(true);
        for (QWidget* control : std::initializer_list<QWidget*>{p3, f1, f2, f3, cB1, cB2, cB3}) {
            control->setEnabled(false);
        }
        Image1->setEnabled(true);
        return;
    }
    DrawScale(true);
    for (QAction* item : {mnuEdit->menuAction(), mnuOptions->menuAction(), mnuRescaletopgraph,
                          mnuRescalemiddlegraph, mnuRescalebottomgraph}) {
        item->setEnabled(true);
    }
    const double pMin = p2->MinValue();
    const double pMax = p2->MaxValue() + 150.0;
    const double r = Bench.RequiredImagePos;
    const double p3Value = p3->Value();
    SetUpGraph(1, pMin, pMax, -1.0, 1.0);
    SetUpGraph(2, pMin, pMax, RoundedLimit(10, 0.75, r), RoundedLimit(10, 1.5, r));
    SetUpGraph(3, pMin, pMax, RoundedLimit(50, 0.75, p3Value), RoundedLimit(50, 1.5, p3Value));
    Image3->show();
    Image4->show();
    Image5->show();
    RepaintNow();
}

void TmainForm::SetUpGraph(int n, double xMin, double xMax, double yMin, double yMax) {
    const GraphInfo& info = Graph(n);
    if (yMax == yMin) {
        yMax = yMin + 1;
    }
    info.graph->Init(xMin, xMax, yMin, yMax, info.image, 35, 35, 35, 35);
    // Points already in the table (Start's move onto the grid may have recorded one) are
    // shown from the beginning.
    ReplotGraph(n);
}

void TmainForm::RecordStep() {
    if (Mode == 2) {
        if (Bench.HasFinalImage() && Running) {
            RecordPoint(false);
        }
    } else if (Mode == 3) {
        if (Bench.HasFinalImage() && !Bench.Solving && Running && SolveLens3()) {
            RecordPoint(true);
        }
    }
}

void TmainForm::RecordPoint(bool withLens3) {
    const int64_t k = (static_cast<int64_t>(p2->Value()) - p2->MinValue()) / 25 + 1;
    if (k < 1 || k > DataSize) {
        return; // off the grid the table was laid out for: nothing to store or plot
    }
    const optics::TImageState& image = Bench.Images[Bench.FinalImage];
    TDataPoint point;
    point.P2 = p2->Value();
    point.M = image.Magnification;
    point.PI = image.Position;
    point.P3 = withLens3 ? p3->Value() : Data[static_cast<int>(k)].P3;
    point.Recorded = true;
    TDataPoint& entry = Data[static_cast<int>(k)];
    // A point recorded again where the search left lens 3 a little elsewhere replaces the
    // old one on the graphs too, so that they always show exactly the table.
    const bool replaces = entry.Recorded && (entry.P2 != point.P2 || entry.M != point.M ||
                                             entry.PI != point.PI || entry.P3 != point.P3);
    entry = point;
    for (int n = 1; n <= (withLens3 ? 3 : 2); ++n) {
        if (replaces) {
            ReplotGraph(n);
        } else {
            const GraphInfo& info = Graph(n);
            info.graph->PlotPoint(point.P2, point.*info.value, info.colour);
        }
    }
}

void TmainForm::ClearData() {
    for (int k = 1; k <= DataSize; ++k) {
        Data[k].Recorded = false;
    }
}

bool TmainForm::SolveLens3() {
    return optics::SolveLens3(Bench, *this);
}

int32_t TmainForm::P3Value() const {
    return p3->Value();
}

int32_t TmainForm::P3Min() const {
    return p3->MinValue();
}

int32_t TmainForm::P3Max() const {
    return p3->MaxValue();
}

void TmainForm::WriteP3(int32_t value) {
    p3->SetValue(value);
}

void TmainForm::Repaint() {
    RepaintNow();
}

bool TmainForm::AskYesNo(const std::string& text) {
    return platform::Modal().Message(this, platform::MessageKind::Warning,
                                     platform::DefaultCaption(platform::MessageKind::Warning),
                                     QString::fromStdString(text),
                                     platform::MessageButtons::YesNo) == platform::MessageResult::Yes;
}

bool TmainForm::AskYesCancel(const std::string& text) {
    return platform::Modal().Message(this, platform::MessageKind::Warning,
                                     platform::DefaultCaption(platform::MessageKind::Warning),
                                     QString::fromStdString(text),
                                     platform::MessageButtons::YesCancel) ==
           platform::MessageResult::Yes;
}

void TmainForm::ReenterZoomPage() {
    TabbedNotebook1->SetPageIndex(3);
    bool allow = true;
    TabbedNotebook1Change(this, 3, allow);
}
