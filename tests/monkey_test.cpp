// A monkey at the mouse and keyboard: a long, seeded session of random user actions on the
// main window (page switches, spin steps, typed focal lengths with garbage among them, check
// boxes, drags anywhere on the bench, Start, Restart, rescaling through the range dialog,
// Copy data, and random answers to every message box), with the window's invariants checked
// after every action.
//
// MONKEY_SEED and MONKEY_EVENTS choose the session (defaults below). A failure names the
// seed, the action number and the last actions, so that the session can be replayed.
#include "fourdigits.h"
#include "thinlens.h"
#include "windowharness.h"

#include "platform/imagecontrol.h"
#include "platform/notebook.h"
#include "platform/systemlocale.h"
#include "rangedialog/rangedialog.h"
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <string>
#include <vector>

using platform::MessageButtons;
using platform::MessageResult;
using platform::ScriptedModal;
using platform::SpinEdit;

namespace {

using Command = MainWindow::Command;
using lab::DataPoint;
using lab::DataSize;
using lab::Page;

constexpr uint64_t kDefaultSeed = 20240917;
constexpr int kDefaultEvents = 3000;
// The number of finished actions a failure message lists. The action that failed is added to them
// by Log.
constexpr size_t kLogLength = 40;

// Reads a whole number from the environment. An unset or empty variable, or one with anything
// after the number, gives the fallback, so 12abc counts as not set. Base 0 lets a seed be written
// in hexadecimal with 0x as well.
uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    return end && *end == '\0' ? value : fallback;
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Act draws an action and Perform carries it out through the window's own controls. The test body
// then calls the invariant checks, which compare the window with its model, with the snapshot
// taken before the action, or with results calculated here. Boxes and dialogs that open during an
// action are answered by the two hooks set in the constructor.
class Monkey : public ::testing::Test, protected WindowHarness {
protected:
    // The values index the weight lists in Act, so a new action needs its weight at the same place
    // in both lists and a case in Perform. Count must stay last, because it gives the lists their
    // length.
    enum class Action {
        Page,
        SpinKey,
        SpinButton,
        Type,
        Focus,
        Check,
        Drag,
        Start,
        Restart,
        Rescale,
        Copy,
        Help,
        Hold,
        Count
    };

    // The single source of chance for actions, typed texts and box answers. One more or one fewer
    // draw anywhere changes everything after it, so a seed replays a session just with the same
    // code, and with the same standard library, whose distributions may differ from another's.
    std::mt19937_64 rng;
    std::deque<std::string> log; // the last actions, for the failure message
    std::string current;         // the action being taken, with the boxes it met
    // Counts the dialog's appearances within one rescaling. ChooseRescale sets it back to 0, and
    // AnswerDialog gives up when it grows too large.
    int dialogPasses = 0;
    int refusedStarts = 0;
    int zoomRuns = 0;
    std::string refusal; // what a refused Start changed, if anything

    // What the window held before the action.
    struct Snapshot {
        bool running = false;
        // These are the settings an experiment must leave alone. Lens 2's position is missing
        // because the user moves it during an experiment, and p3 is held apart because it is
        // frozen on the varifocal page but not on the zoom page.
        std::array<int32_t, 4> lenses{}; // f1, f2, f3, p1
        std::array<bool, 3> boxes{};
        int32_t p3 = 0;
        // Entries run from 1 to DataSize, as in the experiment's own table. Entry 0 is unused,
        // which lets both be read with the same index.
        std::array<DataPoint, DataSize + 1> data{};
    } before;

    Snapshot Take() const {
        Snapshot s;
        s.running = window.Experiments().Running();
        s.lenses = {Focal(1)->Value(), Focal(2)->Value(), Focal(3)->Value(), Position(1)->Value()};
        s.boxes = {InSystem(1)->Checked(), InSystem(2)->Checked(), InSystem(3)->Checked()};
        s.p3 = Position(3)->Value();
        for (int k = 1; k <= DataSize; ++k)
            s.data[k] = window.Experiments().Point(k);
        return s;
    }

    Monkey() {
        // The hooks are called while an action is still under way, so an answer draws from the
        // same generator and its note joins that action's log line.
        modal.answer = [this](const ScriptedModal::Shown& box) { return Answer(box); };
        modal.dialog = [this](QDialog& shown) { return AnswerDialog(shown); };
    }
    // Shown and active, so that only visible controls are used and focus moves as it does for
    // a user.
    void SetUp() override { ShowActive(); }

    // --- Randomness and the log ---

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }
    // Each item has the same chance, so naming one several times makes it likelier. The list must
    // not be empty.
    template <typename T> T Pick(std::initializer_list<T> items) {
        return items.begin()[Uniform(0, static_cast<int>(items.size()) - 1)];
    }
    // An action may add several notes, such as its own and one for each box it met. They are
    // joined by semicolons into one log line.
    void Note(const std::string& text) { current += (current.empty() ? "" : "; ") + text; }
    // The current action is not yet in the log while its checks run, so it is added here as the
    // last line, the one that led to the failure.
    std::string Log() const {
        std::string text;
        for (const std::string& step : log)
            text += "    " + step + "\n";
        return text + "    " + current + "\n";
    }

    // --- What the user can reach ---

