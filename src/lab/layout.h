// How both front ends lay the activity out, in drawing units (pixels at 100 %): the pictures'
// sizes, the bench's width on each page, the zoom steps, the lens edits and how near a lens a
// press on the bench grabs it. Each number has its home here: the window builds its widgets
// from it and the page reads it through its module.
#pragma once

#include "lab/rules.h"

#include <array>

namespace lab::layout {

// The panel that holds the bench, its scale, the status line and the graphs.
constexpr int BenchPanelWidth = 689;
// The panel's left column: the bench picture and its scale before a page sizes them, the
// status line, the drag hint and the lens controls.
constexpr int BenchColumnWidth = 393;
// The bench picture's height, and the scale strip's below it.
constexpr int BenchHeight = 237;
constexpr int ScaleHeight = 45;
// Each of the three graphs.
constexpr int GraphWidth = 262;
constexpr int GraphHeight = 152;
// On the experiments' pages the bench takes this share of the bench panel, the graphs the
// rest.
constexpr long double ExperimentBenchShare = 0.6L;
// The width of the bench and of its scale strip on `page`: the bench panel less its margins
// on the Ray tracing page, the experiments' share of it on theirs.
int BenchWidth(Page page);

// The presentation zoom's steps: the View menu's Zoom in and Zoom out, the page's zoom.
constexpr std::array<double, 6> ZoomSteps = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};

// The zoom that fits the activity to a window: the activity, `naturalWidth` x
// `naturalHeight` at 100 %, grows until it fills FitShare of the room's width or of its
// height, whichever comes first, never below 100 % (a smaller window scrolls) nor above
// FitZoomLimit (a picture of a few screens' worth of pixels). The zoom is taken down to a
// hundredth, so that a window a pixel larger does not draw everything again. The same rule
// for the window's Fit to window and the page's fit to the browser's window.
constexpr double FitShare = 0.98;
constexpr double FitZoomLimit = 4.0;
double FitZoom(double naturalWidth, double naturalHeight, double roomWidth, double roomHeight);

// On a window narrower than a page's bench, the bench and its scale strip are drawn
// narrower, the millimetres of the bench mapped onto the room there is (at a zoom of 1 the
// texts keep their size), but never narrower than MinBenchWidth, at which the scale's
// numbers still stand apart. The bench's width on `page` in a room `room` drawing units wide.
constexpr int MinBenchWidth = 280;
int BenchWidthIn(Page page, double room);

// A lens's number edit: its width, how many characters fit when typing, and whether it takes
// typing at all (which characters: numbers::TypableInNumber).
struct Edit {
    int width;
    int maxLength;
    bool typing;
};
constexpr Edit FocalEdit{65, 5, true};
constexpr Edit PositionEdit{65, 4, false};

// How many columns either side of a lens glyph a mouse press on the bench grabs the lens.
constexpr int MouseReach = 5;
// How far from a lens glyph a finger (or a pen) on a touch screen picks the lens, in CSS
// pixels of the page as shown, whatever the bench's scale: a fingertip covers about that much
// whether the bench is drawn large or small. The page turns it into drawing columns through
// the bench's CSS pixels per drawing unit.
constexpr int TouchReachCssPixels = 24;

} // namespace lab::layout
