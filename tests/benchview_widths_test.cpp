// The bench view at the widths a narrow window gives it (lab::layout::BenchWidthIn, from its
// minimum to the bench panel's width): the millimetres map onto any width, the scale's
// numbers stand apart, and the bench's labels stay inside the picture.
#include "lab/layout.h"
#include "numbers/numbers.h"
#include "pictures/benchview.h"
#include "platform/imagecontrol.h"

#include "figurescenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pictures::BenchView;

constexpr QRgb White = 0xffffffffu;

// Whether a column of `picture` has ink between rows `top` and `bottom` (inclusive).
bool Inked(const QImage& picture, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y)
        if (picture.pixel(x, y) != White)
            return true;
    return false;
}

TEST(BenchViewWidths, TheScaleAndTheBenchAtEveryWidthANarrowWindowGives) {
    const int widths[] = {lab::layout::MinBenchWidth, 300, 334, 360, 408, 500, 600, 679, 689};
    for (const int width : widths) {
        SCOPED_TRACE(width);
        platform::ImageControl image(nullptr, width, 237), strip(nullptr, width, 45);
        BenchView view(&image.Canvas(), &strip.Canvas(), EnglishBenchTexts());
        view.NewPictures();
        view.DrawBench();
        const QImage& s = strip.Picture();

        // The ticks under 0 .. 2500 mm at their columns; millimetres and columns map back.
        std::vector<int> ticks, expected;
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, 0) != White)
                ticks.push_back(x);
        for (int mm = 0; mm <= 3000; mm += 500)
            if (view.BenchX(mm) < width)
                expected.push_back(view.BenchX(mm));
        EXPECT_EQ(ticks, expected);
        EXPECT_EQ(view.BenchX(0), 20);
        EXPECT_EQ(view.BenchX(3000), width);
        const long double perColumn = 3000.0L / (width - 20);
        for (int mm = 0; mm <= 3000; mm += 125)
            EXPECT_LE(std::abs(view.BenchMM(view.BenchX(mm)) - mm), perColumn / 2 + 1) << mm;

        // Each number, 11 pixels high and centred on its tick, ends at least three columns
        // before the next begins, and the ink between two ticks has a gap.
        platform::Canvas& canvas = strip.Canvas();
        canvas.SetFont(draw::SerifFace, 11);
        for (int k = 0; k < 5; ++k) {
            const std::string here = std::to_string(500 * k), next = std::to_string(500 * (k + 1));
            const int right = view.BenchX(500 * k) - numbers::RoundToInt(canvas.TextWidth(here) / 2.0L) +
                              canvas.TextWidth(here);
            const int left = view.BenchX(500 * (k + 1)) - numbers::RoundToInt(canvas.TextWidth(next) / 2.0L);
            EXPECT_LE(right + 3, left) << here << " and " << next;
            bool gap = false;
            for (int x = view.BenchX(500 * k); x < view.BenchX(500 * (k + 1)) && !gap; ++x)
                gap = !Inked(s, x, 13, 28);
            EXPECT_TRUE(gap) << here << " touches " << next;
        }

        // The axis's label and the object's stay inside the picture.
        image.Canvas().SetFont(draw::SerifFace, 13);
        const int axisLeft = width - numbers::RoundToInt(1.25L * image.Canvas().TextWidth("Optic axis"));
        EXPECT_GT(axisLeft, 5 + image.Canvas().TextWidth("Object"));
        bool labelled = false; // the label's ink above the axis, where it begins
        for (int x = axisLeft; x < axisLeft + 10 && !labelled; ++x)
            labelled = Inked(image.Picture(), x, 100, 114);
        EXPECT_TRUE(labelled);
    }
}

} // namespace
