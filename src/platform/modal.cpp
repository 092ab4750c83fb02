// The modal seam and the Qt driver the program uses.
#include "platform/modal.h"

#include "platform/helpviewer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// Real message boxes, real modal dialogs, the real help viewer.
class QtModalDriver : public ModalDriver {
public:
    // The switch over buttons fills the box and picks its Enter and Esc buttons, exec waits for
    // the user, and the button clicked is then mapped back to a MessageResult.
    MessageResult Message(QWidget* parent, MessageKind kind, const QString& caption,
                          const QString& text, MessageButtons buttons) override {
        // Texts end their lines with carriage returns; a message box breaks on line feeds.
        QString shown = text;
        // With the trim below, "A\rB\r" is shown as "A", a line break and "B", with no empty line
        // at the end.
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // The box starts with NoButton so that it holds just the buttons added in the switch.
        QMessageBox box(IconOf(kind), caption, shown.trimmed(), QMessageBox::NoButton, parent);
        QAbstractButton* escape = nullptr;
        switch (buttons) {
        case MessageButtons::Ok:
            escape = box.addButton(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
            // Enter answers Yes here while Esc answers No, so the two keys give opposite results.
            box.setDefaultButton(box.addButton(QMessageBox::Yes));
            escape = box.addButton(QMessageBox::No);
            break;
        case MessageButtons::YesCancel:
            box.setDefaultButton(box.addButton(QMessageBox::Yes));
            escape = box.addButton(QMessageBox::Cancel);
            break;
        }
        // Esc and the close box both "click" the escape button.
        box.setEscapeButton(escape);
        box.exec();
        switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Yes:
            return MessageResult::Yes;
        case QMessageBox::No:
            return MessageResult::No;
        case QMessageBox::Cancel:
            return MessageResult::Cancel;
        case QMessageBox::Ok:
            return MessageResult::Ok;
        default:
            // Reached when no button was clicked, for instance when code closes the box;
            // standardButton then gives NoButton. The answer matches the escape button chosen
            // above, so a new button set needs both places changed.
            return SafeAnswer(buttons);
        }
    }

    int ExecDialog(QDialog& dialog) override { return dialog.exec(); }

    void ShowHelp(QWidget* parent, const QString& path) override { ShowHelpViewer(parent, path); }

private:
    static QMessageBox::Icon IconOf(MessageKind kind) {
        switch (kind) {
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Information:
            break;
        }
        return QMessageBox::Information;
    }
};

// The driver is built on the first call, so Modal() does not depend on the order in which static
// objects are set up.
QtModalDriver& QtDriver() {
    static QtModalDriver driver;
    return driver;
}

// Held but not owned: a driver must outlive its time here, or Modal() would return a dangling
// reference.
ModalDriver* installed = nullptr; // nullptr: the Qt driver

} // namespace

ModalDriver& Modal() {
    return installed ? *installed : QtDriver();
}

// The raw pointer is returned, not Modal(), so passing the result back in later restores the
// earlier state, even when that was nullptr.
ModalDriver* SetModalDriver(ModalDriver* driver) {
    ModalDriver* previous = installed;
    installed = driver;
    return previous;
}

MessageResult SafeAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return MessageResult::No;
    case MessageButtons::YesCancel:
        return MessageResult::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return MessageResult::Ok;
}

// The text is looked up on each call, so it follows the translator installed at that moment.
QString DefaultCaption(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QCoreApplication::translate("platform::Modal", "Warning");
    case MessageKind::Error:
        return QCoreApplication::translate("platform::Modal", "Error");
    case MessageKind::Information:
        break;
    }
    return QCoreApplication::translate("platform::Modal", "Information");
}

} // namespace platform
