// The tables in tests/shared hold what the desktop shows for lens systems typed and stepped,
// for drags of lens 1 and for the two experiments' runs; the browser's tests hold the page to
// the same tables. Here the main window is driven as a student drives it (typing, leaving an
// edit, keys, box clicks, the mouse, Start, Copy data) and must show exactly what they say.
#include "windowharness.h"

#include "platform/checkbox.h"
#include "platform/imagecontrol.h"
#include "platform/spinedit.h"
#include "window/benchcontroller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

namespace {

using enum lab::Page;
using Command = MainWindow::Command;

std::vector<std::string> Split(const std::string& line, char by) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, by);)
        fields.push_back(field);
    // getline yields nothing after a final separator, so "a" followed by a tab would give one
    // field. The empty last field is added here, which keeps column counts right for rows whose
    // last column is empty. An empty line still gives no fields.
    if (!line.empty() && line.back() == by)
        fields.emplace_back();
    return fields;
}

// The table's lines that are not comments (empty lines kept: they end a run's text).
std::vector<std::string> Lines(const char* name) {
    std::ifstream in(std::string(ZOOMLENS_SHARED_DIR) + "/" + name);
    // Without this a table that cannot be opened would give an empty list, and the tests looping
    // over it would pass having checked nothing.
    EXPECT_TRUE(in) << name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.empty() || line[0] != '#')
            lines.push_back(line);
    return lines;
}

// Undoes Split for rows whose first field is not empty, as a separator is added only once there is
// text before it.
std::string Joined(const std::vector<std::string>& fields, char by) {
    std::string text;
    for (const std::string& field : fields)
        text += (text.empty() ? "" : std::string(1, by)) + field;
    return text;
}

// Columns come in threes for each lens: focal length, position and whether it is in the system, so
// lens 2 starts at column 3. Then come further key presses, the six expected edit texts and the
// expected status line. Every row gets a new window, so none depends on the state left by another.
TEST(SharedTables, LensSystemsTypedAndStepped) {
    for (const std::string& line : Lines("lens_systems.tsv")) {
        const std::vector<std::string> f = Split(line, '\t');
        ASSERT_EQ(f.size(), 12u) << line;
        SCOPED_TRACE(line);
        WindowHarness h;
        h.ShowActive();
        h.ClickTab(RayTracing);
        // The edit must really have the focus before typing, and focus can arrive late from the
        // window system, so the event loop runs until it does. An ASSERT in here leaves only the
        // lambda, not the test.
        auto type = [&](platform::SpinEdit* edit, const std::string& text) {
            edit->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
            Type(edit, QString::fromStdString(text));
        };
        for (int n = 1; n <= 3; ++n)
            type(h.Focal(n), f[3 * (n - 1)]);
        // Edits 1 and 2 are left when the next one takes the focus. Edit 3 has no next one, so the
        // focus is moved on by hand.
        h.Focal(1)->setFocus(); // leaves the last edit
        ASSERT_TRUE(QTest::qWaitFor([&] { return h.Focal(1)->hasFocus(); }));
        // Positions are stepped with Up and Down, not typed: the lenses that move right first,
        // lens 3 to 1, then those that move left, lens 1 to 3, so that none blocks another.
        const std::pair<int, int> moves[] = {{3, +1}, {2, +1}, {1, +1}, {1, -1}, {2, -1}, {3, -1}};
        for (const auto& [n, direction] : moves) {
            platform::SpinEdit* edit = h.Position(n);
            // Positive only in the direction the lens has to go. From 50 to 60 gives 10 for +1 and
            // -10 for -1, so the other turn is skipped. A lens already in place gives 0 both
            // times.
            const int presses = (std::stoi(f[3 * (n - 1) + 1]) - edit->Value()) * direction;
            if (presses > 0) {
                edit->setFocus();
                ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
                for (int k = 0; k < presses; ++k)
                    QTest::keyClick(edit, direction > 0 ? Qt::Key_Up : Qt::Key_Down);
            }
        }
        for (int n = 1; n <= 3; ++n) {
            // A click toggles the box, so it is sent only where the state differs from the table.
            if (h.InSystem(n)->Checked() != (f[3 * (n - 1) + 2] == "1"))
                QTest::mouseClick(h.InSystem(n), Qt::LeftButton, {}, {5, 5});
        }
        // A lone "-" stands for no further keys.
        if (f[9] != "-") {
            for (const std::string& key : Split(f[9], ' ')) {
                // A key entry is an edit letter, a lens digit, a sign and a count: "p2+15" presses
                // Up 15 times in the position edit of lens 2. A first letter other than "p"
                // selects the focal length.
                const int lens = key[1] - '0';
                platform::SpinEdit* edit = key[0] == 'p' ? h.Position(lens) : h.Focal(lens);
                edit->setFocus();
                ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
                for (int k = 0; k < std::stoi(key.substr(3)); ++k)
                    QTest::keyClick(edit, key[2] == '+' ? Qt::Key_Up : Qt::Key_Down);
            }
        }
        std::vector<std::string> shown;
        for (int n = 1; n <= 3; ++n) {
            shown.push_back(h.Focal(n)->text().toStdString());
            shown.push_back(h.Position(n)->text().toStdString());
        }
        const std::string status = h.window.StatusLine()->text().toStdString();
        EXPECT_EQ(Joined(shown, ' '), f[10]);
        // On failure the message prints the row in the table's own layout: the ten input columns
        // as they were, then the texts and status actually shown.
        EXPECT_EQ(status, f[11]) << "the row as the desktop has it:\n"
                                 << Joined({f.begin(), f.begin() + 10}, '\t') << '\t'
                                 << Joined(shown, ' ') << '\t' << status;
        EXPECT_TRUE(h.Texts().empty());
    }
}

