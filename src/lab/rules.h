// The rules of the bench and of the experiments that every front end shares: the pages, how
// far apart the lenses stand, where lens 3's travel ends, lens 2's 25 mm grid, the recorded
// table's size, and the lenses the program starts with. Each value has its home here.
#pragma once

#include <array>
#include <cstdint>

namespace lab {

// The four pages.
enum class Page { Introduction = 0, RayTracing = 1, Varifocal = 2, Zoom = 3 };

// The pages in the order of their tabs, each with the name a web address gives it
// (#raytracing opens the Ray tracing page). A new page is added here and to Page.
struct PageName {
    Page page;
    const char* name;
};
constexpr std::array<PageName, 4> Pages = {{{Page::Introduction, "introduction"},
                                            {Page::RayTracing, "raytracing"},
                                            {Page::Varifocal, "varifocal"},
                                            {Page::Zoom, "zoom"}}};
constexpr int PageCount = int(Pages.size());
// A page's tab, counted from 0, and the page of a tab (the first page for one outside them).
int TabOf(Page page);
Page PageAtTab(int tab);

// The bench holds three lenses, numbered 1 to 3 from the object; an experiment draws three
// graphs, 1 to 3 from the top.
constexpr int LensCount = 3;
constexpr int GraphCount = 3;

// Lens 1 stands at least this far from the object, and each lens this far from the next.
constexpr int32_t LensSpacing = 75; // mm
// Lens 3 goes no further from the object than this.
constexpr int32_t Lens3FarthestPosition = 2000; // mm
// During an experiment lens 2 moves in steps of this size, on positions that are multiples
// of it, and each step is one entry of the recorded table.
constexpr int32_t GridStep = 25; // mm
constexpr int DataSize = 80;     // entries in the recorded table

// A focal length is set between these, in steps of 50 mm; typed values may leave the range
// until the edit is left.
constexpr int32_t FocalMin = -2000;
constexpr int32_t FocalMax = 2000;
constexpr int32_t FocalStep = 50;

// The lenses the program starts with, left to right.
struct LensStart {
    int32_t focal;
    int32_t position;
};
constexpr LensStart StartLenses[LensCount] = {{200, 400}, {450, 900}, {200, 1200}};

// The largest multiple of the grid step not above `value` (lens 2's top limit on the zoom page).
int32_t GridFloor(int32_t value);
// The smallest multiple of the grid step not below `value` (lens 2's lowest grid position).
int32_t GridCeil(int32_t value);
// The multiple of the grid step next to `value` towards zero, as Start moves lens 2.
int32_t GridTrunc(int32_t value);
// The multiple of the grid step nearest `value`, as a drag moves lens 2 during an experiment.
int32_t GridNearest(int32_t value);

} // namespace lab
