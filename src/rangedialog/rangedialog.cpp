// The range dialog: its window, its controls and GetRange.
#include "rangedialog/rangedialog.h"
#include "platform/fonts.h"

#include "platform/canvas.h"
#include "platform/modal.h"
#include "numbers/numbers.h"
#include "platform/systemlocale.h"
#include "platform/translations.h"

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

constexpr int kTypingLimit = 4;

// A line edit whose typing stops at `limit` characters: text set by the program may be
// longer (a range shown to four digits can take more), and the user can shorten such a text but
// never lengthen it. Every user edit (keys, input method, drops, middle-click and menu
// paste) passes the validator, which cuts what was inserted down to what fits.
class TypingLimitEdit : public QLineEdit {
public:
    TypingLimitEdit(int limit, QWidget* parent) : QLineEdit(parent), limit_(limit) {
        setValidator(new Limiter(this));
        // textEdited and textChanged come after validation, so `before_` is the text the
        // validator's proposal replaces.
        connect(this, &QLineEdit::textChanged, this,
                [this](const QString& text) { before_ = text; });
    }

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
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
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The standard menu names its actions only by their texts, translated by Qt's own
        // catalogue; the same lookup finds the paste action in every language.
        static const char* const pasteSource = "&Paste";
        const QString pasteText = QLineEdit::tr(pasteSource);
        for (QAction* action : menu->actions()) {
            if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) {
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

        State validate(QString& input, int& pos) const override {
            if (!edit_->user_)
                return Acceptable;
            const QString& before = edit_->before_;
            const qsizetype allowed = std::max<qsizetype>(edit_->limit_, before.size());
            if (input.size() <= allowed)
                return Acceptable;
            // What was inserted lies between the parts common to the old and new texts.
            qsizetype prefix = 0;
            while (prefix < before.size() && prefix < input.size() &&
                   before[prefix] == input[prefix])
                ++prefix;
            qsizetype suffix = 0;
            while (suffix < before.size() - prefix && suffix < input.size() - prefix &&
                   before[before.size() - 1 - suffix] == input[input.size() - 1 - suffix])
                ++suffix;
            const qsizetype inserted = input.size() - prefix - suffix;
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
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

        const QSize glyph = iconSize();
        const int shift = isDown() ? 1 : 0;
        const QRect glyphRect(2 + shift, (height() - glyph.height()) / 2 + shift, glyph.width(),
                              glyph.height());
        icon().paint(&painter, glyphRect, Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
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

RangeDialog::RangeDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      separator_(platform::SystemDecimalSeparator()) {
    setObjectName(QStringLiteral("rangeDialog"));
    setFixedSize(255, 102);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::ButtonText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(platform::MakeFont(platform::SansFace, 8, true));
    const QFont fieldFont = platform::MakeFont(platform::SansFace, 10);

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

    maxLabel = makeLabel("maxLabel", tr("Maximum y value:"), QRect(8, 9, 106, 16));
    minLabel = makeLabel("minLabel", tr("Minimum y value:"), QRect(8, 45, 102, 16));
    maxEdit = makeEdit("maxEdit", tr("Maximum y value"), QRect(136, 7, 108, 24));
    minEdit = makeEdit("minEdit", tr("Minimum y value"), QRect(136, 43, 109, 24));
    okButton =
        makeButton("okButton", QStyle::SP_DialogOkButton, tr("OK"), QRect(86, 71, 77, 27));
    cancelButton = makeButton("cancelButton", QStyle::SP_DialogCancelButton, tr("Cancel"),
                           QRect(172, 71, 77, 27));
    maxLabel->setBuddy(maxEdit);
    minLabel->setBuddy(minEdit);

    okButton->setDefault(true); // Enter; Esc and the close box reject the dialog
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(maxEdit, minEdit);
    setTabOrder(minEdit, okButton);
    setTabOrder(okButton, cancelButton);
    maxEdit->setFocus();
}

bool RangeDialog::GetRange(int32_t which, double& yMax, double& yMin) {
    // Each number read is stored at once, even when the range is then refused.
    return GetRange(which, yMax, yMin, [&](const std::string& max, const std::string& min) {
        const lab::TypedRange typed = lab::ReadRange(max, min, separator_);
        if (typed.yMax)
            yMax = *typed.yMax;
        if (typed.yMin)
            yMin = *typed.yMin;
        switch (typed.verdict) {
        case lab::RangeVerdict::Accepted:
            return true;
        case lab::RangeVerdict::Invalid:
            Warn(TextOf(lab::Text::RangeInvalid));
            break;
        case lab::RangeVerdict::NotAbove:
            Warn(TextOf(lab::Text::RangeNotAbove));
            break;
        }
        return false;
    });
}

bool RangeDialog::GetRange(int32_t which, double yMax, double yMin, const Judge& judge) {
    maxEdit->setText(QString::fromStdString(numbers::FormatGeneral4(yMax, separator_)));
    minEdit->setText(QString::fromStdString(numbers::FormatGeneral4(yMin, separator_)));
    switch (which) {
    case 1:
        setWindowTitle(platform::Translated(lab::TextName::TopGraph));
        break;
    case 2:
        setWindowTitle(platform::Translated(lab::TextName::MiddleGraph));
        break;
    case 3:
        setWindowTitle(platform::Translated(lab::TextName::BottomGraph));
        break;
    default:
        break; // the caption stays as it was
    }
    for (;;) {
        if (platform::Modal().ExecDialog(*this) != QDialog::Accepted)
            return false;
        if (judge(maxEdit->text().toStdString(), minEdit->text().toStdString()))
            return true;
    }
}

QString RangeDialog::TextOf(lab::Text text) {
    return platform::Translated(lab::NameOf(text));
}

void RangeDialog::Warn(const QString& text) {
    platform::Modal().Message(this, platform::MessageKind::Warning, tr("Warning"), text,
                              platform::MessageButtons::Ok);
}

void RangeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event); // may place the dialog over its parent; we centre it after
    if (event->spontaneous())
        return; // brought back by the window system, not shown by us
    if (QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}
