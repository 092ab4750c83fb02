// The activity's rules as the window names them, and the colours lenses are shown in.
#pragma once

#include "lab/rules.h"

#include <QRgb>

#include <cstdint>

// The window's four pages, in the order of their tabs.
using Page = lab::Page;
using lab::DataSize;
using lab::GridStep;
using lab::Lens3FarthestPosition;
using lab::LensSpacing;

// Pixels between each edge of a graph picture and its plot area.
constexpr int32_t GraphMargin = 35;

// Lens 1, 2 and 3 (index 0 to 2) in their controls and on the bench: red, navy, purple.
constexpr QRgb LensColours[3] = {qRgb(255, 0, 0), qRgb(0, 0, 128), qRgb(128, 0, 128)};
