// The range dialog: its window, its controls and GetRange.
#include "max_mindlg.h"

#include "fonts.h"
#include "modal.h"
#include "numbers.h"
#include "systemlocale.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QValidator>

#include <algorithm>

namespace {

// Edits a maximum and a minimum in a fixed-size modal dialog and hands them back through two
// reference parameters. The constructor builds the controls once; GetRange fills both edits, then
// alternates between running the dialog and ReadRange until the pair is valid or the user cancels.
// Numbers are shown and read back with the same separator_, so the two directions agree. Typing is
// held to four characters by a validator inside the edit, which acts only while a flag marks the
// change as the user's, so numbers written by GetRange may be longer.
constexpr int kTypingLimit = 4;

// A line edit whose typing stops at `limit` characters, like a classic edit's length
// limit: text set by the program may be longer, and the user can shorten such a text but
// never lengthen it. Every user edit (keys, input method, drops, middle-click and menu
// paste) passes the validator, which cuts what was inserted down to what fits.
class TypingLimitEdit : public QLineEdit {
public:
    TypingLimitEdit(int limit, QWidget* parent) : QLineEdit(parent), limit_(limit) {
        // The validator is a child of the edit and is deleted with it. It reads limit_, user_ and
        // before_, which are all initialised before this body runs.
        setValidator(new Limiter(this));
        // textEdited and textChanged come after validation, so `before_` is the text the
        // validator's proposal replaces.
        connect(this, &QLineEdit::textChanged, this,
                [this](const QString& text) { before_ = text; });
    }

protected:
    // The guard lives until QLineEdit::event has returned, so a change made inside that call is
    // validated with user_ set. Other event types run with the flag as it stands, so a new way for
    // the user to insert text needs its own case here.
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Undo may have to bring back a text longer than the limit: after "-0.125" is
            // shortened to "-0.1", a flagged undo would be cut to four characters again.
            if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
                return QLineEdit::event(event); // going back to an earlier text is fine
            UserEdit user(this);
            return QLineEdit::event(event);
        }
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::MouseButtonRelease: { // pastes the selection on X11
            UserEdit user(this);
            return QLineEdit::event(event);
        }
        default:
            return QLineEdit::event(event);
        }
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        // popup() returns at once, so the menu cannot be deleted at the end of this function and
        // has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The standard menu names its actions only by their (translated) texts.
        const QString pasteText = QLineEdit::tr("&Paste");
        for (QAction* action : menu->actions()) {
            // Qt may append the shortcut to the action's text after a tab, so only the part before
            // the tab is compared.
            if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) {
                // The built-in paste would run after this handler has returned, with user_ clear,
                // and the validator would let it through uncut. It is replaced by a paste made
                // under a guard.
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this, [this] {
                    UserEdit user(this);
                    paste();
                });
            }
        }
        menu->popup(event->globalPos());
    }