    static bool Usable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }
    // An item counts as usable when its menu is enabled too. A greyed menu keeps a user from its
    // items, but trigger would still run an item that is itself enabled.
    static bool Usable(const QAction* item, const QMenu* menu) {
        return item->isEnabled() && menu->menuAction()->isEnabled();
    }
    static std::string Name(const QObject* o) { return o->objectName().toStdString(); }

    // A usable spin edit: any of the six, or only a focal length or only a position.
    SpinEdit* AnySpinEdit(int kind /* 0 any, 1 focal, 2 position */) {
        std::vector<SpinEdit*> usable;
        for (int n = 1; n <= 3; ++n) {
            if (kind != 2 && Usable(Focal(n)))
                usable.push_back(Focal(n));
            if (kind != 1 && Usable(Position(n)))
                usable.push_back(Position(n));
        }
        // Returns null when no control of the wanted kind can be used, for example on the
        // introduction page, where the lens panel is hidden. The callers then report that the
        // action was not possible.
        return usable.empty() ? nullptr : usable[Uniform(0, static_cast<int>(usable.size()) - 1)];
    }

    // A click into a control gives it the keyboard.
    void FocusOn(QWidget* w) {
        // Moving the focus matters beyond the control itself: a focal length typed out of range is
        // corrected when its field loses the focus. Events sent straight to a widget do not move
        // it, so the actions call this first.
        if (QApplication::focusWidget() != w && w->focusPolicy() != Qt::NoFocus)
            w->setFocus(Qt::MouseFocusReason);
    }

    // --- Answers to the message boxes and the range dialog ---

    MessageResult Answer(const ScriptedModal::Shown& box) {
        MessageResult result = MessageResult::Ok;
        switch (box.buttons) {
        case MessageButtons::Ok:
            break;
        case MessageButtons::YesNo:
            result = Chance(0.5) ? MessageResult::Yes : MessageResult::No;
            break;
        case MessageButtons::YesCancel:
            result = Chance(0.5) ? MessageResult::Yes : MessageResult::Cancel;
            break;
        }
        // The result is used as the index, so the names must stand in the order of the
        // MessageResult values.
        static const char* const names[] = {"Ok", "Cancel", "Yes", "No"};
        Note("box \"" + box.text.left(30).toStdString() + "\" -> " +
             names[static_cast<int>(result)]);
        return result;
    }

    // Chooses with equal chance among plausible numbers, extreme ones, garbage and random keys, so
    // the dialog meets entries it should take as well as entries it should turn down.
    std::string DialogText() {
        const char sep = platform::SystemDecimalSeparator();
        switch (Uniform(0, 3)) {
        case 0: { // a plausible number
            std::string t = std::to_string(Uniform(-3000, 3000));
            // The fraction uses the system's own decimal separator, as a user would type it: -120
            // may become -120.7 or -120,7.
            if (Chance(0.3))
                t += sep + std::to_string(Uniform(0, 99));
            return t;
        }
        case 1: // a huge or tiny one, as far as four characters go
            return Pick<const char*>(
                {"9e99", "-9e9", "1e-9", "9E30", "1e4", "-1e8", "1e", ".", "-0"});
        case 2: // garbage
            return Pick<const char*>(
                {"", "-", "+", "x", "1,5", "12a", "--1", "e5", " ", "1 2", "1.2.", "abcd"});
        default: { // random keys
            static const char keys[] = "0123456789-+.,eE x";
            std::string t;
            // sizeof counts the closing zero byte too, so the last real character is at sizeof -
            // 2. The string has 18 characters, which gives a size of 19 and indexes 0 to 17.
            for (int i = Uniform(1, 6); i > 0; --i)
                t += keys[Uniform(0, static_cast<int>(sizeof keys) - 2)];
            return t;
        }
        }
    }

    int AnswerDialog(QDialog& shown) {
        // The cast to a reference throws if some other dialog turns up, which fails the test
        // instead of typing into the wrong window.
        auto& d = dynamic_cast<RangeDialog&>(shown);
        // The dialog can come back after an entry it does not take. Twelve appearances are
        // answered at random and the thirteenth is cancelled, so one rescaling cannot go on
        // without end.
        if (++dialogPasses > 12) { // the monkey gives up
            Note("dialog: Cancel");
            return QDialog::Rejected;
        }
        std::string edits;
        for (QLineEdit* edit : {d.maxEdit, d.minEdit}) {
            switch (Uniform(0, 3)) {
            case 0: // left as shown
                break;
            case 1: { // replaced by typing
                const std::string text = DialogText();
                // With everything selected, the first key replaces the old text. An empty text has
                // no keys to send, so Backspace deletes the selection in its place.
                edit->selectAll();
                if (text.empty())
                    QTest::keyClick(edit, Qt::Key_Backspace);
                else
                    QTest::keyClicks(edit, Text(text));
                break;
            }
            case 2: // shortened
                // Moves the cursor to the end without selecting, so that each Backspace takes one
                // character.
                edit->end(false);
                for (int i = Uniform(1, 3); i > 0; --i)
                    QTest::keyClick(edit, Qt::Key_Backspace);
                break;
            default: // typed onto the end
                edit->end(false);
                QTest::keyClicks(edit, Text(DialogText()));
                break;
            }
            // Logs what the field holds after the keys, which may be less than was typed if the
            // field limits its length or its characters.
            edits += " \"" + edit->text().toStdString() + "\"";
        }
        const bool ok = Chance(0.6);
        Note("dialog" + edits + (ok ? " OK" : " Cancel"));
        return ok ? QDialog::Accepted : QDialog::Rejected;
    }

    // --- The actions; each returns false when nothing of its kind is usable now ---

    bool ChangePage() {
        QTabBar* tabs = window.Pages()->TabBar();
        // The page is drawn before the way of changing to it. The arrow keys ignore it and move
        // from the current tab, and the other ways may pick the page that is already open.
        const int page = Uniform(0, 3);
        switch (Uniform(0, 3)) {
        case 0:
            Note("click tab " + std::to_string(page));
            ClickTab(static_cast<Page>(page));
            break;
        case 1:
            Note("select page " + std::to_string(page));
            window.Pages()->SetPageIndex(page);
            break;
        case 2: {
            const Qt::Key key = Pick({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
            Note(std::string("tab bar key ") + (key == Qt::Key_Left    ? "Left"
                                                : key == Qt::Key_Right ? "Right"
                                                : key == Qt::Key_Up    ? "Up"
                                                                       : "Down"));
            FocusOn(tabs);
            QTest::keyClick(tabs, key);
            break;
        }
        default: {
            // The letters stand in page order, introduction, ray tracing, varifocal and zoom, and
            // so does the string used for the log. Both are indexed by the page number.
            static const Qt::Key letters[] = {Qt::Key_I, Qt::Key_R, Qt::Key_V, Qt::Key_Z};
            Note("Alt+" + std::string(1, "IRVZ"[page]));
            // A real key press goes to the widget that has the focus, so the shortcut has to work
            // from there. The window itself is used when nothing has the focus.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            QTest::keyClick(target, letters[page], Qt::AltModifier);
            break;
        }
        }
        // Succeeds on every call, since the pages can be changed in any state. Act relies on such
        // actions to come to an end.
        return true;
    }

    bool StepKey() {
        SpinEdit* edit = AnySpinEdit(0);
        if (!edit)
            return false;
        const bool up = Chance(0.5);
        Note(Name(edit) + (up ? " Up" : " Down"));
        FocusOn(edit);
        QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down);
        return true;
    }

    bool StepButton() {
        SpinEdit* edit = AnySpinEdit(0);
        if (!edit)
            return false;
        const int steps = Chance(0.5) ? 1 : -1;
        Note(Name(edit) + (steps > 0 ? " up button" : " down button"));
        FocusOn(edit);
        // Calls the step directly in place of a click on the small arrow, whose place on the
        // screen depends on the style. The focus was moved first, as a click would do.
        edit->stepBy(steps);
        return true;
    }

    std::string TypedText() {
        switch (Uniform(0, 3)) {
        case 0:
            return std::to_string(Uniform(-2100, 2100));
        case 1: // what a student would type, so that experiments get going
            // Gives multiples of 5 from 25 to 700, focal lengths that are well within the limits.
            return std::to_string(Uniform(5, 140) * 5);
        case 2:
            // Gathers edge cases: an empty text, lone signs, several ways to write 0, the limits
            // 2000 and -2000 with -2001 just beyond, a number too large for 32 bits, and texts
            // that are no whole number.
            return Pick<const char*>({"",      "-",     "+",
                                      "0",     "-0",    "00",
                                      "5000",  "-9999", "75",
                                      "-75",   "1.5",   "300",
                                      "x",     "2e3",   "99999999999",
                                      "-2000", "2000",  "-2001",
                                      "1",     "-1",    "12a",
                                      " 12",   "+450",  "--5",
                                      "0.0",   "-.",    "a very long string of letters"});
        default: {
            static const char keys[] = "0123456789-+.,eEaZ ";
            std::string t;
            for (int i = Uniform(1, 15); i > 0; --i)
                t += keys[Uniform(0, static_cast<int>(sizeof keys) - 2)];
            return t;
        }
        }
    }

    bool TypeInto() {
        // Mostly focal lengths; now and then a position edit, which refuses typing.
        SpinEdit* edit = AnySpinEdit(Chance(0.9) ? 1 : 2);
        if (!edit)
            return false;
        const std::string text = TypedText();
        FocusOn(edit);
        std::string how;
        // The starting point decides how old and new text mix. After Ctrl+A the typing replaces
        // the value, while after End or Home the new characters are joined to the old ones.
        switch (Uniform(0, 2)) {
        case 0:
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            how = "over all";
            break;
        case 1:
            QTest::keyClick(edit, Qt::Key_End);
            how = "at the end";
            break;
        default:
            QTest::keyClick(edit, Qt::Key_Home);
            how = "at the start";
            break;
        }
        // In three cases out of ten, one to three deletions come first. After Ctrl+A the first one
        // clears the whole field, which leaves it empty if the text is empty too.
        for (int i = Chance(0.3) ? Uniform(1, 3) : 0; i > 0; --i)
            QTest::keyClick(edit, Pick({Qt::Key_Backspace, Qt::Key_Delete}));
        if (!text.empty())
            QTest::keyClicks(edit, Text(text));
        // Noted after the typing, so the log shows both the keys sent and what the field made of
        // them, which differ when it refuses characters.
        Note("type \"" + text + "\" into " + Name(edit) + " " + how + " -> \"" +
             edit->text().toStdString() + "\"");
        if (Chance(0.3))
            QTest::keyClick(edit, Qt::Key_Return);
        // Half the time the focus stays, so an unfinished or out-of-range text is still in the
        // field when the next action comes. Moving away makes the field settle its value.
        if (Chance(0.5))
            MoveFocus();
        return true;
    }

    bool MoveFocus() {
        QWidget* from = QApplication::focusWidget();
        // Either steps with Tab from the present widget, which tests the tab order, or goes
        // straight to a chosen one. With nothing focused just the second way is open.
        if (Chance(0.5) && from) {
            const bool back = Chance(0.3);
            Note(std::string(back ? "Shift+Tab" : "Tab") + " from " + Name(from));
            QTest::keyClick(from, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            std::vector<QWidget*> usable;
            // The tab bar belongs to every page, so the list has at least one usable entry and the
            // index below stays valid.
            for (QWidget* w : std::initializer_list<QWidget*>{
                     window.Pages()->TabBar(), Focal(1), Focal(2), Focal(3), Position(1),
                     Position(2), Position(3), InSystem(1), InSystem(2), InSystem(3),
                     window.StartButton(Page::Zoom), window.StartButton(Page::Varifocal)}) {
                if (Usable(w))
                    usable.push_back(w);
            }
            QWidget* to = usable[Uniform(0, static_cast<int>(usable.size()) - 1)];
            Note("focus " + Name(to));
            FocusOn(to);
        }
        return true;
    }

    bool ClickCheckBox() {
        std::vector<platform::CheckBox*> usable;
        for (int n = 1; n <= 3; ++n) {
            if (Usable(InSystem(n)))
                usable.push_back(InSystem(n));
        }
        if (usable.empty())
            return false;
        platform::CheckBox* box = usable[Uniform(0, static_cast<int>(usable.size()) - 1)];
        // Both ways of working a check box are used, the mouse more often. A click needs no focus
        // beforehand, but the Space key goes to the box as its focused widget.
        if (Chance(0.7)) {
            Note("click " + Name(box));
            QTest::mouseClick(box, Qt::LeftButton);
        } else {
            Note("Space on " + Name(box));
            FocusOn(box);
            QTest::keyClick(box, Qt::Key_Space);
        }
        return true;
    }

    int Column() {
        const int width = window.BenchPicture()->width();
        // Six times in ten the column lies within 7 pixels of a lens, near enough to take hold of
        // one often. Of the rest, one in ten is far outside the picture, 4 % of all, and the other
        // 36 % fall anywhere up to 60 pixels beyond its edges.
        if (Chance(0.6))
            return window.Bench().View().BenchX(Position(Uniform(1, 3))->Value()) + Uniform(-7, 7);
        if (Chance(0.1))
            return Pick({-100000, -3000, 3000, 100000});
        return Uniform(-60, width + 60);
    }

    bool DragOnBench() {
        if (!Usable(window.BenchPicture()))
            return false;
        // The left button is listed three times, so one drag in four uses the right button.
        const Qt::MouseButton button =
            Pick({Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton});
        const int row =
            Chance(0.9) ? Uniform(0, window.BenchPicture()->height() - 1) : Uniform(-50, 300);
        const int from =
            Uniform(0, 9) == 0 ? Uniform(-20, window.BenchPicture()->width() + 20) : Column();
        std::string text = std::string(button == Qt::LeftButton ? "drag" : "right-drag") +
                           " from " + std::to_string(from);
        QTest::mousePress(window.BenchPicture(), button, {}, {from, row});
        int to = from;
        for (int k = Uniform(0, 6); k > 0; --k) {
            // Most moves go up to 80 pixels from the last place, as a hand would. Three in ten
            // jump to a fresh column, which can pass over another lens in a single event.
            to = Chance(0.3) ? Column() : to + Uniform(-80, 80);
            text += " " + std::to_string(to);
            QTest::mouseMove(window.BenchPicture(), {to, Uniform(-50, 300)});
        }
        // Now and then the button is released at a place no move event has reported, so the
        // release itself has to cope with a new position.
        if (Chance(0.2))
            to = Column();
        text += " up at " + std::to_string(to);
        Note(text);
        QTest::mouseRelease(window.BenchPicture(), button, {}, {to, row});
        return true;
    }

    // Everything a Start could touch.
    struct Whole {
        // The default comparison covers each member, so whatever is added to the struct is
        // compared without further work. The pictures are compared by their pixels.
        bool operator==(const Whole&) const = default;
        bool running;
        double required;
        std::array<int32_t, 12> positions; // value, minimum, maximum, step of p1, p2, p3
        // Holds the text as shown rather than the value, so a rewritten field counts as a change
        // even if it reads as the same number.
        std::array<QString, 3> focal;
        std::array<bool, 13> enabled;
        std::vector<bool> recorded;
        QImage bench, scale;
        QString status;
    };
    Whole TakeWhole() const {
        Whole w{window.Experiments().Running(),
                window.Activity().Bench().requiredImagePosition,
                {},
                {},
                {},
                {},
                {},
                {},
                {}};
        for (int n = 1; n <= 3; ++n) {
            const SpinEdit* p = Position(n);
            // Each lens takes four places in a row: lens 1 has 0 to 3, lens 2 has 4 to 7 and lens
            // 3 has 8 to 11.
            w.positions[4 * (n - 1)] = p->Value();
            w.positions[4 * (n - 1) + 1] = p->MinValue();
            w.positions[4 * (n - 1) + 2] = p->MaxValue();
            w.positions[4 * (n - 1) + 3] = p->Increment();
            w.focal[n - 1] = Focal(n)->text();
        }
        // There are 13 widgets, the size of the enabled array. Adding one here means enlarging
        // that array as well, since the loop below writes one entry per widget.
        const QWidget* widgets[] = {Position(1),
                                    Position(2),
                                    Position(3),
                                    Focal(1),
                                    Focal(2),
                                    Focal(3),
                                    InSystem(1),
                                    InSystem(2),
                                    InSystem(3),
                                    window.BenchPicture(),
                                    window.StartPanelOf(Page::Varifocal),
                                    window.StartPanelOf(Page::Zoom),
                                    window.GraphPicture(1)};
        for (size_t i = 0; i < std::size(widgets); ++i)
            w.enabled[i] = widgets[i]->isEnabled() && !widgets[i]->isHidden();
        for (int k = 1; k <= DataSize; ++k)
            w.recorded.push_back(window.Experiments().Point(k).Recorded);
        // Takes copies, so that drawing done by the Start cannot alter the pictures it will be
        // compared with.
        w.bench = window.BenchPicture()->Picture().copy();
        w.scale = window.BenchScale()->Picture().copy();
        w.status = window.StatusLine()->text();
        return w;
    }

    bool ClickStart() {
        // At most one start panel is visible at a time, the one of the current experiment page, so
        // at most one of the two buttons is usable. On the other pages the action is not possible.
        for (QPushButton* button :
             {window.StartButton(Page::Zoom), window.StartButton(Page::Varifocal)}) {
            if (Usable(button)) {
                Note("Start (" + Name(button) + ")");
                // Pressing the button takes the focus first, which settles a typed value.
                FocusOn(button);
                // Taken after the focus has moved: the settling of a typed value belongs to the
                // focus change and must not be blamed on the Start.
                const Whole whole = TakeWhole();
                const bool zoom = button == window.StartButton(Page::Zoom);
                QTest::mouseClick(button, Qt::LeftButton);
                // The list of boxes is emptied before each action, so the first one in it came up
                // during this action. An error box there means the Start was refused, while a
                // question or warning does not.
                const bool refused = !modal.shown.empty() &&
                                     modal.shown.front().kind == platform::MessageKind::Error;
                if (refused) {
                    ++refusedStarts;
                    // The finding is stored because a fatal assertion needs a function returning
                    // void, and this one returns bool. The test body checks the text after the
                    // action.
                    if (!(TakeWhole() == whole))
                        refusal = "a refused Start changed the window";
                } else {
                    zoomRuns += zoom;
                }
                return true;
            }
        }
        return false;
    }

    // A position key held down: many steps in a row, towards a limit.
    bool HoldKey() {
        SpinEdit* edit = AnySpinEdit(2);
        if (!edit)
            return false;
        const bool up = Chance(0.5);
        const int presses = Uniform(5, 60);
        Note(Name(edit) + (up ? " Up" : " Down") + " x" + std::to_string(presses));
        FocusOn(edit);
        // Stops early if the control gets disabled on the way, since a user's key would no longer
        // step it.
        for (int i = 0; i < presses && edit->isEnabled(); ++i)
            QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down);
        return true;
    }

    bool ChooseRestart() {
        if (!Usable(window.Action(Command::Restart), window.OptionsMenu()))
            return false;
        Note("Options > Restart");
        window.Action(Command::Restart)->trigger();
        return true;
    }

    bool ChooseRescale() {
        const int n = Uniform(1, 3);
        QAction* items[] = {window.Action(Command::RescaleTop),
                            window.Action(Command::RescaleMiddle),
                            window.Action(Command::RescaleBottom)};
        platform::ImageControl* images[] = {window.GraphPicture(1), window.GraphPicture(2),
                                            window.GraphPicture(3)};
        // Each rescaling gets its full number of dialog appearances, whatever the one before has
        // used up.
        dialogPasses = 0;
        // If the menu way is drawn but not usable, the click on the graph is tried next. If
        // neither is possible the action reports false and Act draws again.
        if (Chance(0.5) && Usable(items[n - 1], window.OptionsMenu())) {
            Note("Options > " + Name(items[n - 1]));
            items[n - 1]->trigger();
            return true;
        }
        if (Usable(images[n - 1])) {
            // Any point of the graph will do, so the click is spread over the whole picture, its
            // edges included.
            const QPoint at(Uniform(0, images[n - 1]->width() - 1),
                            Uniform(0, images[n - 1]->height() - 1));
            Note("click " + Name(images[n - 1]));
            QTest::mouseClick(images[n - 1], Qt::LeftButton, {}, at);
            return true;
        }
        return false;
    }

    bool ChooseCopyData() {
        if (!Usable(window.Action(Command::CopyData), window.EditMenu()))
            return false;
        Note("Edit > Copy data");
        // Puts a known text on the clipboard first. If the command then wrote nothing, this word
        // would be found in place of the table and ClipboardHoldsTheTable would fail.
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
        window.Action(Command::CopyData)->trigger();
        return true;
    }

    bool AskForHelp() {
        if (Chance(0.5)) {
            Note("Help > About");
            window.Action(Command::About)->trigger();
        } else {
            Note("F1");
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            QTest::keyClick(target, Qt::Key_F1);
        }
        return true;
    }

    bool Perform(Action a) {
        // There is no default case, so a compiler that warns about unhandled enumerators can point
        // to an action that was added without one.
        switch (a) {
        case Action::Page:
            return ChangePage();
        case Action::SpinKey:
            return StepKey();
        case Action::SpinButton:
            return StepButton();
        case Action::Type:
            return TypeInto();
        case Action::Focus:
            return MoveFocus();
        case Action::Check:
            return ClickCheckBox();
        case Action::Drag:
            return DragOnBench();
        case Action::Start:
            return ClickStart();
        case Action::Restart:
            return ChooseRestart();
        case Action::Rescale:
            return ChooseRescale();
        case Action::Copy:
            return ChooseCopyData();
        case Action::Help:
            return AskForHelp();
        case Action::Hold:
            return HoldKey();
        case Action::Count:
            break;
        }
        return false;
    }

    // One random action among those usable now. During an experiment the monkey mostly
    // steps lens 2 and works on the graphs and data, so that experiments last a while.
    Action Act() {
        // Weights in the order of Action: Page, SpinKey, SpinButton, Type, Focus, Check, Drag,
        // Start, Restart, Rescale, Copy, Help, Hold.
        static const std::array<int, static_cast<int>(Action::Count)> idle = {
            8, 20, 8, 14, 4, 6, 14, 10, 3, 5, 4, 1, 6};
        // The weights are relative. The idle list adds up to 103 and this one to 63, so a key step
        // on a spin edit rises from 20 in 103, about 19 %, to 24 in 63, about 38 %, while a page
        // change falls from about 8 % to 3 %.
        static const std::array<int, static_cast<int>(Action::Count)> busy = {2, 24, 8, 2, 2, 2, 4,
                                                                              4, 1,  6, 4, 1, 3};
        const auto& weights = window.Experiments().Running() ? busy : idle;
        std::discrete_distribution<int> choose(weights.begin(), weights.end());
        // Draws again until an action could be done. This comes to an end because changing the
        // page, moving the focus and asking for help succeed in any state. Clearing the note each
        // time keeps failed attempts out of the log.
        for (;;) {
            const auto a = static_cast<Action>(choose(rng));
            current.clear();
            if (Perform(a))
                return a;
        }
    }

    // The page and lens controls, for a failure message.
    std::string Controls() const {
        std::string text = "page " + std::to_string(static_cast<int>(window.CurrentPage())) +
                           (window.Experiments().Running() ? ", experiment running" : "") +
                           "; lenses";
        for (int n = 1; n <= 3; ++n) {
            text += " (f" + std::to_string(n) + " \"" + Focal(n)->text().toStdString() + "\", p" +
                    std::to_string(n) + " " + std::to_string(Position(n)->Value()) + " in " +
                    std::to_string(Position(n)->MinValue()) + ".." +
                    std::to_string(Position(n)->MaxValue()) +
                    (InSystem(n)->Checked() ? "" : ", out") + ")";
        }
        return text + "\n";
    }

    // --- Invariants ---

    // Lens positions: whoever moved them, lens 1 is at 75 mm or more, lens 3 at 2000 mm or
    // less, each lens 75 mm from its neighbours, and each position within its own limits.
    // Two allowances, both within that order:
    // - On the zoom page lens 2's maximum is rounded down to the 25 mm grid, and setting a
    //   limit moves no value: lens 2 may stand above such a maximum (by less than 25 mm)
    //   until it is next moved, also on the introduction page, whose entry sets no limits.
    // - A range with no position at all (minimum above maximum) leaves the lens where it was.
    ::testing::AssertionResult PositionsInOrder() const {
        // The order of the lenses is checked first, by fixed distances and without the controls'
        // limits, so limits that are wrong themselves cannot hide a misplaced lens.
        const int32_t a = Position(1)->Value(), b = Position(2)->Value(), c = Position(3)->Value();
        auto fail = [&](const char* what) {
            return ::testing::AssertionFailure()
                   << what << ": positions " << a << ", " << b << ", " << c << "; limits "
                   << Position(1)->MinValue() << ".." << Position(1)->MaxValue() << ", "
                   << Position(2)->MinValue() << ".." << Position(2)->MaxValue() << ", "
                   << Position(3)->MinValue() << ".." << Position(3)->MaxValue();
        };
        if (!(75 <= a && a + 75 <= b && b + 75 <= c && c <= 2000))
            return fail("lenses out of order");
        for (int n = 1; n <= 3; ++n) {
            const SpinEdit* p = Position(n);
            // An empty range such as 476 to 475 holds no value, so the position is not compared
            // with it. The control must be disabled instead, except that a running experiment is
            // exempt from this.
            if (p->MinValue() > p->MaxValue()) {
                if (Usable(p) && !window.Experiments().Running())
                    return fail("a lens with no room to move is enabled");
                continue;
            }
            // Takes a maximum on the 25 mm grid as a rounded one. With lens 3 at 1213 the maximum
            // 1138 becomes 1125, and a lens 2 still at 1138 passes because the top is 1149. An
            // unrounded maximum can be a multiple of 25 as well and gets the same room, but the
            // order check above still keeps the 75 mm.
            const bool rounded = n == 2 && p->MaxValue() % 25 == 0;
            const int32_t top = rounded ? p->MaxValue() + 24 : p->MaxValue();
            if (p->Value() < p->MinValue() || p->Value() > top)
                return fail("a position outside its limits");
        }
        return ::testing::AssertionSuccess();
    }

    // The model at rest between actions: a final image numbered 0 to 3, and no zoom search
    // still running.
    ::testing::AssertionResult ModelAtRest() const {
        const optics::BenchState& bench = window.Activity().Bench();
        if (bench.finalImage < 0 || bench.finalImage > 3)
            return ::testing::AssertionFailure() << "finalImage " << bench.finalImage;
        if (bench.solving)
            return ::testing::AssertionFailure() << "solving is still set";
        return ::testing::AssertionSuccess();
    }

    // The model holds what the lens controls show: a lens is in use when its box is ticked
    // and its focal length is not 0, and lens 3 stands where its position control says.
    ::testing::AssertionResult ModelMatchesTheControls() const {
        const optics::BenchState& bench = window.Activity().Bench();
        for (int n = 1; n <= 3; ++n) {
            // Checks both directions: a lens in use needs a ticked box and a focal length other
            // than 0, and a lens with both must be in use.
            if (bench.lenses[n].inUse != (InSystem(n)->Checked() && Focal(n)->Value() != 0))
                return ::testing::AssertionFailure()
                       << "lens " << n << " in use " << bench.lenses[n].inUse << ", box "
                       << InSystem(n)->Checked() << ", focal length " << Focal(n)->Value();
        }
        // The model holds a double and the control a whole number. Whole numbers of this size are
        // exact in a double, so they can be compared without a tolerance.
        if (bench.lens3Position != Position(3)->Value())
            return ::testing::AssertionFailure()
                   << "lens3Position " << bench.lens3Position << " but p3 " << Position(3)->Value();
        return ::testing::AssertionSuccess();
    }

    // An experiment freezes the lens system but for lens 2, and lens 3 on the zoom page.
    ::testing::AssertionResult LensSystemFrozenDuringAnExperiment() const {
        // Applies when an experiment was running both before and after the action. An action that
        // starts or ends one may change the settings, and so may any action outside one.
        if (before.running && window.Experiments().Running()) {
            const Snapshot now = Take();
            // Lens 3 is compared on the varifocal page alone, because on the zoom page the search
            // moves it to bring the image to the required position.
            if (now.lenses != before.lenses || now.boxes != before.boxes ||
                (window.CurrentPage() == Page::Varifocal && now.p3 != before.p3))
                return ::testing::AssertionFailure() << "the lens system changed in an experiment";
        }
        return ::testing::AssertionSuccess();
    }

    // Copy data, Restart and rescale are there only while an experiment runs; Copy link always.
    ::testing::AssertionResult MenusOnlyDuringAnExperiment() const {
        const bool experiment =
            window.Experiments().Running() &&
            (window.CurrentPage() == Page::Varifocal || window.CurrentPage() == Page::Zoom);
        // Checks one direction: the command must be off without an experiment, but it is not
        // required to be on during one.
        if (window.Action(Command::CopyData)->isEnabled() && !experiment)
            return ::testing::AssertionFailure() << "Copy data is enabled with no experiment";
        if (!window.EditMenu()->menuAction()->isEnabled() ||
            !window.Action(Command::CopyLink)->isEnabled())
            return ::testing::AssertionFailure() << "Copy link is not usable";
        if (window.OptionsMenu()->menuAction()->isEnabled() && !experiment)
            return ::testing::AssertionFailure()
                   << "the Options menu is enabled with no experiment";
        return ::testing::AssertionSuccess();
    }

    // Entering an experiment page, by any page change or Restart, empties the data table.
    ::testing::AssertionResult PageEntryEmptiesTheTable(Action action) const {
        // An action that leaves an experiment running is passed over, as its table may rightly
        // hold points.
        if ((action == Action::Page || action == Action::Restart) &&
            !window.Experiments().Running() &&
            (window.CurrentPage() == Page::Varifocal || window.CurrentPage() == Page::Zoom)) {
            for (int k = 1; k <= DataSize; ++k) {
                if (window.Experiments().Point(k).Recorded)
                    return ::testing::AssertionFailure()
                           << "entry " << k << " survived entering page " << window.CurrentPage();
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Every shown graph is exactly a replot of the table in its present ranges: no marker
    // without a table entry, and no entry without its marker.
    ::testing::AssertionResult GraphsShowTheTable() {
        const platform::ImageControl* images[] = {window.GraphPicture(1), window.GraphPicture(2),
                                                  window.GraphPicture(3)};
        for (int n = 1; n <= 3; ++n) {
            if (images[n - 1]->isHidden())
                continue;
            // ReplotGraph draws into the same picture, so the shown state has to be copied before
            // the call. When the two agree, the window is left as it was found.
            const QImage shown = images[n - 1]->Picture().copy();
            window.Experiments().ReplotGraph(n);
            if (images[n - 1]->Picture() != shown)
                return ::testing::AssertionFailure()
                       << "graph " << n << " differs from a replot of the table";
        }
        return ::testing::AssertionSuccess();
    }

    // Points are recorded only during an experiment, at the index of lens 2's grid position
    // (lens 2 keeps to the grid, dragged in the zoom page's Retry state too); a varifocal point is the thin-lens image for its lens-2 position, a zoom point lies
    // within 0.5 % of the required position, with lens 3 where the search left it.
    ::testing::AssertionResult DataInvariants(Action action) {
        // The grid starts at lens 2's minimum. An experiment holds lens 1 still, so this start
        // does not move while its points are recorded.
        const int32_t min = Position(2)->MinValue();
        for (int k = 1; k <= DataSize; ++k) {
            const DataPoint& d = window.Experiments().Point(k);
            const DataPoint& old = before.data[k];
            // Looks at each field, since recording again at the same grid position may change just
            // the image or lens 3. Entries that are unchanged or were cleared are skipped, having
            // been checked when they were recorded.
            const bool changed = d.Recorded != old.Recorded || d.P2 != old.P2 || d.M != old.M ||
                                 d.PI != old.PI || d.P3 != old.P3;
            if (!changed || !d.Recorded)
                continue;
            auto fail = [&](const char* what) {
                return ::testing::AssertionFailure()
                       << what << ": entry " << k << " P2 " << d.P2 << " M " << d.M << " PI "
                       << d.PI << " P3 " << d.P3 << "; p2 minimum " << min << ", page "
                       << window.CurrentPage() << ", running " << window.Experiments().Running();
            };
            if (!window.Experiments().Running() ||
                (window.CurrentPage() != Page::Varifocal && window.CurrentPage() != Page::Zoom))
                return fail("recorded outside an experiment");
            // With a minimum of 475, entry 1 belongs to 475, entry 2 to 500 and entry 3 to 525.
            // Such numbers are exact in a double, so equality is the right test.
            if (d.P2 != min + 25.0 * (k - 1))
                return fail("not at its grid position");
            if (window.CurrentPage() == Page::Varifocal) {
                // Calculates the image a second time by another function, from the positions and
                // focal lengths in the controls. Lens 2's position comes from the point itself,
                // since the lens may have moved on after recording it.
                const BoundedImage thin = ImageByTransferMatrix(
                    {{{double(Position(1)->Value()), double(Focal(1)->Value())},
                      {d.P2, double(Focal(2)->Value())},
                      {double(Position(3)->Value()), double(Focal(3)->Value())}}});
                // The calculation supplies an error bound with each result, and the comparison
                // allows for that bound instead of one fixed tolerance.
                if (!Near(d.PI, thin.position, thin.positionError) ||
                    !Near(d.M, thin.magnification, thin.magnificationError))
                    return fail("not the thin-lens image");
            } else {
                // The tolerance goes with the recorded position: an image at 1500 mm may be up to
                // 7.5 mm off. Written as a negated less-than, the test also fails when a value is
                // not a number.
                if (!(std::fabs(d.PI - window.Activity().Bench().requiredImagePosition) <
                      0.005 * std::fabs(d.PI)))
                    return fail("not at the required image position");
                if (!(75 <= d.P3 && d.P3 <= 2000 && d.P2 + 75 <= d.P3))
                    return fail("lens 3 off the bench or too near lens 2");
                // Start searches again after it has recorded lens 2's move onto the grid.
                if (action != Action::Start && d.P2 == Position(2)->Value() &&
                    d.P3 != Position(3)->Value())
                    return fail("lens 3 not where the search left it");
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The clipboard after Copy data: every recorded point, formatted here.
    ::testing::AssertionResult ClipboardHoldsTheTable() const {
        const char sep = platform::SystemDecimalSeparator();
        std::string expected;
        for (int k = 1; k <= DataSize; ++k) {
            const DataPoint& d = window.Experiments().Point(k);
            if (!d.Recorded)
                continue;
            // Builds each line from the table: lens 2's position, magnification and image position
            // with tabs between them, then lens 3's position on the zoom page, and a carriage
            // return and line feed. Entries not recorded leave no empty line, and an empty table
            // gives an empty text.
            expected +=
                FourDigits(d.P2, sep) + '\t' + FourDigits(d.M, sep) + '\t' + FourDigits(d.PI, sep);
            if (window.CurrentPage() == Page::Zoom)
                expected += '\t' + FourDigits(d.P3, sep);
            expected += "\r\n";
        }
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        if (text == expected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "clipboard\n" << text << "\nexpected\n" << expected;
    }

    // The bench and status line now, against what a fresh entry into the page draws (which
    // also ends the page's state: that is fine between two actions with no experiment).
    ::testing::AssertionResult MatchesAFreshPageEntry() {
        const QImage bench = window.BenchPicture()->Picture().copy();
        const QString status = window.StatusLine()->text();
        // Enters the page that is already open, which draws everything anew from the lens
        // controls. Any trace that a chain of small updates left on the bench or in the status
        // line shows up as a difference.
        window.EnterPage(window.CurrentPage());
        if (window.BenchPicture()->Picture() == bench && window.StatusLine()->text() == status)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << DifferentPixels(window.BenchPicture()->Picture(), bench)
               << " pixels differ from a fresh page entry; status \"" << status.toStdString()
               << "\" against \"" << window.StatusLine()->text().toStdString() << "\"";
    }
};

TEST_F(Monkey, RandomUserActionsKeepTheWindowConsistent) {
    const uint64_t seed = EnvNumber("MONKEY_SEED", kDefaultSeed);
    const int events = static_cast<int>(EnvNumber("MONKEY_EVENTS", kDefaultEvents));
    // The generator has to be seeded before the first draw, which is the one for nextFreshCheck
    // below.
    rng.seed(seed);
    // Printed and flushed before the first action, so the seed is known even if the session ends
    // in a crash.
    std::cout << "monkey: seed " << seed << ", " << events << " actions" << std::endl;
    const auto started = std::chrono::steady_clock::now();

    struct {
        int starts = 0, inExperiment = 0, points = 0, copies = 0, fresh = 0;
    } count;
    int nextFreshCheck = Uniform(1, 60);
    for (int event = 1; event <= events; ++event) {
        // The snapshot and the two empty lists have to come before the action: the checks compare
        // against the one, and ClickStart takes the first box in the list as its own.
        before = Take();
        modal.shown.clear();
        modal.helpShown.clear();

        const Action action = Act();
        // The same seed gives the same actions in the same order, so a replay needs to run just as
        // far as the action that failed.
        const std::string where = "seed " + std::to_string(seed) + ", action " +
                                  std::to_string(event) +
                                  " (replay: MONKEY_SEED=" + std::to_string(seed) +
                                  " MONKEY_EVENTS=" + std::to_string(event) + ")\n";
        // Called inside the assertion messages, which are evaluated on failure alone, so a passing
        // action does not pay for building the text.
        auto context = [&] { return where + Controls() + "the last actions:\n" + Log(); };
        // Each check is fatal, so the session stops at the first broken rule and the log ends with
        // the action that broke it. The checks on the model and positions come before those on
        // data and pictures, which build on them.
        ASSERT_TRUE(ModelAtRest()) << context();
        ASSERT_TRUE(ModelMatchesTheControls()) << context();
        ASSERT_TRUE(PositionsInOrder()) << context();
        ASSERT_TRUE(LensSystemFrozenDuringAnExperiment()) << context();
        ASSERT_TRUE(MenusOnlyDuringAnExperiment()) << context();
        ASSERT_TRUE(PageEntryEmptiesTheTable(action)) << context();
        ASSERT_TRUE(DataInvariants(action)) << context();
        ASSERT_TRUE(GraphsShowTheTable()) << context();
        ASSERT_TRUE(refusal.empty()) << refusal << "\n" << context();
        if (action == Action::Copy) {
            ++count.copies;
            ASSERT_TRUE(ClipboardHoldsTheTable()) << context();
        }
        count.starts += action == Action::Start;
        count.inExperiment += window.Experiments().Running();
        for (int k = 1; k <= DataSize; ++k) {
            const DataPoint &d = window.Experiments().Point(k), &old = before.data[k];
            // Counts entries that are new or hold other values than before the action, so a point
            // recorded again with the same result is not counted twice.
            count.points += d.Recorded && !(old.Recorded && old.P2 == d.P2 && old.M == d.M &&
                                            old.PI == d.PI && old.P3 == d.P3);
        }
        // Entering a page would end an experiment, and the introduction shows no bench to compare.
        // A check that falls due in such a state waits until an action leaves the window ready for
        // it.
        if (event >= nextFreshCheck && !window.Experiments().Running() &&
            window.CurrentPage() != Page::Introduction) {
            ++count.fresh;
            ASSERT_TRUE(MatchesAFreshPageEntry()) << context();
            // Entering the page has changed the state that later actions start from, so the log
            // has to show it.
            current += " [fresh page entry]";
            nextFreshCheck = event + Uniform(1, 60);
        }
        // Added after the checks, since Log appends the current action itself and would otherwise
        // list it twice.
        log.push_back(std::to_string(event) + ": " + current);
        if (log.size() > kLogLength)
            log.pop_front();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "monkey: " << events << " actions in " << seconds << " s: " << count.starts
              << " Starts, " << count.inExperiment << " actions in an experiment, " << count.points
              << " points recorded, " << count.copies << " copies, " << count.fresh
              << " fresh page entries compared, " << refusedStarts << " refused Starts, "
              << zoomRuns << " zoom runs" << std::endl;
}

} // namespace
