// The one seam for modal interaction: message boxes, modal dialogs and the help viewer.
// The program uses the Qt driver; tests install a driver of their own that answers from
// a script and records every text shown.
#pragma once

#include <QString>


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
// Installs `driver` (not owned); nullptr puts the Qt driver back. Returns the driver
// installed before (nullptr for the Qt driver).
ModalDriver* SetModalDriver(ModalDriver* driver);

// What a box answers when it is closed without a button: Ok, No or Cancel.
MessageResult SafeAnswer(MessageButtons buttons);

// The standard caption of a box of this kind: "Information", "Warning", "Error".
QString DefaultCaption(MessageKind kind);

} // namespace platform
