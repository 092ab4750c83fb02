// The activity's rules as the window names them, and where the lenses' colours live.
#pragma once

#include "lab/rules.h"
#include "pictures/colours.h"

#include <cstdint>

// The window's four pages, in the order of their tabs.
using Page = lab::Page;
using lab::DataSize;
using lab::GridStep;
using lab::Lens3FarthestPosition;
using lab::LensSpacing;

// The lenses' colours in their controls and on the bench are LensColours (pictures/colours.h).
