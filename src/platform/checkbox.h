// A check box whose click handler runs whenever its state changes, by a user's click or
// by a write from code (synchronously, before the write returns).
#pragma once

#include <QCheckBox>

#include <functional>

namespace platform {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    // Fires OnClick if the state changes.
    void SetChecked(bool checked) { setChecked(checked); }

    std::function<void(CheckBox*)> OnClick;
    // Shows `checked` without running OnClick (the state is held elsewhere).
    void Present(bool checked);

private:
    bool presenting_ = false;
};

} // namespace platform
