// The optics model driven the way the main window drives it, for tests without a window:
// the position controls with their limits, the tracer, Start and the recording (and, on the
// zoom page, the search) after every move of lens 2.
#pragma once

#include "optics/bench.h"
#include "optics/solve.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Focal lengths and positions of lenses 1 to 3, and which of them are in the system.
struct Lenses {
    std::array<int32_t, 3> focal;
    std::array<int32_t, 3> position;
    std::array<bool, 3> in{true, true, true};

    // The same lenses with lens n changed.
    Lenses With(int n, int32_t newFocal, int32_t newPosition, bool inUse = true) const;
};

// A recorded point.
struct RecordedPoint {
    double p2, m, pi, p3;
    // The columns Copy data writes: P2, M, PI and, on the zoom page, P3.
    std::vector<std::string> Columns(bool zoom) const;
};

// Lens 2 stays between lens 1 + 75 and lens 3 - 75 (on the 25 mm grid once started; on the
// zoom page its top limit follows lens 3), lens 3 between lens 2 + 75 and 2000. Every warning
// of the search is answered Yes, which keeps the lens system.
class BenchSession final : public optics::SolveHost {
public:
    explicit BenchSession(const Lenses& lenses);

    // Start on the varifocal (zoom = false) or zoom page; false when the zoom search at Start
    // failed. Lens 2 must already stand on the 25 mm grid.
    bool Start(bool zoom);
    // One press of Up (+1) or Down (-1) on lens 2's position; false when lens 2 did not move.
    bool Step(int direction);
    // Presses one key until lens 2 stops; the number of moves.
    int StepUntilStopped(int direction);
    // Lens 3 at a fractional position, as only the zoom search puts it, and a retrace.
    void PlaceLens3(double x);

    const optics::BenchState& Bench() const { return bench_; }
    const optics::TImageState& Final() const { return bench_.Images[bench_.FinalImage]; }
    const std::string& Status() const { return status_; }
    int32_t P2() const { return p_[1]; }
    const std::map<int32_t, RecordedPoint>& Points() const { return points_; }
    int Warnings() const { return warnings_; }

    // Where rays 1 and 3 leaving lens n cross, in front of it (a virtual image) or behind it
    // (a real one), and the magnification there.
    std::pair<double, double> ImageAfter(int n) const;

    int32_t P3Value() const override { return p_[2]; }
    int32_t P3Min() const override { return p3Min_; }
    int32_t P3Max() const override { return p3Max_; }
    void WriteP3(int32_t value) override;
    void Repaint() override {}
    bool AskYesNo(const std::string& text) override;
    bool AskYesCancel(const std::string&) override { return true; }
    void ReenterZoomPage() override;

private:
    void Trace() {
        bench_.TraceRays(p_[0], p_[1], p_[2]);
        status_ = optics::StatusText(bench_);
    }

    optics::BenchState bench_;
    std::array<int32_t, 3> p_;
    int32_t p2Min_, p2Max_, p3Min_, p3Max_ = 2000;
    bool zoom_ = false, running_ = false;
    int warnings_ = 0;
    std::string status_;
    std::map<int32_t, RecordedPoint> points_;
};

// The status line of a bench with these lenses.
std::string StatusOf(const Lenses& lenses);

// Lens 3's position, near `near`, that puts the final image exactly at `required`.
double ExactLens3(const Lenses& lenses, double required, double near);
