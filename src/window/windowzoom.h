// The presentation zoom: the whole window, widgets, fonts and pictures, at 100 % to 300 % in
// the steps of lab::layout::ZoomSteps, or at any zoom between (the zoom that fits a screen).
// The window is laid out at fixed places at 100 %; the zoom remembers each widget's place
// and font there and puts them back at the zoom's multiple. Pictures keep their drawing
// size and are shown at the zoom, drawn afresh at the zoom times the screen's pixel ratio.
#pragma once

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class WindowZoom {
public:
    // Remembers the places and fonts of `root`'s widgets as they are now, at 100 %. Widgets of
    // `root` are placed by the zoom; widgets of the containers it finds inside (panels and
    // notebook pages) too; the insides of composite widgets (a spin box's edit, a tab bar's
    // buttons) follow their own layout.
    void Track(QWidget* root);
    // Also the font of a widget whose place is not the zoom's (a menu, a tab bar).
    void TrackFont(QWidget* widget);

    double Zoom() const { return zoom_; }
    // Places every tracked widget and scales every tracked font for `zoom`.
    void Apply(double zoom);

    // Moves `widget` to `place` (at 100 %) now and at every later zoom.
    void MoveTo(QWidget* widget, QPoint place);

    // The next step up or down from the present zoom (a step or a zoom between two), or the
    // present one at either end.
    double StepUp() const;
    double StepDown() const;
    // The largest step at which `size` (at 100 %) fits into `room`.
    static double LargestFitting(QSize size, QSize room);

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect place;
        bool fixedSize;
        bool sizeOnly; // a window: its size is the zoom's, its place the desktop's
        // A one-line label whose text fits its place at 100 %: at another zoom it widens when
        // its scaled font's text needs more than the scaled place (fonts do not scale
        // exactly), so that no heading loses its last letter.
        bool keepsText;
    };
    struct Lettered {
        QPointer<QWidget> widget;
        QFont font;
    };
    void Collect(QWidget* container);
    void Remember(QWidget* widget);

    std::vector<Placed> placed_;
    std::vector<Lettered> fonts_;
    double zoom_ = 1;
};
