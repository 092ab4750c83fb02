// The bench page's logic between the lens controls, the optics model and the bench picture:
// the change handler that every lens control runs, the lens glyphs, dragging lenses with the
// mouse, and the trace whose rays, image arrows and status line it shows.
#pragma once

#include "optics/bench.h"
#include "pictures/benchview.h"

#include <QObject>

#include <cstdint>
#include <functional>

class LensPanel;
class QLabel;
namespace platform {
class ImageControl;
}

class BenchController : public QObject {
    Q_OBJECT
public:
    BenchController(LensPanel* lenses, platform::ImageControl* bench,
                    platform::ImageControl* scale, QLabel* status, QObject* parent = nullptr);

    // What the controller asks of the window: whether an experiment runs (lens 3's real
    // position then belongs to the zoom search, and the recording step follows each trace),
    // whether lens 2 keeps to its 25 mm grid (the zoom page), and an immediate repaint.
    std::function<bool()> Running;
    std::function<bool()> OnGrid;
    std::function<void()> RepaintNow;
    // Runs after the trace of every change while an experiment runs: the recording step.
    std::function<void()> AfterTrace;

    // The change handler of all nine lens controls, given the control that changed: keeps
    // the boxes consistent with the focal lengths, gives the model the lenses in use, redraws
    // the lens, moves the neighbouring limits and traces the rays.
    void ControlChanged(QObject* control);

    // Removes lens n's glyph and draws it anew from its controls.
    void RedrawLens(int n);
    // All three lenses redrawn, then the full set of position limits.
    void RedrawLensesAndLimits();
    // A fresh bench for the current lens settings: new pictures, the bench, the lenses, the
    // limits and the rays, with figures from now on drawn in the not-xor pen.
    void DrawFreshBench();
    // The same bench drawn again on new pictures (after a zoom or a change of screen): the
    // lenses, rays and arrows as they are, and the required image position if it was marked.
    // The lens settings, their limits and the model's results stay as they are.
    void Redraw();
    // Erases the last rays and image arrows, traces, draws and reports the final image.
    void TraceRays();
    // The scale strip; on the zoom page with the required image position marked.
    void DrawScale(bool zoom);

    // Dragging a lens along the bench picture; x in the picture's pixels.
    void MouseDown(int x);
    void MouseMove(int x);
    void MouseUp();
    int DraggedLens() const { return dragLens_; }

    optics::BenchState& State() { return bench_; }
    const optics::BenchState& State() const { return bench_; }
    const BenchView& View() const { return view_; }
    BenchView& View() { return view_; }

private:
    LensPanel* lenses_;
    QLabel* status_;
    optics::BenchState bench_;
    BenchView view_;
    bool requiredMarked_ = false; // the scale and bench show the required image position
    int dragLens_ = 0; // lens being dragged, 0 for none
    int32_t dragMin_ = 0; // the dragged lens's limits when the drag started
    int32_t dragMax_ = 0;
};
