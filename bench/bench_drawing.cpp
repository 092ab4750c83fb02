// Drawing the bench: one drag step (erase and redraw one lens glyph, the three rays and
// the image arrows) against building the whole scene from a blank bitmap, at drawing ratio 1
// and 2 (a 200 % screen), and the same step done with one QPainter per figure. After the runs
// it prints a table of the medians: step and fresh scene at both ratios, how many times
// cheaper the step is, what the step costs at ratio 2 against ratio 1, and the time per pixel
// the step writes.
#include "lab/texts.h"
#include "pictures/benchview.h"
#include "pictures/colours.h"
#include "platform/fonts.h"
#include "platform/imagecontrol.h"

#include <QApplication>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The start scene on the ray-tracing page: lenses f 200, 450, 200 at 400, 900, 1200, on
// pictures of `ratio` device pixels per drawing unit.
struct Scene {
    explicit Scene(double ratio = 1)
        : bench(nullptr, 679, 237), strip(nullptr, 679, 45),
          view(&bench.Canvas(), &strip.Canvas(),
               {lab::English(lab::TextName::OpticAxis), lab::English(lab::TextName::Object),
                lab::English(lab::TextName::ScaleUnit),
                lab::English(lab::TextName::RequiredImagePosition)}) {
        bench.SetScreenRatio(ratio);
        strip.SetScreenRatio(ratio);
        const int32_t focal[] = {200, 450, 200};
        const int32_t position[] = {400, 900, 1200};
        for (int n = 1; n <= 3; ++n) {
            state.lenses[n].inUse = true;
            state.lenses[n].focal = focal[n - 1];
            state.lenses[n].position = position[n - 1];
        }
        state.lens3Position = 1200;
    }

    // Page entry: fresh pictures, not-xor pen, bench, the three glyphs and the rays.
    void DrawFresh() {
        view.NewPictures();
        state.ResetRays();
        view.DrawBench();
        for (int n = 1; n <= 3; ++n)
            ShowLens(n);
        Trace();
    }

    void ShowLens(int n) {
        const optics::LensState& lens = state.lenses[n];
        view.ShowLens(n, lens.position, lens.focal, lens.inUse);
    }

    // Lens 2 moves to `p2`: its old glyph off, the new one on, and the rays retraced.
    void MoveLens2(int32_t p2) {
        state.lenses[2].position = p2;
        ShowLens(2);
        Trace();
    }

    void Trace() {
        state.TraceRays(state.lenses[1].position, state.lenses[2].position,
                        state.lenses[3].position);
        view.ShowTrace(state.rays, state.images);
    }

    platform::ImageControl bench;
    platform::ImageControl strip;
    pictures::BenchView view;
    optics::BenchState state;
};

// Counts the pixels `draw` changes on the bench picture into `pixels`.
template <class Draw> void Count(Scene& scene, long* pixels, Draw&& draw) {
    const QImage before = scene.bench.Picture().copy();
    draw();
    const QImage& after = scene.bench.Picture();
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < after.width(); ++x)
            *pixels += a[x] != b[x];
    }
}

// The figures of a trace, each counted.
void CountTrace(Scene& scene, long* pixels, const optics::BenchState& traced) {
    Count(scene, pixels, [&] { scene.view.DrawRays(traced.rays); });
    for (int k = 1; k <= 3; ++k) {
        const optics::ImageState& image = traced.images[k];
        if (image.exists)
            Count(scene, pixels,
                  [&] { scene.view.DrawArrow(image.solid, image.position, image.magnification); });
    }
}

// The pixels one drag step writes, figure by figure as the step draws them (the old glyph,
// the new glyph, the old trace, the new trace): each figure changes every pixel it writes
// (the pens are not white), so the pictures before and after each figure tell. Rays that
// cross share a few pixels, which this counts as unchanged.
long StepPixels(double ratio) {
    Scene scene(ratio);
    scene.DrawFresh();
    long pixels = 0;
    const optics::BenchState before = scene.state;
    scene.bench.Canvas().SetPenColor(pictures::LensColours[1]);
    Count(scene, &pixels, [&] { scene.view.DrawLens(900, 450, 1, draw::PenStyle::Solid); });
    Count(scene, &pixels, [&] { scene.view.DrawLens(925, 450, 1, draw::PenStyle::Solid); });
    CountTrace(scene, &pixels, before);
    scene.state.TraceRays(400, 925, 1200);
    CountTrace(scene, &pixels, scene.state);
    return pixels;
}

