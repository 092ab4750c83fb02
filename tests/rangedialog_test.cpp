// The range dialog driven through the scripted modal seam, its controls, and the seam itself.
#include "rangedialog/rangedialog.h"
#include "rangedialogscript.h"
#include "scriptedmodal.h"
#include "expectedtexts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform::MessageButtons;
using platform::MessageKind;
using platform::MessageResult;
using platform::ScriptedModal;

namespace {

// Gathers the texts in the order the messages were shown, so callers can compare the whole list at
// once. The checks inside use EXPECT, which records a failure and carries on, so a message with a
// wrong kind, caption or button set still has its text in the result.
std::vector<QString> Warnings(const ScriptedModal& modal) {
    std::vector<QString> texts;
    for (const auto& shown : modal.shown) {
        EXPECT_EQ(shown.kind, MessageKind::Warning);
        EXPECT_EQ(shown.caption, "Warning");
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        texts.push_back(shown.text);
    }
    return texts;
}

} // namespace

// Each row is one call of GetRange, scripted as a list of passes, one for each time the dialog
// opens. The same dialog object serves all rows, so a row also shows that texts left by the row
// before do not leak into the next call.
TEST(GetRange, LoopsUntilTheRangeIsValidOrCancelled) {
    const struct {
        const char* name;
        double yMax, yMin;
        // A pass holds the text for max, the text for min and how the dialog is closed. An empty
        // entry leaves that edit as it stands: in "reversed refused, then corrected" the second
        // pass types only "3", and min is read again as the 2 left from the first pass.
        std::vector<RangeDialogPass> passes;
        bool result;
        // These are checked for a false result too, because values read before a refusal stay
        // stored. Max is read and stored before min: "7" with "x" leaves 7 and 0, while "abc" with
        // "1" leaves 10 and 0, the min not having been reached.
        double outMax, outMin;
        std::vector<QString> warnings;
    } cases[] = {
        {"OK without edits keeps the shown four digits",
         2.34567,
         -0.6,
         {{{}, {}, Accepted}},
         true,
         2.346,
         -0.6,
         {}},
        {"equal refused, then cancel",
         10,
         0,
         {{"5", "5", Accepted}, {{}, {}, Rejected}},
         false,
         5,
         5,
         {kNotAbove}},
        {"reversed refused, then corrected",
         10,
         0,
         {{"1", "2", Accepted}, {"3", {}, Accepted}},
         true,
         3,
         2,
         {kNotAbove}},
        {"unreadable min keeps the new max",
         10,
         0,
         {{"7", "x", Accepted}, {{}, {}, Rejected}},
         false,
         7,
         0,
         {kInvalid}},
        {"unreadable max stores nothing",
         10,
         0,
         {{"abc", "1", Accepted}, {{}, {}, Rejected}},
         false,
         10,
         0,
         {kInvalid}},
        {"cancel reads nothing", 10, 0, {{"9", "1", Rejected}}, false, 10, 0, {}},
        {"exponent and spaces", 10, 0, {{" 1e3 ", "-.5", Accepted}}, true, 1000, -0.5, {}},
    };
    RangeDialog dlg;
    // The separator is fixed so that texts such as "-.5" are read the same way whatever locale the
    // test runs in.
    dlg.SetDecimalSeparator('.');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each row starts with empty records and no leftover
        // script. The driver in place before is put back when the row ends.
        ScriptedModal modal;
        std::vector<RangeDialogSeen> seen;
        ScriptRangeDialog(modal, c.passes, seen);
        // GetRange both reads and writes these, so the constant table row is copied first.
        double yMax = c.yMax, yMin = c.yMin;
        EXPECT_EQ(dlg.GetRange(1, yMax, yMin), c.result);
        // A refused pass must open the dialog again, and a valid range or a cancel must end the
        // loop. The count therefore has to equal the number of passes exactly.
        EXPECT_EQ(modal.dialogsShown, static_cast<int>(c.passes.size()));
        // What comes back is the text read again, not the double passed in: 2.34567 is shown with
        // four digits as 2.346, so OK without any edit returns 2.346.
        EXPECT_DOUBLE_EQ(yMax, c.outMax);
        EXPECT_DOUBLE_EQ(yMin, c.outMin);
        EXPECT_EQ(Warnings(modal), c.warnings);
    }
}

