// The modal seam's driver for tests: answers message boxes and dialogs from a script and
// records every text shown, so that tests run without a person at the screen.
#pragma once

#include "platform/modal.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace platform {

// Answers from a script and records what was shown. Unanswered boxes get the safe
// default: Ok, No or Cancel; unscripted dialogs are rejected.
class ScriptedModal : public ModalDriver {
public:
    struct Shown {
        MessageKind kind;
        QString caption;
        QString text;
        MessageButtons buttons;
    };

    // Installs itself on construction and restores the Qt driver on destruction.
    ScriptedModal();
    ~ScriptedModal() override;

    std::deque<MessageResult> answers;                  // taken first to last
    std::function<MessageResult(const Shown&)> answer;  // used when `answers` is empty
    std::deque<std::function<int(QDialog&)>> dialogs;   // each edits the dialog, returns its result
    std::function<int(QDialog&)> dialog;                // used when `dialogs` is empty
    std::vector<Shown> shown;
    std::vector<QString> helpShown;
    int dialogsShown = 0;

    MessageResult Message(QWidget* parent, MessageKind kind, const QString& caption,
                          const QString& text, MessageButtons buttons) override;
    int ExecDialog(QDialog& dialog) override;
    void ShowHelp(QWidget* parent, const QString& path) override;

private:
    ModalDriver* previous_ = nullptr;
};

} // namespace platform
