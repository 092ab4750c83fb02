// The help's figures of the bench, each the bench as the program shows it with labels over it
// in the help's words: its parts named, the worked example's images, and Exercise 6's
// virtual object.
#pragma once

#include "figurewords.h"

#include <QImage>

// The start values with the lens glyphs, the rays, the image arrows and the status line named.
QImage DrawBenchParts(const FigureWords& words, double ratio);
// The start values with the real image of lens 1, the virtual image of lens 2 (which the
// program does not draw: drawn here in grey, with the rays leaving lens 2 traced back to it)
// and the final image, each labelled with its position.
QImage DrawWorkedExample(const FigureWords& words, double ratio);
// The start values with lens 2 at 700 mm: lens 2 stands in the light converging towards lens
// 1's image, its virtual object (drawn here in grey, with the rays continued to it), and forms
// a real image; the final image labelled too.
QImage DrawVirtualObject(const FigureWords& words, double ratio);