double Ratio(const benchmark::State& run) {
    return double(run.range(0));
}

void BM_DragStep(benchmark::State& run) {
    Scene scene(Ratio(run));
    scene.DrawFresh();
    int32_t p2 = 900;
    for (auto _ : run) {
        p2 = p2 == 900 ? 925 : 900;
        scene.MoveLens2(p2);
        benchmark::DoNotOptimize(scene.bench.Picture().constBits());
    }
    run.counters["pixels"] = double(StepPixels(Ratio(run)));
}
BENCHMARK(BM_DragStep)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_FreshScene(benchmark::State& run) {
    Scene scene(Ratio(run));
    for (auto _ : run) {
        scene.DrawFresh();
        benchmark::DoNotOptimize(scene.bench.Picture().constBits());
    }
}
BENCHMARK(BM_FreshScene)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same figures, each through its own QPainter in the not-xor raster operation; the
// trace shown is erased by drawing it again, as the bench view does.
class PainterScene {
public:
    explicit PainterScene(Scene* scene) : scene_(scene) {}

    void DrawRays(const optics::OneBased<optics::Ray, 3>& rays) {
        QPainter p(Image());
        Prepare(p, qRgb(0, 0, 0), Qt::SolidLine);
        for (int i = 1; i <= 3; ++i) {
            QPolygon line(5);
            for (int k = 1; k <= 5; ++k)
                line.setPoint(k - 1, View().BenchX(rays[i][k].x), View().BenchY(rays[i][k].y));
            p.drawPolyline(line);
        }
    }

    void DrawArrow(bool solid, double position, double magnification) {
        const double h = 25.0L * magnification;
        const double d = (h * 8.0L) / 10;
        const long double x = position;
        const QPoint tip(View().BenchX(x), View().BenchY(h));
        QPainter p(Image());
        Prepare(p, qRgb(0, 128, 0), solid ? Qt::SolidLine : Qt::DotLine);
        const QPoint shaft[] = {
            {tip.x(), View().BenchY(0)}, tip, {View().BenchX(x - d), View().BenchY(d)}};
        p.drawPolyline(shaft, 3);
        p.drawLine(tip, QPoint(View().BenchX(x + d), View().BenchY(d)));
    }

    // A converging glyph: the whole ellipse in its box.
    void DrawGlyph(int n) {
        const optics::LensState& lens = scene_->state.lenses[n];
        const double w = 200 / std::sqrt(static_cast<long double>(lens.focal)) + 15;
        const int left = View().BenchX(lens.position - w);
        const int right = View().BenchX(lens.position + w);
        QPainter p(Image());
        Prepare(p, pictures::LensColours[n - 1], Qt::SolidLine);
        p.drawArc(QRect(left, 2, right - left, 237 - 4), 0, 5760);
    }

    void MoveLens2(int32_t p2) {
        DrawGlyph(2);
        scene_->state.lenses[2].position = p2;
        DrawGlyph(2);
        DrawTrace(shown_); // erases it
        optics::BenchState& state = scene_->state;
        state.TraceRays(state.lenses[1].position, state.lenses[2].position,
                        state.lenses[3].position);
        shown_ = state;
        DrawTrace(shown_);
    }

    // Starts from the trace the scene shows.
    void Adopt() { shown_ = scene_->state; }

private:
    void DrawTrace(const optics::BenchState& traced) {
        DrawRays(traced.rays);
        for (int k = 1; k <= 3; ++k)
            if (traced.images[k].exists)
                DrawArrow(traced.images[k].solid, traced.images[k].position,
                          traced.images[k].magnification);
    }

