#include "platform/checkbox.h"

namespace platform {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    // toggled is emitted inside setChecked and inside a click, so the handler runs before
    // either returns; it is not emitted when the state stays the same.
    connect(
        this, &QCheckBox::toggled, this,
        [this] {
            if (OnClick && !presenting_)
                OnClick(this);
        },
        Qt::DirectConnection);
}

void CheckBox::Present(bool checked) {
    presenting_ = true;
    setChecked(checked);
    presenting_ = false;
}

} // namespace platform
