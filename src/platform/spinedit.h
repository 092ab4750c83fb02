// A whole-number edit with spin buttons. Its limits are plain settings that move
// nothing; writing the value clamps it (unless the limits are equal and not strict) and
// fires OnChange synchronously only when the shown text changes. Used for the six lens
// controls. Screen readers read its value, limits and step through the properties below.
#pragma once

#include <QAbstractSpinBox>

#include <cstdint>
#include <functional>

namespace platform {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // Read by Qt's accessibility bridge for spin boxes (the Value interface).
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum READ MinValue)
    Q_PROPERTY(int maximum READ MaxValue)
    Q_PROPERTY(int singleStep READ Increment)
    Q_PROPERTY(int stepSize READ Increment)
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The shown text as a whole number, or MinValue() when it is not one
    // (empty, "-" alone, a decimal point, out of the 32-bit range).
    int32_t Value() const;
    // Clamps into [MinValue, MaxValue], shows the value, and fires OnChange before
    // returning if and only if the shown text changed. Equal limits clamp nothing unless
    // the limits are strict; strict limits that leave no value (minimum above maximum)
    // refuse the write and leave the value as it is.
    void SetValue(int32_t value);

    int32_t MinValue() const { return min_; }
    void SetMinValue(int32_t v);
    int32_t MaxValue() const { return max_; }
    void SetMaxValue(int32_t v);
    int32_t Increment() const { return increment_; }
    void SetIncrement(int32_t v) { increment_ = v; }
    // Strict limits always hold: a range shrunk to one value pins the edit there. Lens
    // positions use them, so no write can put a lens off the bench or too near another.
    void SetStrictLimits(bool strict) { strict_ = strict; }
    bool StrictLimits() const { return strict_; }
    // Settles what was typed, as leaving the edit does: a value beyond the limits is
    // brought inside, and text that is not the number it reads as (such as "12.5", "-" or
    // an empty box) is replaced by that number.
    void Settle();

    // At most this many characters can be typed or pasted (0: no limit). Values written
    // from code are shown in full.
    void SetMaxLength(int length) { maxLength_ = length; }
    int MaxLength() const { return maxLength_; }
    // When false the text cannot be edited from the keyboard (nor by paste or cut); the
    // spin buttons and the Up and Down keys still work.
    void SetTypingAllowed(bool allowed);
    bool TypingAllowed() const { return typingAllowed_; }

    // Runs on every change of the shown text, whether typed or written.
    std::function<void(SpinEdit*)> OnChange;

    // For an edit that shows a number held elsewhere (the activity's lens settings): when
    // set, a step (Up, Down, spin buttons, wheel) and leaving the edit only report the
    // intention, and the holder answers by presenting the outcome.
    std::function<void(SpinEdit*, int steps)> OnStep;
    std::function<void(SpinEdit*)> OnLeave;
    // Shows `text` with these limits and step, without running OnChange.
    void Present(const QString& text, int32_t min, int32_t max, int32_t increment);

    // QAbstractSpinBox
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool AcceptsCharacter(QChar c) const;
    // The value a write of `value` leaves, by the clamping rules above.
    int32_t Clamped(int32_t value) const;
    // Tells screen readers that the value or its limits changed.
    void NotifyValue();

    int32_t min_ = 0;
    int32_t max_ = 0;
    int32_t increment_ = 1;
    int maxLength_ = 0;
    bool typingAllowed_ = true;
    bool strict_ = false;
    int wheelDelta_ = 0; // part of a wheel notch not yet stepped
    bool writing_ = false; // SetValue is replacing the text; it fires OnChange itself
};

} // namespace platform
