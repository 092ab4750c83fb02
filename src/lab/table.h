// The experiments' recorded table: one entry per 25 mm grid position of lens 2, and its text
// for the clipboard.
#pragma once

#include "lab/rules.h"

#include <array>
#include <cstdint>
#include <string>

namespace lab {

// One recorded sample, stored at the entry of lens 2's grid position.
struct DataPoint {
    double P2 = 0; // position of lens 2, mm
    double M = 0;  // magnification of the final image
    double PI = 0; // position of the final image, mm
    double P3 = 0; // position of lens 3, mm (zoom experiment only)
    bool Recorded = false;
    bool operator==(const DataPoint&) const = default;
};

// Entry k (1 to 80) is at index k - 1.
using Table = std::array<DataPoint, DataSize>;

// The entry (1 to 80) of lens 2 at `p2` when its lowest grid position is `p2Min`: one entry
// per 25 mm from there on. 0 when that lies outside the table.
int TableEntry(int32_t p2, int32_t p2Min);

// The clipboard text of a table: a line per recorded point with P2, M, PI and, with lens 3,
// P3, tab-separated to four significant digits with `separator`, CR LF after each line.
std::string DataTableText(const Table& table, bool withLens3, char separator);

// The names of the columns, in the user's language: lens 2's position, the magnification, the
// image's position and lens 3's position (TextName::DataColumnLens2 to DataColumnLens3).
using DataColumns = std::array<std::string, 4>;

// The table as a file to download: a row naming its columns (lens 3's with lens 3 only), then
// the clipboard text's rows. A tab or a line break in a name becomes a space, so the row
// keeps its columns.
std::string DataFileText(const Table& table, bool withLens3, char separator, const DataColumns& names);

} // namespace lab
