// The canvas's pen figures on a bench-sized image (679 x 237) in not-xor mode: a converging
// lens glyph (a whole ellipse 21 pixels wide, 233 tall) drawn and erased, and three rays
// (4-segment polylines across the image) drawn and erased; then the same figures each
// through its own QPainter in the not-xor raster operation. Prints the ratio of the two.
#include "platform/canvas.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 679, kHeight = 237;
const QRect kGlyph(340, 2, 21, 233); // rows 2 to 234, as the bench view draws lenses
const std::vector<QPolygon> kRays = {
    QPolygon({{20, 89}, {170, 40}, {350, 150}, {500, 200}, {679, 60}}),
    QPolygon({{20, 89}, {170, 118}, {350, 118}, {500, 140}, {679, 237}}),
    QPolygon({{20, 89}, {170, 200}, {350, 90}, {500, 30}, {679, 10}}),
};
const QRgb kNavy = qRgb(0, 0, 128);

QImage BenchImage() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void CanvasGlyph(platform::Canvas& canvas) {
    const int x1 = kGlyph.x(), x2 = kGlyph.x() + kGlyph.width();
    canvas.Arc(x1, 2, x2, 235, x1, 2, x1, 2);
}

void CanvasRays(platform::Canvas& canvas) {
    for (const QPolygon& ray : kRays) {
        canvas.MoveTo(ray[0].x(), ray[0].y());
        for (int i = 1; i < ray.size(); ++i)
            canvas.LineTo(ray[i].x(), ray[i].y());
    }
}

platform::Canvas NotXorCanvas(QImage* image, QRgb color) {
    platform::Canvas canvas(image);
    canvas.SetPenMode(platform::PenMode::NotXor);
    canvas.SetPenColor(color);
    return canvas;
}

void BM_CanvasGlyph(benchmark::State& state) {
    QImage image = BenchImage();
    platform::Canvas canvas = NotXorCanvas(&image, kNavy);
    for (auto _ : state) {
        CanvasGlyph(canvas);
        CanvasGlyph(canvas);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CanvasGlyph)->Unit(benchmark::kMicrosecond);

void BM_CanvasRays(benchmark::State& state) {
    QImage image = BenchImage();
    platform::Canvas canvas = NotXorCanvas(&image, qRgb(0, 0, 0));
    for (auto _ : state) {
        CanvasRays(canvas);
        CanvasRays(canvas);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CanvasRays)->Unit(benchmark::kMicrosecond);

void BM_Canvas(benchmark::State& state) {
    QImage image = BenchImage();
    platform::Canvas canvas = NotXorCanvas(&image, kNavy);
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            canvas.SetPenColor(kNavy);
            CanvasGlyph(canvas);
            canvas.SetPenColor(qRgb(0, 0, 0));
            CanvasRays(canvas);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Canvas)->Unit(benchmark::kMicrosecond);

// One QPainter per figure, as a drawing routine without a canvas would do it.
void PainterFigure(QImage& image, QRgb color, const std::function<void(QPainter&)>& draw) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    QPen pen(QColor::fromRgb(color), 0); // width 0: cosmetic
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    draw(painter);
}

void BM_QPainter(benchmark::State& state) {
    QImage image = BenchImage();
    const QRect ellipse = kGlyph.adjusted(0, 0, -1, -1); // QPainter's outline is one wider
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            PainterFigure(image, kNavy, [&](QPainter& p) { p.drawEllipse(ellipse); });
            for (const QPolygon& ray : kRays)
                PainterFigure(image, qRgb(0, 0, 0), [&](QPainter& p) { p.drawPolyline(ray); });
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QPainter)->Unit(benchmark::kMicrosecond);

// Shows the results as usual and keeps each benchmark's median (or its single time).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string name = r.run_name.function_name;
            if (r.aggregate_name == "median" || r.aggregate_name.empty())
                times_[name] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Real and CPU time; zeros when the benchmark did not run.
    std::pair<double, double> Time(const std::string& name) const {
        const auto t = times_.find(name);
        return t == times_.end() ? std::pair<double, double>{} : t->second;
    }

private:
    std::map<std::string, std::pair<double, double>> times_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto canvas = reporter.Time("BM_Canvas"), painter = reporter.Time("BM_QPainter");
    if (canvas.first > 0 && canvas.second > 0 && painter.first > 0)
        std::printf("QPainter / canvas: %.1f in real time, %.1f in CPU time\n",
                    painter.first / canvas.first, painter.second / canvas.second);
    return 0;
}