// The doubles are formatted only for the first opening. After a refusal the edits must keep what
// was typed, even text that is no number.
TEST(GetRange, ShowsTheUsersOwnTextAfterARefusal) {
    RangeDialog dlg;
    dlg.SetDecimalSeparator('.');
    ScriptedModal modal;
    std::vector<RangeDialogSeen> seen;
    ScriptRangeDialog(
        modal,
        std::vector<RangeDialogPass>{{"1", "2", Accepted}, {"x", {}, Accepted}, {{}, {}, Rejected}},
        seen);
    // The pair covers both forms of the shown text: 3000 fits in four digits as it is, while
    // 0.00001234 turns to the exponent form, with no zero padding in the exponent.
    double yMax = 3000, yMin = 0.00001234;
    EXPECT_FALSE(dlg.GetRange(3, yMax, yMin));
    // An ASSERT, because the entries are indexed below and a shorter list would be read past its
    // end.
    ASSERT_EQ(seen.size(), 3u);
    // The texts are recorded as the dialog opens, before the pass types anything: the first entry
    // has 3000 although the first pass enters "1".
    EXPECT_EQ(seen[0].max, "3000");
    EXPECT_EQ(seen[0].min, "1.234E-5");
    EXPECT_EQ(seen[1].max, "1");
    EXPECT_EQ(seen[1].min, "2");
    // The "x" comes from the second pass, but the "2" is still from the first, since the second
    // pass left min alone.
    EXPECT_EQ(seen[2].max, "x");
    EXPECT_EQ(seen[2].min, "2");
    for (const RangeDialogSeen& s : seen)
        EXPECT_EQ(s.caption, "Bottom graph");
    // The first refusal is for 1 not being above 2, the second for "x" being unreadable. The order
    // of the list matters.
    EXPECT_EQ(Warnings(modal), (std::vector<QString>{kNotAbove, kInvalid}));
}

TEST(GetRange, CaptionNamesTheGraph) {
    // Row order counts here. Both 0 and 4 get the bottom caption, but -1 is expected to show the
    // caption of the row before it, so 2 is repeated just ahead of it to make that differ from
    // "Bottom graph".
    const struct {
        int32_t which;
        const char* caption;
    } cases[] = {{1, "Top graph"},    {2, "Middle graph"}, {3, "Bottom graph"}, {0, "Bottom graph"},
                 {4, "Bottom graph"}, {2, "Middle graph"}, {-1, "Middle graph"}};
    RangeDialog dlg;
    // Must come before the loop, since the first GetRange call sets the title.
    EXPECT_EQ(dlg.windowTitle(), "");
    // Nothing is scripted, so each dialog is answered with Rejected and GetRange returns false at
    // once. The title stays on the dialog and can be read afterwards.
    ScriptedModal modal;
    for (const auto& c : cases) {
        double yMax = 1, yMin = 0;
        EXPECT_FALSE(dlg.GetRange(c.which, yMax, yMin));
        EXPECT_EQ(dlg.windowTitle(), c.caption) << "Which = " << c.which;
    }
}

TEST(GetRange, UsesTheCommaWhereTheLocaleDoes) {
    RangeDialog dlg;
    dlg.SetDecimalSeparator(',');
    ScriptedModal modal;
    std::vector<RangeDialogSeen> seen;
    // With a comma as separator "0.5" is unreadable and gets the invalid warning. The second pass
    // corrects only max, and "0,1" is still in the min edit to be read as 0.1.
    ScriptRangeDialog(
        modal, std::vector<RangeDialogPass>{{"0.5", "0,1", Accepted}, {"0,5", {}, Accepted}}, seen);
    double yMax = 2.5, yMin = -0.25;
    EXPECT_TRUE(dlg.GetRange(2, yMax, yMin));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].max, "2,5");
    EXPECT_EQ(seen[0].min, "-0,25");
    EXPECT_EQ(Warnings(modal), std::vector<QString>{kInvalid});
    EXPECT_DOUBLE_EQ(yMax, 0.5);
    EXPECT_DOUBLE_EQ(yMin, 0.1);
}