TEST(SharedTables, Lens1DraggedWithTheMouse) {
    constexpr int kRow = 100; // the row plays no part in dragging
    for (const std::string& line : Lines("lens_drags.tsv")) {
        const std::vector<std::string> f = Split(line, '\t');
        ASSERT_EQ(f.size(), 3u) << line;
        SCOPED_TRACE(line);
        WindowHarness h(WindowHarness::Shown::No);
        h.Enter(RayTracing);
        platform::ImageControl* bench = h.window.BenchPicture();
        // The press has to land on the lens, so its column is worked out from the lens's current
        // position by the bench's own view.
        const int start = h.window.Bench().View().BenchX(h.Position(1)->Value());
        QTest::mousePress(bench, Qt::LeftButton, {}, {start, kRow});
        // If the press had not caught lens 1, the moves below would test nothing.
        ASSERT_EQ(h.window.Bench().DraggedLens(), 1);
        // Follows the pointer so that the button is released where the last move ended, and the
        // release adds no movement of its own.
        int last = start;
        for (const std::string& column : Split(f[0], ' ')) {
            last = std::stoi(column);
            QTest::mouseMove(bench, {last, kRow});
        }
        QTest::mouseRelease(bench, Qt::LeftButton, {}, {last, kRow});
        const std::string position = h.Position(1)->text().toStdString();
        const std::string status = h.window.StatusLine()->text().toStdString();
        EXPECT_EQ(position, f[1]);
        EXPECT_EQ(status, f[2]) << "the row as the desktop has it:\n"
                                << f[0] << '\t' << position << '\t' << status;
    }
}

// A run is a head line with "run", the experiment, the keys and the expected status, followed by
// the lines expected on the clipboard up to an empty line.
TEST(SharedTables, ExperimentsRunAndCopied) {
    const std::vector<std::string> lines = Lines("experiment_runs.tsv");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> f = Split(lines[i], '\t');
        ASSERT_EQ(f.size(), 4u) << lines[i];
        ASSERT_EQ(f[0], "run");
        std::string expected;
        // Moves the outer loop's index on to the empty line that ends the run, and the outer
        // increment then steps over it to the next head. Line ends were removed on reading, so the
        // clipboard's CR LF is put back.
        for (++i; i < lines.size() && !lines[i].empty(); ++i)
            expected += lines[i] + "\r\n";
        SCOPED_TRACE(f[1] + " " + f[2]);
        WindowHarness h;
        h.ShowActive();
        h.ClickTab(f[1] == "zoom" ? Zoom : Varifocal);
        h.Start();
        h.Position(2)->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return h.Position(2)->hasFocus(); }));
        for (const std::string& keys : Split(f[2], ' ')) {
            // "Up*12" splits at the star into the key and its count, 12 presses. Names other than
            // "Up" press Down.
            const std::size_t star = keys.find('*');
            for (int k = 0; k < std::stoi(keys.substr(star + 1)); ++k)
                QTest::keyClick(h.Position(2), keys.substr(0, star) == "Up" ? Qt::Key_Up : Qt::Key_Down);
        }
        // Makes sure that a copy which did nothing cannot pass on text left by an earlier run.
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
        h.window.Action(Command::CopyData)->trigger();
        const std::string copied = QGuiApplication::clipboard()->text().toStdString();
        const std::string status = h.window.StatusLine()->text().toStdString();
        std::string asTable;
        // Drops the CR from each row, the bool counting as 1 in the subtraction. Text ending in a
        // line feed splits into a last empty row, so the printed run ends with the empty line the
        // table needs.
        for (const std::string& row : Split(copied, '\n'))
            asTable += row.substr(0, row.size() - (!row.empty() && row.back() == '\r')) + "\n";
        EXPECT_EQ(status, f[3]);
        EXPECT_EQ(copied, expected) << "the run as the desktop has it:\n"
                                    << Joined({f[0], f[1], f[2], status}, '\t') << '\n'
                                    << asTable;
        EXPECT_EQ(h.Texts().size(), 0u) << "questions asked during the run";
    }
}

} // namespace
