// A whole-number edit with spin buttons. Its limits are plain settings that move
// nothing; writing the value clamps it (unless the limits are equal) and fires OnChange
// synchronously only when the shown text changes. Used for the six lens controls.
#pragma once

#include <QAbstractSpinBox>

#include <cstdint>
#include <functional>

namespace platform {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The shown text as a whole number, or MinValue() when it is not one
    // (empty, "-" alone, a decimal point, out of the 32-bit range).
    int32_t Value() const;
    // Clamps into [MinValue, MaxValue] unless the two are equal, shows the value, and fires
    // OnChange before returning if and only if the shown text changed.
    void SetValue(int32_t value);

    int32_t MinValue() const { return min_; }
    void SetMinValue(int32_t v) { min_ = v; }
    int32_t MaxValue() const { return max_; }
    void SetMaxValue(int32_t v) { max_ = v; }
    int32_t Increment() const { return increment_; }
    void SetIncrement(int32_t v) { increment_ = v; }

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

    // QAbstractSpinBox
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool AcceptsCharacter(QChar c) const;

    int32_t min_ = 0;
    int32_t max_ = 0;
    int32_t increment_ = 1;
    int maxLength_ = 0;
    bool typingAllowed_ = true;
    bool writing_ = false; // SetValue is replacing the text; it fires OnChange itself
};

} // namespace platform
