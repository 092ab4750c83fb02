// The modal seam: the Qt driver used by the program and the scripted one used by tests.
#include "modal.h"

#include "helpviewer.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// Real message boxes, real modal dialogs, the real help viewer.
class QtModalDriver : public ModalDriver {
public:
    MessageResult Message(QWidget* parent, MessageKind kind, const QString& caption,
                          const QString& text, MessageButtons buttons) override {
        // Texts end their lines with carriage returns; a message box breaks on line feeds.
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox box(IconOf(kind), caption, shown.trimmed(), QMessageBox::NoButton, parent);
        QAbstractButton* escape = nullptr;
        switch (buttons) {
        case MessageButtons::Ok:
            escape = box.addButton(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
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
            return SafeAnswer(buttons);
        }
    }

    int ExecDialog(QDialog& dialog) override { return dialog.exec(); }

    void ShowHelp(QWidget* parent, const QString& path) override { ShowHelpViewer(parent, path); }

    static MessageResult SafeAnswer(MessageButtons buttons) {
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

QtModalDriver& QtDriver() {
    static QtModalDriver driver;
    return driver;
}

ModalDriver* installed = nullptr; // nullptr: the Qt driver

} // namespace

ModalDriver& Modal() {
    return installed ? *installed : QtDriver();
}

void SetModalDriver(ModalDriver* driver) {
    installed = driver;
}

QString DefaultCaption(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QStringLiteral("Warning");
    case MessageKind::Error:
        return QStringLiteral("Error");
    case MessageKind::Information:
        break;
    }
    return QStringLiteral("Information");
}

ScriptedModal::ScriptedModal() : previous_(installed) {
    SetModalDriver(this);
}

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
    return QtModalDriver::SafeAnswer(buttons);
}

int ScriptedModal::ExecDialog(QDialog& shownDialog) {
    ++dialogsShown;
    if (!dialogs.empty()) {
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
