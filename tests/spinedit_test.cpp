// The spin edit driven the way a user drives it: writes that clamp into the limits, the value
// read from the text, arrow keys, spin buttons and the wheel, typing, paste and cut, and the
// change it reports.
#include "showactive.h"

#include "platform/spinedit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using platform::SpinEdit;

namespace {

// Finds the line edit inside the spin edit by type. Text set through it goes in directly, without
// SetValue and its clamp.
QLineEdit* Editor(SpinEdit* edit) {
    return edit->findChild<QLineEdit*>();
}

// A spin edit in a window next to a plain line edit that can take the focus from it.
struct SpinFixture {
    // The window comes first because the next two members take its address as their parent. Being
    // their parent, it also deletes both, so the fixture never does.
    QWidget window;
    SpinEdit* edit = new SpinEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    int changes = 0;

    SpinFixture(int32_t min, int32_t max, int32_t increment, int maxLength, bool typing,
                int32_t value) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->SetMinValue(min);
        edit->SetMaxValue(max);
        edit->SetIncrement(increment);
        edit->SetMaxLength(maxLength);
        edit->SetTypingAllowed(typing);
        edit->SetValue(value);
        // Attached after the setup writes, so `changes` starts at 0 and counts only what a test
        // does.
        edit->OnChange = [this](SpinEdit*) { ++changes; };
    }
    QString Text() const { return edit->text(); }
    // The window is shown first, since Qt gives a widget the keyboard focus only while its window
    // is active.
    void Focus() {
        ShowActive(window);
        edit->setFocus();
    }
};

// The spin buttons' rectangles, as the style lays them out.
class StyledSpinEdit : public SpinEdit {
public:
    // The point is in the widget's own coordinates, as QTest::mouseClick expects. It depends on
    // the widget's current size, so it is asked for only after the window has been shown and laid
    // out.
    QPoint ButtonCentre(QStyle::SubControl button) {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, button, this).center();
    }
};

