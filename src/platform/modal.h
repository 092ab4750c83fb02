// The one seam for modal interaction: message boxes, modal dialogs and the help viewer.
// The program uses the Qt driver; tests install a ScriptedModal that answers from a
// script and records every text shown.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace platform {

enum class MessageKind { Information, Warning, Error };
enum class MessageButtons { Ok, YesNo, YesCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

class ModalDriver {
public:
    virtual ~ModalDriver() = default;
    // A modal message box with the kind's icon; returns the button that closed it
    // (closing a Yes/No box without a button counts as No, any other box as Cancel/Ok).
    virtual MessageResult Message(QWidget* parent, MessageKind kind, const QString& caption,
                                  const QString& text, MessageButtons buttons) = 0;
    // Shows `dialog` modally; returns QDialog::Accepted or QDialog::Rejected.
    virtual int ExecDialog(QDialog& dialog) = 0;
    // Shows the help document at `path` at its contents.
    virtual void ShowHelp(QWidget* parent, const QString& path) = 0;
};

// The driver in use: the Qt one unless a test installed another.
ModalDriver& Modal();
// Installs `driver` (not owned); nullptr puts the Qt driver back.
void SetModalDriver(ModalDriver* driver);

// The standard caption of a box of this kind: "Information", "Warning", "Error".
QString DefaultCaption(MessageKind kind);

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
