// The bench picture and the status line as a view of the activity: the lens glyphs, rays and
// image arrows it shows (each erased by drawing it again, so the picture changes piece by
// piece), the required image position, the status line in the user's language, and the mouse
// on the bench turned into the activity's dragging operations.
#pragma once

#include "optics/bench.h"
#include "pictures/benchpicture.h"

#include <QObject>

#include <array>
#include <cstdint>

class ActivityDriver;
class QLabel;
namespace platform {
class ImageControl;
}
namespace lab {
class Activity;
}

class BenchController : public QObject {
    Q_OBJECT
public:
    BenchController(ActivityDriver& driver, platform::ImageControl* bench,
                    platform::ImageControl* scale, QLabel* status, QObject* parent = nullptr);

    // New pictures with the bench and its scale and nothing else on them, figures from now on
    // drawn in the not-xor pen (page entry, and a zoom or a change of screen).
    void FreshBench();
    // Brings the picture up to the activity's state: the glyphs, rays and arrows that changed
    // are erased and drawn anew, the required position marked once the zoom experiment is set
    // up; and the status line.
    void Show(const lab::Activity& activity);

    // Dragging a lens along the bench picture; x in the picture's pixels.
    void MouseDown(int x);
    void MouseMove(int x);
    void MouseUp();
    // The lens a drag holds, 0 for none.
    int DraggedLens() const;

    const pictures::BenchView& View() const { return picture_.View(); }
    pictures::BenchView& View() { return picture_.View(); }

private:
    void ShowStatus(const optics::BenchState& bench);

    ActivityDriver& driver_;
    QLabel* status_;
    pictures::BenchPicture picture_;
    // The final image the status line words (Exists false: none).
    bool statusShown_ = false;
    optics::ImageState statusImage_;
};