// Equal limits mean no limits at all: with 0..0 a write of 900 stays 900, and with 475..475 a
// write of -12 stays -12. With 75..825 a write of 74 becomes 75 and 826 becomes 825.
TEST(SpinEdit, WriteClampsIntoTheLimitsUnlessTheyAreEqual) {
    struct Case {
        int32_t min, max, written, shown;
    } const cases[] = {
        {-2000, 2000, 450, 450}, {-2000, 2000, 2001, 2000},    {-2000, 2000, -5000, -2000},
        {75, 825, 74, 75},       {75, 825, 826, 825},          {0, 0, 900, 900},
        {475, 475, -12, -12},    {0, 0, INT32_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        SpinEdit edit;
        edit.SetMinValue(c.min);
        edit.SetMaxValue(c.max);
        edit.SetValue(c.written);
        EXPECT_EQ(edit.Value(), c.shown) << c.min << ".." << c.max << " <- " << c.written;
        EXPECT_EQ(edit.text(), QString::number(c.shown));
    }
}

// The text has to be a whole number from end to end, so a blank, a point or an exponent makes the
// value the minimum, -2000. A number too big for 32 bits, such as 2147483648, also gives the
// minimum instead of wrapping round. A readable number outside the limits is returned unclamped:
// 2147483647 is read as it stands although the maximum is 2000.
TEST(SpinEdit, ValueReadsOnlyWholeNumbersElseTheMinimum) {
    struct Case {
        const char* text;
        int32_t value;
    } const cases[] = {
        {"1200", 1200},
        {"-35", -35},
        {"+7", 7},
        {"007", 7},
        {"", -2000},
        {"-", -2000},
        {"+", -2000},
        {"1.5", -2000},
        {".", -2000},
        {" 12", -2000},
        {"12 ", -2000},
        {"1e3", -2000},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", -2000},
        {"-2147483649", -2000},
    };
    for (const Case& c : cases) {
        SpinEdit edit;
        edit.SetMinValue(-2000);
        edit.SetMaxValue(2000);
        Editor(&edit)->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(edit.Value(), c.value) << '"' << c.text << '"';
    }
}

// What counts is the clamped result, not the number written. Writing 3000 shows 2000 and fires;
// 2500 and 2000 then show the same text and stay silent; -1 fires again.
TEST(SpinEdit, ChangeFiresOnlyWhenTheShownTextChanges) {
    SpinFixture f(-2000, 2000, 50, 5, true, 0);
    struct Step {
        int32_t written;
        int changesAfter;
    } const steps[] = {{100, 1}, {100, 1}, {3000, 2}, {2500, 2}, {2000, 2}, {-1, 3}};
    for (const Step& s : steps) {
        f.edit->SetValue(s.written);
        EXPECT_EQ(f.changes, s.changesAfter) << "after writing " << s.written;
    }
}

// A new limit takes effect at the next write of a value, not when it is set. So 900 stays in
// place, and silent, even with the minimum at 1000 and later at 1200.
TEST(SpinEdit, LimitWritesMoveNothing) {
    SpinFixture f(0, 2000, 1, 4, false, 900);
    f.edit->SetMinValue(1000);
    f.edit->SetMaxValue(1500);
    f.edit->SetMinValue(1200);
    f.edit->SetMaxValue(1200);
    EXPECT_EQ(f.edit->Value(), 900);
    EXPECT_EQ(f.changes, 0);
}

// The handler runs inside SetValue, so a nested write finishes its whole handler before the outer
// one goes on. Writing 10 logs a10, and the nested 20 then logs a20, b20 and a-end20. Back in the
// outer call a already reads 20, so its write to b changes nothing and logs no second b20, and
// only a-end20 follows.
TEST(SpinEdit, NestedWritesFromTheChangeHandlerRunToTheirEndFirst) {
    SpinEdit a, b;
    for (SpinEdit* e : {&a, &b}) {
        e->SetMinValue(0);
        e->SetMaxValue(100);
    }
    std::vector<std::string> log;
    a.OnChange = [&](SpinEdit* sender) {
        log.push_back("a" + std::to_string(sender->Value()));
        if (a.Value() == 10)
            a.SetValue(20); // the same edit, nested
        b.SetValue(a.Value());
        log.push_back("a-end" + std::to_string(a.Value()));
    };
    b.OnChange = [&](SpinEdit* sender) { log.push_back("b" + std::to_string(sender->Value())); };

    a.SetValue(10);

    EXPECT_EQ(log, (std::vector<std::string>{"a10", "a20", "b20", "a-end20", "a-end20"}));
    EXPECT_EQ(a.Value(), 20);
    EXPECT_EQ(b.Value(), 20);
}

// A step that would pass a limit stops on it: 1980 plus 50 gives 2000 with one change. A step from
// the limit itself moves nothing and reports nothing. The cases with typing off show that keys and
// buttons step there too.
TEST(SpinEdit, ArrowKeysAndSpinButtonsStepByTheIncrementAndClamp) {
    enum Action { KeyUp, KeyDown, ButtonUp, ButtonDown, PageUp };
    struct Case {
        bool typing;
        int32_t min, max, increment, start;
        Action action;
        int32_t after;
        int changes;
    } const cases[] = {
        {true, -2000, 2000, 50, 200, KeyUp, 250, 1},
        {true, -2000, 2000, 50, 200, KeyDown, 150, 1},
        {true, -2000, 2000, 50, 1980, KeyUp, 2000, 1},
        {true, -2000, 2000, 50, 2000, ButtonUp, 2000, 0},
        {true, -2000, 2000, 50, -1990, ButtonDown, -2000, 1},
        {false, 75, 825, 1, 400, KeyUp, 401, 1},
        {false, 75, 825, 1, 400, ButtonUp, 401, 1},
        {false, 75, 825, 1, 400, ButtonDown, 399, 1},
        {false, 75, 825, 1, 75, KeyDown, 75, 0},
        {false, 475, 475, 1, 475, KeyUp, 476, 1},  // equal limits: nothing clamps
        {false, 75, 825, 25, 400, PageUp, 400, 0}, // only the arrow keys step
    };
    for (const Case& c : cases) {
        QWidget window;
        // Created without a parent; adding it to the window's layout makes the window its owner,
        // which deletes it at the end of each case.
        auto* edit = new StyledSpinEdit;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        edit->SetMinValue(c.min);
        edit->SetMaxValue(c.max);
        edit->SetIncrement(c.increment);
        edit->SetTypingAllowed(c.typing);
        edit->SetValue(c.start);
        int changes = 0;
        edit->OnChange = [&](SpinEdit*) { ++changes; };
        ShowActive(window);
        edit->setFocus();

        switch (c.action) {
        case KeyUp:
            QTest::keyClick(edit, Qt::Key_Up);
            break;
        case KeyDown:
            QTest::keyClick(edit, Qt::Key_Down);
            break;
        case PageUp:
            QTest::keyClick(edit, Qt::Key_PageUp);
            break;
        case ButtonUp:
            // The centre is worked out here, after ShowActive, because the button's rectangle
            // follows from the laid-out size.
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->ButtonCentre(QStyle::SC_SpinBoxUp));
            break;
        case ButtonDown:
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->ButtonCentre(QStyle::SC_SpinBoxDown));
            break;
        }
        EXPECT_EQ(edit->Value(), c.after)
            << "case starting at " << c.start << ", action " << c.action;
        EXPECT_EQ(changes, c.changes) << "case starting at " << c.start;
    }
}