private:
    class Limiter : public QValidator {
    public:
        explicit Limiter(TypingLimitEdit* edit) : QValidator(edit), edit_(edit) {}

        // Trims the proposal in place and returns Acceptable on each path, so an overlong
        // insertion is shortened instead of being rejected as a whole.
        State validate(QString& input, int& pos) const override {
            if (!edit_->user_)
                return Acceptable;
            const QString& before = edit_->before_;
            // With "12" in the edit up to 4 characters are allowed; with "-0.125" set by the
            // program, 6 are. Once the user shortens that text, the allowance shrinks with it,
            // down to the limit.
            const qsizetype allowed = std::max<qsizetype>(edit_->limit_, before.size());
            if (input.size() <= allowed)
                return Acceptable;
            // What was inserted lies between the parts common to the old and new texts.
            qsizetype prefix = 0;
            while (prefix < before.size() && prefix < input.size() &&
                   before[prefix] == input[prefix])
                ++prefix;
            qsizetype suffix = 0;
            // The suffix may not reach into the prefix. For "1111" becoming "11111" the prefix is
            // 4 and the suffix 0, which gives 1 inserted character; counting the same digits from
            // both ends would make the number negative.
            while (suffix < before.size() - prefix && suffix < input.size() - prefix &&
                   before[before.size() - 1 - suffix] == input[input.size() - 1 - suffix])
                ++suffix;
            const qsizetype inserted = input.size() - prefix - suffix;
            // Pasting "789" between the digits of "12" proposes "17892": prefix 1, suffix 1,
            // inserted 3, one character too many, so keep is 2. The result is "1782" with the
            // cursor at 3, after the kept part.
            const qsizetype keep = std::max<qsizetype>(0, inserted - (input.size() - allowed));
            input = input.left(prefix + keep) + input.right(suffix);
            pos = static_cast<int>(prefix + keep);
            return Acceptable;
        }

    private:
        TypingLimitEdit* edit_;
    };

    // Marks the edits made while it lives as the user's own.
    class UserEdit {
    public:
        // The previous flag is remembered so that a guard ending inside another one does not clear
        // the flag for the outer edit.
        explicit UserEdit(TypingLimitEdit* edit) : edit_(edit), outer_(edit->user_) {
            edit_->user_ = true;
        }
        ~UserEdit() { edit_->user_ = outer_; }
        UserEdit(const UserEdit&) = delete;
        UserEdit& operator=(const UserEdit&) = delete;

    private:
        TypingLimitEdit* edit_;
        bool outer_;
    };

    const int limit_;
    bool user_ = false;
    // The text as of the last textChanged, whether the user or the program made the change; the
    // validator compares proposals with it.
    QString before_;
};