    QImage* Image() { return const_cast<QImage*>(&scene_->bench.Picture()); }
    const pictures::BenchView& View() const { return scene_->view; }

    static void Prepare(QPainter& p, QRgb colour, Qt::PenStyle style) {
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        QPen pen{QColor(colour)};
        pen.setCosmetic(true);
        pen.setWidth(1);
        pen.setCapStyle(Qt::FlatCap);
        pen.setStyle(style);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    }

    Scene* scene_;
    optics::BenchState shown_;
};

void BM_DragStepQPainter(benchmark::State& run) {
    Scene scene;
    PainterScene painter(&scene);
    scene.DrawFresh();
    painter.Adopt();
    int32_t p2 = 900;
    for (auto _ : run) {
        p2 = p2 == 900 ? 925 : 900;
        painter.MoveLens2(p2);
        benchmark::DoNotOptimize(scene.bench.Picture().constBits());
    }
}
BENCHMARK(BM_DragStepQPainter)->Unit(benchmark::kMicrosecond);

// Shows the results as usual and keeps each benchmark's median (or its single time), wall
// clock and CPU, and its pixel count, so that the table can be printed at the end.
class TableReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0;
        double cpu = 0;
        double pixels = 0;
        bool Known() const { return real > 0 && cpu > 0; }
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            Times t{r.GetAdjustedRealTime(), r.GetAdjustedCPUTime(), 0};
            if (auto c = r.counters.find("pixels"); c != r.counters.end())
                t.pixels = c->second.value;
            if (r.aggregate_name == "median")
                medians_[r.run_name.str()] = t;
            else if (r.aggregate_name.empty())
                single_[r.run_name.str()] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    Times Time(const std::string& name) const {
        if (auto m = medians_.find(name); m != medians_.end())
            return m->second;
        if (auto s = single_.find(name); s != single_.end())
            return s->second;
        return {};
    }

private:
    std::map<std::string, Times> medians_;
    std::map<std::string, Times> single_;
};

// A quotient of two wall-clock times (CPU times in brackets), or "-" when either is missing.
std::string Quotient(TableReporter::Times num, TableReporter::Times den) {
    if (!num.Known() || !den.Known())
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f (%.1f)", num.real / den.real, num.cpu / den.cpu);
    return text;
}

std::string Micro(TableReporter::Times t) {
    if (!t.Known())
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f us (%.2f)", t.real, t.cpu);
    return text;
}

void PrintTable(const TableReporter& reporter) {
    const TableReporter::Times step[] = {reporter.Time("BM_DragStep/ratio:1"),
                                         reporter.Time("BM_DragStep/ratio:2")};
    const TableReporter::Times fresh[] = {reporter.Time("BM_FreshScene/ratio:1"),
                                          reporter.Time("BM_FreshScene/ratio:2")};
    auto row = [](const char* what, const std::string& one, const std::string& two) {
        std::printf("%-28s %-20s %s\n", what, one.c_str(), two.c_str());
    };
    auto perPixel = [](TableReporter::Times t) -> std::string {
        if (!t.Known() || t.pixels <= 0)
            return "-";
        char text[64];
        std::snprintf(text, sizeof text, "%.0f, %.2f ns each", t.pixels, t.real * 1000 / t.pixels);
        return text;
    };
    std::printf("\nMedians, wall clock (CPU in brackets)\n");
    row("", "ratio 1", "ratio 2");
    row("drag step", Micro(step[0]), Micro(step[1]));
    row("fresh scene", Micro(fresh[0]), Micro(fresh[1]));
    row("fresh scene / drag step", Quotient(fresh[0], step[0]), Quotient(fresh[1], step[1]));
    row("pixels a step writes", perPixel(step[0]), perPixel(step[1]));
    std::printf("drag step at ratio 2 / ratio 1: %s\n", Quotient(step[1], step[0]).c_str());
    std::printf("QPainter drag step / drag step: %s\n",
                Quotient(reporter.Time("BM_DragStepQPainter"), step[0]).c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::InstallFonts();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintTable(reporter);
    return 0;
}
