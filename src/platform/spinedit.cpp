#include "platform/spinedit.h"

#include "numbers/numbers.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

namespace platform {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    // The base class keeps no value of its own here (we never hand it a type), so its
    // keyboard tracking, correction on Enter and valueChanged machinery stay idle; the
    // text of the line edit is the only state.
    setKeyboardTracking(false);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        NotifyValue();
        if (!writing_ && OnChange)
            OnChange(this);
    });
}

void SpinEdit::NotifyValue() {
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
}

void SpinEdit::SetMinValue(int32_t v) {
    if (v == min_)
        return;
    min_ = v;
    NotifyValue();
}

void SpinEdit::SetMaxValue(int32_t v) {
    if (v == max_)
        return;
    max_ = v;
    NotifyValue();
}

int32_t SpinEdit::Clamped(int32_t value) const {
    if (min_ == max_ && !strict_)
        return value;
    if (min_ > max_)
        return strict_ ? Value() : value;
    return value < min_ ? min_ : value > max_ ? max_ : value;
}

int32_t SpinEdit::Value() const {
    int32_t value = 0;
    return numbers::ReadWholeNumber(lineEdit()->text().toStdString(), value) ? value : min_;
}

void SpinEdit::SetValue(int32_t value) {
    value = Clamped(value);
    const QString text = QString::number(value);
    if (text == lineEdit()->text())
        return;
    writing_ = true;
    lineEdit()->setText(text);
    writing_ = false;
    // The text is in place before the handler runs, so a nested write (to this edit or
    // another) sees the new value and fires its own change in turn.
    if (OnChange)
        OnChange(this);
}

void SpinEdit::Present(const QString& text, int32_t min, int32_t max, int32_t increment) {
    increment_ = increment;
    bool changed = min != min_ || max != max_;
    min_ = min;
    max_ = max;
    if (text != lineEdit()->text()) {
        writing_ = true;
        lineEdit()->setText(text); // tells screen readers itself
        writing_ = false;
        changed = false;
    }
    if (changed)
        NotifyValue();
}

void SpinEdit::SetTypingAllowed(bool allowed) {
    typingAllowed_ = allowed;
    lineEdit()->setReadOnly(!allowed);
}

void SpinEdit::stepBy(int steps) {
    if (OnStep) {
        OnStep(this, steps);
        return;
    }
    // A step never goes against its direction: Up on a value above a shrunken maximum
    // leaves it where it is instead of pulling it down.
    const int32_t now = Value();
    const int32_t next = Clamped(numbers::ClampWhole(int64_t(now) + int64_t(steps) * increment_));
    if ((steps > 0 && next < now) || (steps < 0 && next > now))
        return;
    SetValue(next);
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    // One notch is one step, whatever modifier is held: a step skipped during an
    // experiment is a point never recorded.
    if (!isEnabled() || isReadOnly()) {
        event->ignore();
        return;
    }
    wheelDelta_ += event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const int steps = wheelDelta_ / 120;
    wheelDelta_ -= steps * 120;
    if (steps != 0)
        stepBy(steps);
    event->accept();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    // Both ways always: the clamping write decides what a step does at a limit.
    if (!isEnabled() || isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
    // Characters are filtered key by key; here only the length matters, so that a paste
    // cannot make the text longer than may be typed.
    if (maxLength_ > 0 && input.size() > maxLength_)
        return QValidator::Invalid;
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString&) const {}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // A typed value is used as typed until the focus moves to another control; a menu
    // popping up or another window coming forward leaves the edit's focus where it is.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        if (OnLeave)
            OnLeave(this);
        else
            Settle();
    }
}

void SpinEdit::Settle() {
    const int32_t value = Value();
    if (Clamped(value) != value || lineEdit()->text() != QString::number(value))
        SetValue(value);
}

bool SpinEdit::AcceptsCharacter(QChar c) const {
    // A decimal point of more than one character is never one key's character.
    const QString point = QLocale::system().decimalPoint();
    const char32_t separator = point.size() == 1 ? point[0].unicode() : 0x110000;
    return numbers::TypableInNumber(c.unicode(), separator);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        QAbstractSpinBox::keyPressEvent(event);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Only the arrow keys step.
        event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is not an edit key here: no correction, no signal, just the refusal.
        QApplication::beep();
        event->accept();
        return;
    case Qt::Key_Backspace:
        if (!typingAllowed_) {
            QApplication::beep();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }

    // Ctrl with a letter is a command (copy, paste, select all, ...), not typing.
    const QString text = event->text();
    const bool command =
        (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier);
    const bool printable = !command && !text.isEmpty() && text[0] >= u' ' && text[0] != QChar(0x7f);
    if (printable) {
        QLineEdit* edit = lineEdit();
        const bool fits =
            maxLength_ <= 0 ||
            edit->text().size() - edit->selectedText().size() + text.size() <= maxLength_;
        bool accepted = typingAllowed_ && fits;
        for (QChar c : text)
            accepted = accepted && AcceptsCharacter(c);
        if (!accepted) {
            QApplication::beep();
            event->accept();
            return;
        }
    } else if (!typingAllowed_ && event->key() == Qt::Key_U &&
               (event->modifiers() & Qt::ControlModifier)) {
        // The base class clears the text on Ctrl+U under X11.
        event->accept();
        return;
    }
    // Control keys go to the line edit, which is read-only while typing is off.
    QAbstractSpinBox::keyPressEvent(event);
}

} // namespace platform
