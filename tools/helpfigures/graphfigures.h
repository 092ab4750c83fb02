// The help's figures of graphs: the graphs the program draws after the help's two runs, and
// two plotted here on the program's graph plotter from the optics model: the final image's
// position against lens 3's position with the zoom search's band, and the straight line that
// 1/|M| follows against P3 - P2 in the compensated zoom.
#pragma once

#include "figurewords.h"

#include <QImage>

// The top and middle graphs after "Try this" 1 (the varifocal run from the start values),
// in the ranges the help suggests, stacked as the window shows them.
QImage DrawVarifocalGraphs(const FigureWords& words, double ratio);
// The three graphs after "Try this" 2 (the compensated zoom), top graph in the range the help
// suggests.
QImage DrawZoomGraphs(const FigureWords& words, double ratio);
// The final image's position PI against lens 3's position P3, with the other start values,
// for lens 2 at 900 mm (two positions of lens 3 put the image at the required position R),
// 894 mm (the lowest image position is R: one) and 875 mm (none), and the band in which the
// search accepts the image shaded: |PI - R| / PI < 0.5 %.
QImage DrawLens3Positions(const FigureWords& words, double ratio);
// 1/|M| against P3 - P2 for the points "Try this" 2 records, and the line 0.3 + (P3 - P2)/500.
QImage DrawZoomLine(const FigureWords& words, double ratio);