// The limit binds what the user enters, not what setText puts in. From "123456", three backspaces
// leave "123", then "7" fits and "8" is dropped, giving "1237". A paste is cut to the room left:
// "1" plus "-2.5e3" becomes "1-2.".
TEST(RangeDialog, TypingStopsAtFourCharacters) {
    const struct {
        const char* start;
        const char* typed;  // typed key by key
        int backspaces;     // pressed before typing
        const char* pasted; // pasted with Ctrl+V after typing, if set
        const char* result;
    } cases[] = {
        {"", "123456", 0, nullptr, "1234"},    {"12", "345", 0, nullptr, "1234"},
        {"123456", "7", 0, nullptr, "123456"}, // longer text from the program stays
        {"123456", "7", 1, nullptr, "12345"},  // shortened, but still not lengthened
        {"123456", "78", 3, nullptr, "1237"},  {"", "", 0, "98765", "9876"},
        {"1", "", 0, "-2.5e3", "1-2."},
    };
    RangeDialog dlg;
    dlg.show();
    for (QLineEdit* edit : {dlg.maxEdit, dlg.minEdit}) {
        for (const auto& c : cases) {
            // setText also puts the cursor at the end, so the backspaces remove the last
            // characters and the typing appends.
            edit->setText(c.start);
            edit->setFocus();
            for (int i = 0; i < c.backspaces; ++i)
                QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, c.typed);
            if (c.pasted) {
                QGuiApplication::clipboard()->setText(c.pasted);
                QTest::keySequence(edit, QKeySequence::Paste);
            }
            EXPECT_EQ(edit->text(), c.result)
                << edit->objectName().toStdString() << ": " << c.start << " + " << c.typed;
        }
    }
    dlg.hide();
}

