// What the help's figures write and draw besides the program's pictures: the bench's texts and
// numbers in the program's language, labels and the dotted leader lines that tie them to what
// they name.
#pragma once

#include "draw/surface.h"
#include "pictures/benchview.h"

#include <string>
#include <string_view>

// The grey of what a figure draws that the program does not: leader lines, the virtual image.
inline constexpr draw::Rgb FigureGrey = draw::MakeRgb(112, 112, 112);

// The texts the bench picture shows in the program's language, as the window gives them.
pictures::BenchView::Texts ProgramBenchTexts();
// A position in millimetres as the help writes it: whole millimetres without decimals,
// otherwise one decimal, with the program's decimal separator ("771.4", "771,4", "800").
std::string Millimetres(double value);
// `pattern` with %1 replaced by `value`.
std::string Filled(std::string_view pattern, std::string_view value);

enum class Align { Left, Centre, Right };
// `text` in the pictures' serif face at 13 pixels, in `colour`, with its top at `y` and its
// left end, middle or right end at `x`; on a white ground unless `clear`. Returns its left end.
int Label(draw::Surface& surface, int x, int y, std::string_view text, draw::Rgb colour,
          Align align = Align::Left, bool clear = false);
// The height of a label.
int LabelHeight(draw::Surface& surface);
// A dotted grey line from (x1, y1) to (x2, y2).
void Leader(draw::Surface& surface, int x1, int y1, int x2, int y2);
