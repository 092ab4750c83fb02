/*
 * Finds the table entry for a position of lens 2 and writes the recorded points as tab-separated
 * text, which the file form puts under a row of column names.
 */
#include "lab/table.h"

#include "numbers/numbers.h"

namespace lab {

int TableEntry(int32_t p2, int32_t p2Min) {
    // With p2Min 350, position 400 gives 50 / 25 + 1 = entry 3. The 64-bit subtraction cannot
    // overflow.
    const int64_t k = (static_cast<int64_t>(p2) - p2Min) / GridStep + 1;
    return k < 1 || k > DataSize ? 0 : static_cast<int>(k);
}

std::string DataTableText(const Table& table, bool withLens3, char separator) {
    std::string text;
    for (const DataPoint& point : table) {
        if (!point.Recorded)
            continue;
        text += numbers::FormatGeneral4(point.P2, separator) + '\t' +
                numbers::FormatGeneral4(point.M, separator) + '\t' +
                numbers::FormatGeneral4(point.PI, separator);
        if (withLens3)
            text += '\t' + numbers::FormatGeneral4(point.P3, separator);
        text += "\r\n";
    }
    return text;
}

std::string DataFileText(const Table& table, bool withLens3, char separator, const DataColumns& names) {
    std::string header;
    // Without lens 3 the last name is dropped, leaving three names over three columns.
    for (std::size_t n = 0; n < names.size() - (withLens3 ? 0 : 1); ++n) {
        if (n > 0)
            header += '\t';
        for (const char c : names[n])
            header += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
    return header + "\r\n" + DataTableText(table, withLens3, separator);
}

} // namespace lab