TEST(RangeDialog, PasteFromTheContextMenuStopsAtFourToo) {
    RangeDialog dlg;
    dlg.show();
    dlg.maxEdit->setText("1");
    QGuiApplication::clipboard()->setText("23456");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            dlg.maxEdit->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers at once and the edit opens its menu without blocking, so the menu is
    // already the active popup on the next line.
    QApplication::sendEvent(dlg.maxEdit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    // Matched by prefix because Qt may add the shortcut to the action's text, and through tr so
    // that a translated menu is found as well.
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    ASSERT_NE(paste, nullptr);
    // Triggered while the menu is still open, as closing it may dispose of the menu and its
    // actions. With "1" already there, only "234" of the pasted text fits.
    paste->trigger();
    menu->close();
    EXPECT_EQ(dlg.maxEdit->text(), "1234");
}

TEST(RangeDialog, ControlsSitWhereTheLayoutPutsThem) {
    RangeDialog dlg;
    const struct {
        QWidget* control;
        const char* name;
        // Left, top, width and height, in the dialog's own coordinates.
        QRect geometry;
    } cases[] = {
        {dlg.maxLabel, "maxLabel", {8, 9, 106, 16}},
        {dlg.minLabel, "minLabel", {8, 45, 102, 16}},
        {dlg.maxEdit, "maxEdit", {136, 7, 108, 24}},
        {dlg.minEdit, "minEdit", {136, 43, 109, 24}},
        {dlg.okButton, "okButton", {86, 71, 77, 27}},
        {dlg.cancelButton, "cancelButton", {172, 71, 77, 27}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control->objectName(), c.name);
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.name;
    }
    EXPECT_EQ(dlg.size(), QSize(255, 102));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_EQ(dlg.maxLabel->text(), "Maximum y value:");
    EXPECT_EQ(dlg.minLabel->text(), "Minimum y value:");
    EXPECT_EQ(dlg.maxEdit->accessibleName(), "Maximum y value");
    EXPECT_EQ(dlg.minEdit->accessibleName(), "Minimum y value");
    EXPECT_EQ(dlg.okButton->text(), "OK");
    EXPECT_EQ(dlg.cancelButton->text(), "Cancel");
    EXPECT_FALSE(dlg.okButton->icon().isNull());
    EXPECT_FALSE(dlg.cancelButton->icon().isNull());
    EXPECT_TRUE(dlg.font().bold());
    // Child widgets inherit the dialog's bold font unless they set their own, so the edits must
    // override it.
    EXPECT_FALSE(dlg.maxEdit->font().bold());
    EXPECT_GT(dlg.maxEdit->font().pixelSize(), dlg.font().pixelSize());

    // Tab order: max, min, OK, Cancel, and max has the focus when first shown.
    std::vector<QWidget*> order;
    QWidget* w = dlg.maxEdit;
    // The focus chain is a ring that also holds widgets Tab skips, such as labels, hence the
    // policy test. The body runs before the condition because the walk starts on the widget that
    // ends it.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != dlg.maxEdit);
    EXPECT_EQ(order,
              (std::vector<QWidget*>{dlg.maxEdit, dlg.minEdit, dlg.okButton, dlg.cancelButton}));
    dlg.show();
    // focusWidget names the child that has or would get the focus, so this does not depend on the
    // window being active.
    EXPECT_EQ(dlg.focusWidget(), dlg.maxEdit);

    const QPoint screenCentre = dlg.screen()->geometry().center();
    // Two pixels in all, across and down together, allow for centres being rounded to whole
    // pixels.
    EXPECT_LE((dlg.frameGeometry().center() - screenCentre).manhattanLength(), 2);
    dlg.hide();
}

TEST(RangeDialog, EnterAcceptsEscAndCloseBoxCancel) {
    const struct {
        const char* how;
        std::function<void(RangeDialog&)> close;
        int result;
    } cases[] = {
        {"Enter", [](RangeDialog& d) { QTest::keyClick(d.maxEdit, Qt::Key_Return); }, Accepted},
        {"Esc", [](RangeDialog& d) { QTest::keyClick(d.minEdit, Qt::Key_Escape); }, Rejected},
        {"close box", [](RangeDialog& d) { d.close(); }, Rejected},
        {"OK", [](RangeDialog& d) { QTest::mouseClick(d.okButton, Qt::LeftButton); }, Accepted},
        {"Cancel", [](RangeDialog& d) { QTest::mouseClick(d.cancelButton, Qt::LeftButton); },
         Rejected},
    };
    RangeDialog dlg;
    for (const auto& c : cases) {
        // A value that is neither Accepted nor Rejected, so a result left by the row before cannot
        // pass for this one.
        dlg.setResult(-1);
        dlg.show();
        c.close(dlg);
        EXPECT_FALSE(dlg.isVisible()) << c.how;
        EXPECT_EQ(dlg.result(), c.result) << c.how;
    }
}

TEST(ScriptedModal, AnswersFromTheQueueThenTheCallbackThenSafely) {
    ScriptedModal modal;
    EXPECT_EQ(&platform::Modal(), &modal);
    modal.answers = {MessageResult::Yes};
    const QString text = QStringLiteral("Question");
    // Asks through platform::Modal(), not the local object, so the installed driver is what gets
    // tested.
    auto ask = [&](MessageButtons buttons) {
        return platform::Modal().Message(nullptr, MessageKind::Information, "Caption", text,
                                         buttons);
    };
    EXPECT_EQ(ask(MessageButtons::YesNo), MessageResult::Yes); // from the queue
    const struct {
        MessageButtons buttons;
        MessageResult safe;
    } defaults[] = {{MessageButtons::Ok, MessageResult::Ok},
                    {MessageButtons::YesNo, MessageResult::No},
                    {MessageButtons::YesCancel, MessageResult::Cancel}};
    // With the queue used up and no callback set, the answer is the one that declines, or Ok where
    // it is the only button.
    for (const auto& d : defaults)
        EXPECT_EQ(ask(d.buttons), d.safe);
    modal.answer = [](const ScriptedModal::Shown&) { return MessageResult::Yes; };
    EXPECT_EQ(ask(MessageButtons::YesCancel), MessageResult::Yes);
    // One question from the queue, three by default and one from the callback: answered by any
    // route, each is recorded.
    EXPECT_EQ(modal.shown.size(), 5u);
    EXPECT_EQ(modal.shown.back().caption, "Caption");
    EXPECT_EQ(modal.shown.back().text, text);

    QDialog dialog;
    EXPECT_EQ(platform::Modal().ExecDialog(dialog), QDialog::Rejected);
    // Both are set before the next calls to show that the queue goes first. The callback's 7 then
    // comes through unchanged.
    modal.dialogs.push_back([](QDialog&) { return int(QDialog::Accepted); });
    modal.dialog = [](QDialog&) { return 7; };
    EXPECT_EQ(platform::Modal().ExecDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(platform::Modal().ExecDialog(dialog), 7);
    EXPECT_EQ(modal.dialogsShown, 3);

    platform::Modal().ShowHelp(nullptr, "help.html");
    EXPECT_EQ(modal.helpShown, std::vector<QString>{"help.html"});
}

// Drivers nest: each remembers the one it replaced, so they must be destroyed in reverse order of
// creation, which the scopes ensure.
TEST(ScriptedModal, PutsThePreviousDriverBack) {
    platform::ModalDriver* before = &platform::Modal();
    {
        ScriptedModal outer;
        {
            ScriptedModal inner;
            EXPECT_EQ(&platform::Modal(), &inner);
        }
        EXPECT_EQ(&platform::Modal(), &outer);
    }
    EXPECT_EQ(&platform::Modal(), before);
    EXPECT_EQ(platform::DefaultCaption(MessageKind::Information), "Information");
    EXPECT_EQ(platform::DefaultCaption(MessageKind::Warning), "Warning");
    EXPECT_EQ(platform::DefaultCaption(MessageKind::Error), "Error");
}