// A button with a glyph 2 pixels from its left edge and its caption centred in the space
// to the right of the glyph.
class GlyphButton : public QPushButton {
public:
    GlyphButton(const QIcon& glyph, const QString& caption, QWidget* parent)
        : QPushButton(glyph, caption, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // Only the bevel is drawn by the style; drawing the whole button would also place the icon
        // and caption in the style's own layout.
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

        const QSize glyph = iconSize();
        const int shift = isDown() ? 1 : 0;
        const QRect glyphRect(2 + shift, (height() - glyph.height()) / 2 + shift, glyph.width(),
                              glyph.height());
        icon().paint(&painter, glyphRect, Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // QRect::right() is the last pixel inside the rectangle, hence the + 1 and - 1. With a
        // 16-pixel glyph in a 77-pixel button the glyph covers 2 to 17, and the caption gets 59
        // pixels starting at 18.
        const QRect captionRect(glyphRect.right() + 1, shift, width() - glyphRect.right() - 1,
                                height());
        painter.drawItemText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                             isEnabled(), text(), QPalette::ButtonText);

        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

} // namespace

// The constructor does not set this pointer; it stays null until the code that creates the dialog
// assigns it.
TMax_minDlg* Max_minDlg = nullptr;

TMax_minDlg::~TMax_minDlg() {
    if (Max_minDlg == this)
        Max_minDlg = nullptr; // never leave the program's pointer dangling
}

TMax_minDlg::TMax_minDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      separator_(platform::SystemDecimalSeparator()) {
    setObjectName(QStringLiteral("Max_minDlg"));
    // The controls have absolute positions that rely on this size: Cancel, the outermost button,
    // ends at 172 + 77 = 249 across and 71 + 27 = 98 down.
    setFixedSize(255, 102);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::ButtonText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));
    const QFont fieldFont = platform::MakeFont(QStringLiteral("MS Sans Serif"), 10);

    auto makeLabel = [&](const char* name, const QString& text, const QRect& place) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setFont(fieldFont);
        label->setGeometry(place);
        return label;
    };
    auto makeEdit = [&](const char* name, const QString& accessible, const QRect& place) {
        auto* edit = new TypingLimitEdit(kTypingLimit, this);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(accessible);
        edit->setFont(fieldFont);
        edit->setGeometry(place);
        return edit;
    };
    auto makeButton = [&](const char* name, QStyle::StandardPixmap glyph, const QString& caption,
                          const QRect& place) {
        auto* button = new GlyphButton(style()->standardIcon(glyph), caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(place);
        return button;
    };

    Label1 = makeLabel("Label1", QStringLiteral("Maximum y value:"), QRect(8, 9, 106, 16));
    Label2 = makeLabel("Label2", QStringLiteral("Minimum y value:"), QRect(8, 45, 102, 16));
    max = makeEdit("max", QStringLiteral("Maximum y value"), QRect(136, 7, 108, 24));
    min = makeEdit("min", QStringLiteral("Minimum y value"), QRect(136, 43, 109, 24));
    OKBtn =
        makeButton("OKBtn", QStyle::SP_DialogOkButton, QStringLiteral("OK"), QRect(86, 71, 77, 27));
    CancelBtn = makeButton("CancelBtn", QStyle::SP_DialogCancelButton, QStringLiteral("Cancel"),
                           QRect(172, 71, 77, 27));
    Label1->setBuddy(max);
    Label2->setBuddy(min);

    OKBtn->setDefault(true); // Enter; Esc and the close box reject the dialog
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(max, min);
    setTabOrder(min, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    max->setFocus();
}

bool TMax_minDlg::GetRange(int32_t Which, double& YMax, double& YMin) {
    // The edits are filled once, before the loop, so after a warning the user finds the entries as
    // typed and can correct them.
    max->setText(QString::fromStdString(platform::FormatGeneral4(YMax, separator_)));
    min->setText(QString::fromStdString(platform::FormatGeneral4(YMin, separator_)));
    switch (Which) {
    case 1:
        setWindowTitle(QStringLiteral("Top graph"));
        break;
    case 2:
        setWindowTitle(QStringLiteral("Middle graph"));
        break;
    case 3:
        setWindowTitle(QStringLiteral("Bottom graph"));
        break;
    default:
        break; // the caption stays as it was
    }

    bool accepted = false;
    int result = QDialog::Rejected;
    // Cancel ends the loop with accepted still false. Starting from 10 and 0, entering 5 and 8 and
    // pressing OK stores both and warns; a cancel then returns false with YMax at 5 and YMin at 8,
    // so a caller must look at the result before using them.
    do {
        accepted = false;
        result = platform::Modal().ExecDialog(*this);
        if (result == QDialog::Accepted)
            accepted = ReadRange(YMax, YMin);
    } while (result == QDialog::Accepted && !accepted);
    return accepted;
}

bool TMax_minDlg::ReadRange(double& YMax, double& YMin) {
    const std::optional<double> top = platform::ReadNumber(max->text().toStdString(), separator_);
    if (!top) {
        Warn(QStringLiteral("Invalid numbers entered!"));
        return false;
    }
    // Stored before the minimum is read, so an unreadable minimum leaves YMax changed and YMin as
    // it was.
    YMax = *top;
    const std::optional<double> bottom =
        platform::ReadNumber(min->text().toStdString(), separator_);
    if (!bottom) {
        Warn(QStringLiteral("Invalid numbers entered!"));
        return false;
    }
    YMin = *bottom;
    // The comparison is strict: 5 and 5 is refused like 5 and 8, which keeps an accepted range
    // from having zero height.
    if (YMin < YMax)
        return true;
    Warn(QStringLiteral("The maximum must be greater than the minimum!"));
    return false;
}

void TMax_minDlg::Warn(const QString& text) {
    platform::Modal().Message(this, platform::MessageKind::Warning, QStringLiteral("Warning"), text,
                              platform::MessageButtons::Ok);
}

void TMax_minDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event); // may place the dialog over its parent; we centre it after
    // Centring here as well would undo a move by the user whenever the window is restored.
    if (event->spontaneous())
        return; // brought back by the window system, not shown by us
    if (QScreen* screen = this->screen()) {
        // The frame includes the title bar, and move() positions a window by its frame, so the
        // whole window is centred and not just its contents.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}
