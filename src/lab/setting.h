// One whole number the user sets with a spin edit (a focal length or a lens position): its
// text, its limits and its step, and the rules by which stepping, typing, writing and leaving
// the edit change it. The desktop's spin edits show a Setting; they hold no number of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lab {


class Setting {
public:
    // Strict limits always hold: a range shrunk to one value pins the setting there, and a
    // range with no value at all refuses every write. Lens positions have them; focal
    // lengths do not, so that a typed value may stand outside the range until it settles.
    Setting(int32_t value, int32_t min, int32_t max, int32_t step, bool strict);

    // The text as a whole number, or the minimum when it is not one (empty, "-" alone, a
    // decimal point, out of the 32-bit range).
    int32_t Value() const;
    const std::string& Text() const { return text_; }
    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    int32_t Step() const { return step_; }
    bool Strict() const { return strict_; }

    // Limits and step are plain settings: changing them moves no value.
    void SetMin(int32_t min) { min_ = min; }
    void SetMax(int32_t max) { max_ = max; }
    void SetStep(int32_t step) { step_ = step; }

    // The value a write of `value` leaves: clamped into the limits, except that equal limits
    // clamp nothing unless they are strict, and limits with no value between them leave a
    // strict setting where it is and a loose one as written.
    int32_t Clamped(int32_t value) const;
    // A write of `value`, clamped; true when the text changed.
    bool Write(int32_t value);
    // `steps` presses of Up (positive) or Down (negative); a step never goes against its
    // direction (Up on a value above a shrunken maximum leaves it). True when it moved.
    bool StepBy(int steps);
    // The text as typed, taken as it reads and not clamped; true when it changed.
    bool Type(std::string_view text);
    // As leaving the edit does: a value beyond the limits is brought inside, and text that is
    // not the number it reads as ("12.5", "-", nothing) becomes that number. True on a change.
    bool Settle();

private:
    std::string text_;
    int32_t min_;
    int32_t max_;
    int32_t step_;
    bool strict_;
};

} // namespace lab
