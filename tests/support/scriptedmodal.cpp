/*
 * Stands in for the modal driver while it lives: each request is recorded or counted, then
 * answered from the queue, else by the fallback function, else by a default.
 */
#include "scriptedmodal.h"

#include <QDialog>

namespace platform {

// The driver replaced here is put back by the destructor, so nested instances must end in reverse
// order.
ScriptedModal::ScriptedModal() : previous_(SetModalDriver(this)) {}

ScriptedModal::~ScriptedModal() {
    SetModalDriver(previous_);
}

MessageResult ScriptedModal::Message(QWidget*, MessageKind kind, const QString& caption,
                                     const QString& text, MessageButtons buttons) {
    shown.push_back({kind, caption, text, buttons});
    if (!answers.empty()) {
        const MessageResult result = answers.front();
        answers.pop_front();
        return result;
    }
    if (answer)
        return answer(shown.back());
    return SafeAnswer(buttons);
}

int ScriptedModal::ExecDialog(QDialog& shownDialog) {
    ++dialogsShown;
    if (!dialogs.empty()) {
        // The script leaves the queue before it runs, so a dialog opened from inside it takes the
        // next one.
        const std::function<int(QDialog&)> script = std::move(dialogs.front());
        dialogs.pop_front();
        return script(shownDialog);
    }
    if (dialog)
        return dialog(shownDialog);
    return QDialog::Rejected;
}

void ScriptedModal::ShowHelp(QWidget*, const QString& path) {
    helpShown.push_back(path);
}

} // namespace platform
