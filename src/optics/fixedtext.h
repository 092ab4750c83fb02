// Fixed-point text for the status line without going through printf: the same text as
// numbers::FormatFixed, at a small fraction of its cost, for the values a trace reports.
#pragma once

namespace optics {

// Writes `value` with `decimals` (1 to 3) decimals at `out`, exactly as
// numbers::FormatFixed(value, decimals) does, and returns the end of the text (at most 21
// characters). Returns nullptr and writes nothing when |value| lies outside [0.001, 1e15),
// is not finite, or `decimals` is out of range: FormatFixed handles those.
char* WriteFixed(char* out, double value, int decimals);

} // namespace optics
