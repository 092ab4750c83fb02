/*
 * Holds the number as text and parses it on each read, so typed text can stand unclamped until
 * Settle. StepBy and Settle change it through Write, which clamps.
 */
#include "lab/setting.h"

#include "numbers/numbers.h"

namespace lab {

Setting::Setting(int32_t value, int32_t min, int32_t max, int32_t step, bool strict)
    : text_(std::to_string(value)), min_(min), max_(max), step_(step), strict_(strict) {}

int32_t Setting::Value() const {
    int32_t value = 0;
    return numbers::ReadWholeNumber(text_, value) ? value : min_;
}

int32_t Setting::Clamped(int32_t value) const {
    // Equal strict limits pass on to the last line, which pins the value to them.
    if (min_ == max_ && !strict_)
        return value;
    if (min_ > max_)
        return strict_ ? Value() : value;
    return value < min_ ? min_ : value > max_ ? max_ : value;
}

bool Setting::Write(int32_t value) {
    std::string text = std::to_string(Clamped(value));
    if (text == text_)
        return false;
    text_ = std::move(text);
    return true;
}

bool Setting::StepBy(int steps) {
    const int32_t now = Value();
    const int32_t next = Clamped(numbers::ClampWhole(int64_t(now) + int64_t(steps) * step_));
    // With a maximum of 2000 and 3000 typed, Up clamps to 2000 and is refused, while Down also
    // gives 2000 and is taken.
    if ((steps > 0 && next < now) || (steps < 0 && next > now))
        return false;
    return Write(next);
}

bool Setting::Type(std::string_view text) {
    if (text == text_)
        return false;
    text_ = std::string(text);
    return true;
}

bool Setting::Settle() {
    const int32_t value = Value();
    // "12.5" reads as the minimum, so a focal length settles to -2000.
    if (Clamped(value) != value || text_ != std::to_string(value))
        return Write(value);
    return false;
}

} // namespace lab
