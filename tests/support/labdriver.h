// Helpers for the tests that drive the activity without a window: lens settings written in an
// order their limits allow, the search run to its end with scripted answers, and a snapshot of
// everything the activity holds.
#pragma once

#include "lab/activity.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Focal lengths and positions of the three lenses, mm.
struct LabLenses {
    int32_t f1, f2, f3, p1, p2, p3;
};
inline constexpr LabLenses kStartLenses{200, 450, 200, 400, 900, 1200};

// Writes every lens setting, the positions in an order their limits allow.
void SetLenses(lab::Activity& activity, const LabLenses& lenses);
// A fresh activity on `page` with `lenses` set.
lab::Activity OnPage(lab::Page page, const LabLenses& lenses = kStartLenses);
// Runs searches to their end and answers questions from `answers` (then Yes, or Ok), until
// the activity is at rest; the questions asked, in order.
std::vector<lab::Text> Settle(lab::Activity& activity, std::deque<lab::Reply> answers = {});

// Everything the activity holds that a front end shows.
struct LabSnapshot {
    lab::Page page;
    lab::Phase phase;
    std::array<std::string, 6> texts;    // f1, p1, f2, p2, f3, p3
    std::array<int32_t, 18> limits;      // min, max, step of each
    std::array<bool, 3> in, positionEnabled;
    lab::Availability available;
    lab::Table table;
    std::array<lab::GraphRange, 3> ranges;
    std::array<int, 3> rangeSettings;
    double required, lens3;
    int finalImage;
    bool requiredShown;
    int dragged;
    bool operator==(const LabSnapshot&) const = default;
};
LabSnapshot Snap(const lab::Activity& activity);
// What differs between two snapshots, for failure messages.
std::string Differences(const LabSnapshot& a, const LabSnapshot& b);

// 75 <= p1, p1 + 75 <= p2, p2 + 75 <= p3 <= 2000, and lens 3 exactly at its position.
bool OnTheBench(const lab::Activity& activity);
// The entries of the table that hold a point.
std::vector<int> Recorded(const lab::Activity& activity);

namespace lab {
// Pages by their number, phases and texts by name, in failure messages.
std::ostream& operator<<(std::ostream& out, Page page);
std::ostream& operator<<(std::ostream& out, Phase phase);
std::ostream& operator<<(std::ostream& out, Text text);
} // namespace lab
