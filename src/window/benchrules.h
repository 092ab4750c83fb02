// The rules of the bench and of the experiments. Each value has its home here.
#pragma once

#include "pictures/colours.h"

#include <cstdint>

// The window's four pages, in the order of their tabs.
enum class Page { Introduction = 0, RayTracing = 1, Varifocal = 2, Zoom = 3 };

// Lens 1 stands at least this far from the object, and each lens this far from the next.
constexpr int32_t LensSpacing = 75; // mm
// Lens 3 goes no further from the object than this.
constexpr int32_t Lens3FarthestPosition = 2000; // mm
// During an experiment lens 2 moves in steps of this size, on positions that are multiples
// of it, and each step is one entry of the recorded table.
constexpr int32_t GridStep = 25; // mm
constexpr int DataSize = 80;     // entries in the recorded table
// Pixels between each edge of a graph picture and its plot area.
constexpr int32_t GraphMargin = 35;
// The lenses' colours in their controls and on the bench are LensColours (pictures/colours.h).