// While the edit has the focus the limits don't touch the text, so 2500 reads as 2500; leaving the
// edit turns it into 2000. Leaving also tidies the spelling: +07 already reads 7 and becomes 7.
// Text that is no number, or empty, becomes the minimum.
TEST(SpinEdit, TypedTextIsUsedAsTypedUntilTheEditIsLeft) {
    struct Case {
        const char* typed;
        int32_t whileTyping;
        const char* afterLeaving;
    } const cases[] = {
        {"2500", 2500, "2000"}, {"-3000", -3000, "-2000"}, {"150", 150, "150"},
        {"-", -2000, "-2000"},  {"", -2000, "-2000"},      {"+07", 7, "7"},
    };
    for (const Case& c : cases) {
        SpinFixture f(-2000, 2000, 50, 5, true, 200);
        f.Focus();
        f.edit->selectAll();
        QTest::keyClick(f.edit, Qt::Key_Backspace);
        QTest::keyClicks(f.edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(f.edit->Value(), c.whileTyping) << c.typed;
        const int changesWhileTyping = f.changes;
        // The Backspace that clears the selected text is one change and each typed character is
        // another, so 2500 makes five.
        EXPECT_EQ(changesWhileTyping, 1 + int(strlen(c.typed))) << "one change per edit";

        f.other->setFocus();
        EXPECT_FALSE(f.edit->hasFocus());
        EXPECT_EQ(f.Text(), QString::fromUtf8(c.afterLeaving)) << c.typed;
        // Leaving reports one more change only if it rewrote the text: none for 150, one for +07
        // although the value stays 7.
        EXPECT_EQ(f.changes, changesWhileTyping + (f.Text() != QString::fromUtf8(c.typed)));
    }
}

// Losing the focus to a popup or to another window is not leaving the edit, so 5000 stays although
// the maximum is 2000. Only the later move to the other control clamps it.
TEST(SpinEdit, AMenuOrAnotherWindowLeavesTheTypedValueAlone) {
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        SCOPED_TRACE(reason);
        SpinFixture f(-2000, 2000, 50, 5, true, 200);
        f.Focus();
        f.edit->selectAll();
        QTest::keyClicks(f.edit, QStringLiteral("5000"));
        // The event is sent by hand and the application's focus stays where it is, so the setFocus
        // below still causes a real focus change.
        QFocusEvent away(QEvent::FocusOut, reason);
        QApplication::sendEvent(f.edit, &away);
        EXPECT_EQ(f.Text(), QStringLiteral("5000"));

        f.other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(f.Text(), QStringLiteral("2000")) << "moving to another control settles it";
    }
}

// Qt counts 120 units to a wheel notch, so 240 is two steps of 25, from 400 to 450. Qt's own spin
// boxes take bigger steps while Ctrl is held; here Ctrl must make no difference.
TEST(SpinEdit, OneWheelNotchIsOneStepWhateverTheModifiers) {
    const struct {
        Qt::KeyboardModifiers modifiers;
        int delta;
        int32_t after;
    } cases[] = {
        {Qt::NoModifier, 120, 425},       {Qt::ControlModifier, 120, 425},
        {Qt::ControlModifier, -120, 375}, {Qt::ShiftModifier, 240, 450},
        {Qt::NoModifier, 60, 400}, // half a notch waits for the other half
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modifiers << " " << c.delta);
        // A fresh edit for each case, so that half a notch kept from one case can't add to the
        // next.
        SpinFixture f(75, 2000, 25, 4, false, 400);
        f.Focus();
        const QPointF at(f.edit->width() / 2.0, f.edit->height() / 2.0);
        QWheelEvent wheel(at, f.edit->mapToGlobal(at), QPoint(), QPoint(0, c.delta), Qt::NoButton,
                          c.modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.edit, &wheel);
        EXPECT_EQ(f.edit->Value(), c.after);
    }
}

// With strict limits, equal limits hold the value instead of freeing it: with 475..475 a write of
// 900 leaves 475. Limits the wrong way round, such as 476..475, refuse every write tried here, and
// 476 stays.
TEST(SpinEdit, StrictLimitsAlwaysHold) {
    const struct {
        int32_t min, max, start, written, shown;
    } cases[] = {
        {475, 475, 475, 900, 475},                            // one position: the edit stays there
        {475, 475, 475, -12, 475}, {476, 475, 476, 475, 476}, // no position at all: nothing moves
        {476, 475, 476, 900, 476}, {75, 825, 400, 900, 825},  // otherwise as any edit
    };
    for (const auto& c : cases) {
        SpinEdit edit;
        // The start value is written before the strict limits are in place, because with 476..475
        // a later write would not move the edit to it.
        edit.SetValue(c.start);
        edit.SetStrictLimits(true);
        edit.SetMinValue(c.min);
        edit.SetMaxValue(c.max);
        edit.SetValue(c.written);
        EXPECT_EQ(edit.Value(), c.shown) << c.min << ".." << c.max << " <- " << c.written;
    }
}

// The filter looks at single characters, not at the number they form, so -4x+5 leaves -4+5. The
// sign counts towards the length: with a maximum of 4, -2000 stops at -200. A maximum length of 0
// means no maximum.
TEST(SpinEdit, TypingTakesOnlyNumberCharactersUpToTheMaximumLength) {
    // The decimal point accepted is the system locale's, so the case is built from it and holds on
    // systems that use a comma.
    const QString point = QLocale::system().decimalPoint();
    struct Case {
        int maxLength;
        QString typed;
        QString shown;
    } const cases[] = {
        {5, "12a3", "123"},
        {5, "-4x+5", "-4+5"},
        {5, "1" + point + "5", "1" + point + "5"},
        {5, "1 2;a3", "123"},
        {5, "123456", "12345"},
        {4, "-2000", "-200"},
        {0, "1234567", "1234567"},
    };
    for (const Case& c : cases) {
        SpinFixture f(-2000, 2000, 50, c.maxLength, true, 0);
        f.Focus();
        f.edit->selectAll();
        QTest::keyClick(f.edit, Qt::Key_Delete);
        QTest::keyClicks(f.edit, c.typed);
        EXPECT_EQ(f.Text(), c.shown) << c.typed.toStdString();
        // A refused key reports nothing. Typing 12a3 gives four changes: one for the Delete and
        // three for the digits that were kept.
        EXPECT_EQ(f.changes, 1 + int(c.shown.size())) << c.typed.toStdString();
    }
}

// 2500 is above the maximum, so a correction on Enter would show as 2000. Return is the main key
// and Enter the one on the keypad.
TEST(SpinEdit, EnterNeitherCorrectsNorFires) {
    SpinFixture f(-2000, 2000, 50, 5, true, 0);
    f.Focus();
    f.edit->selectAll();
    QTest::keyClicks(f.edit, "2500");
    const int changes = f.changes;
    QTest::keyClick(f.edit, Qt::Key_Return);
    QTest::keyClick(f.edit, Qt::Key_Enter);
    EXPECT_EQ(f.Text(), "2500");
    EXPECT_EQ(f.changes, changes);
}

// A paste that is too long is refused whole, not cut to fit: with a maximum length of 4, pasting
// 123456 leaves 400. With typing off, no editing key changes the text.
TEST(SpinEdit, PasteAndCutEditOnlyWhileTypingIsAllowed) {
    enum Key { Paste, Cut, Backspace, Digit };
    struct Case {
        bool typing;
        Key key;
        const char* clipboard;
        const char* shown;
    } const cases[] = {
        {true, Paste, "77", "77"},     {true, Cut, "", ""},
        {true, Backspace, "", ""},     {true, Paste, "123456", "400"}, // longer than may be typed
        {false, Paste, "77", "400"},   {false, Cut, "", "400"},
        {false, Backspace, "", "400"}, {false, Digit, "", "400"},
    };
    for (const Case& c : cases) {
        SpinFixture f(75, 825, 1, 4, c.typing, 400);
        f.Focus();
        // Set anew for each case, since a cut in an earlier case replaces what the clipboard
        // holds.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        f.edit->selectAll();
        switch (c.key) {
        case Paste:
            QTest::keySequence(f.edit, QKeySequence::Paste);
            break;
        case Cut:
            QTest::keySequence(f.edit, QKeySequence::Cut);
            break;
        case Backspace:
            QTest::keyClick(f.edit, Qt::Key_Backspace);
            break;
        case Digit:
            QTest::keyClick(f.edit, Qt::Key_5);
            break;
        }
        EXPECT_EQ(f.Text(), QString::fromUtf8(c.shown))
            << "typing " << c.typing << ", key " << c.key;
        // With typing allowed the text may now be empty or 77, so the step from 400 to 401 is
        // checked only where the text had to stay.
        if (c.typing)
            continue;
        // The spin keys still work when typing is off.
        QTest::keyClick(f.edit, Qt::Key_Up);
        EXPECT_EQ(f.edit->Value(), 401);
    }
}

} // namespace
