// The page notebook driven the way a user drives it: tab clicks, Alt+letter, arrow keys and
// pages chosen from code, and the change handler that runs before the new page is shown.
#include "showactive.h"

#include "platform/notebook.h"

#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using platform::Notebook;

namespace {

// Holds a four-page notebook in its own window and logs each change its handler hears of, so a
// test can compare the page asked for with the page still on screen. A test builds a fixture,
// calls Start to show a known page with an empty log, drives the tab bar, the keyboard or
// SetPageIndex, and then reads the log and the page state. Two tests put their own handler in
// OnChange, to refuse a change or to ask for another.
struct NotebookFixture {
    QWidget window;
    Notebook* book;
    struct Call {
        int newTab;
        int visibleThen; // the page on screen while the handler ran
    };
    std::vector<Call> calls;

    NotebookFixture() {
        book = new Notebook({"&Introduction", "&Ray tracing", "&Varifocal lens", "&Zoom lens"},
                            &window);
        book->resize(722, 521);
        window.resize(722, 521);
        // VisiblePage is read while the handler runs, which is what proves the old page was still
        // up. The second argument is left alone, so the change goes ahead.
        book->OnChange = [this](int newTab, bool&) { calls.push_back({newTab, VisiblePage()}); };
    }
    // isVisible is false while the window itself is hidden, so this gives -1 until Start has shown
    // it. If two pages were up at once, the lower index would be returned.
    int VisiblePage() const {
        for (int i = 0; i < 4; ++i)
            if (book->Page(i)->isVisible())
                return i;
        return -1;
    }
    // The log is cleared after the page is set, because setting it can itself run the handler. The
    // focus goes to the tab bar last, ready for arrow keys.
    void Start(int page) {
        ShowActive(window);
        book->SetPageIndex(page);
        calls.clear();
        book->TabBar()->setFocus();
    }
};

TEST(Notebook, TheChangeRunsBeforeTheNewPageIsShownHoweverItIsChosen) {
    enum Way { Click, AltLetter, Code, ArrowKey };
    struct Case {
        Way way;
        int from, to;
    } const cases[] = {
        {Click, 0, 2}, {Click, 3, 1}, {AltLetter, 0, 3}, {AltLetter, 2, 1},
        {Code, 1, 0},  {Code, 0, 1},  {ArrowKey, 1, 2},  {ArrowKey, 2, 1},
    };
    // Indexed by page: each letter is the one marked with & in the fixture's captions, so both
    // lists must change together.
    const Qt::Key letters[] = {Qt::Key_I, Qt::Key_R, Qt::Key_V, Qt::Key_Z};
    for (const Case& c : cases) {
        NotebookFixture f;
        f.Start(c.from);
        switch (c.way) {
        case Click:
            QTest::mouseClick(f.book->TabBar(), Qt::LeftButton, {},
                              f.book->TabBar()->tabRect(c.to).center());
            break;
        case AltLetter:
            QTest::keyClick(&f.window, letters[c.to], Qt::AltModifier);
            break;
        case Code:
            f.book->SetPageIndex(c.to);
            break;
        case ArrowKey:
            // One key press moves one page, so ArrowKey cases must name neighbouring pages.
            QTest::keyClick(f.book->TabBar(), c.to > c.from ? Qt::Key_Right : Qt::Key_Left);
            break;
        }
        // Exactly one call: a second would mean that one choice was announced twice. The assertion
        // also guards the index into calls below.
        ASSERT_EQ(f.calls.size(), 1u) << "way " << c.way << ", " << c.from << " -> " << c.to;
        EXPECT_EQ(f.calls[0].newTab, c.to);
        EXPECT_EQ(f.calls[0].visibleThen, c.from);
        EXPECT_EQ(f.book->PageIndex(), c.to);
        EXPECT_EQ(f.VisiblePage(), c.to);
        EXPECT_EQ(f.book->TabBar()->currentIndex(), c.to);
    }
}

TEST(Notebook, ArrowKeysGoRoundFromEitherEnd) {
    struct Case {
        int from;
        Qt::Key key;
        int to;
    } const cases[] = {
        {3, Qt::Key_Right, 0}, {3, Qt::Key_Down, 0}, {0, Qt::Key_Left, 3},
        {0, Qt::Key_Up, 3},    {1, Qt::Key_Down, 2}, {2, Qt::Key_Up, 1},
    };
    for (const Case& c : cases) {
        NotebookFixture f;
        f.Start(c.from);
        QTest::keyClick(f.book->TabBar(), c.key);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].newTab, c.to);
        EXPECT_EQ(f.VisiblePage(), c.to) << c.from << " key " << c.key;
    }
}

TEST(Notebook, ChoosingTheCurrentPageDoesNothing) {
    NotebookFixture f;
    f.Start(2);
    f.book->SetPageIndex(2);
    QTest::mouseClick(f.book->TabBar(), Qt::LeftButton, {}, f.book->TabBar()->tabRect(2).center());
    QTest::keyClick(&f.window, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.VisiblePage(), 2);
}

TEST(Notebook, ARefusedChangeKeepsThePage) {
    NotebookFixture f;
    f.Start(1);
    // This handler still logs the call, then refuses it. The click lands on the tab bar itself, so
    // the bar's own index is checked below along with the page.
    f.book->OnChange = [&](int newTab, bool& allow) {
        f.calls.push_back({newTab, f.VisiblePage()});
        allow = false;
    };
    QTest::mouseClick(f.book->TabBar(), Qt::LeftButton, {}, f.book->TabBar()->tabRect(3).center());
    EXPECT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.book->PageIndex(), 1);
    EXPECT_EQ(f.VisiblePage(), 1);
    EXPECT_EQ(f.book->TabBar()->currentIndex(), 1);
}

TEST(Notebook, APageChosenFromInsideTheHandlerFollowsOnceItReturns) {
    NotebookFixture f;
    f.Start(0);
    f.book->OnChange = [&](int newTab, bool&) {
        f.calls.push_back({newTab, f.VisiblePage()});
        // Only the call for page 1 asks for another page. The call for page 3 asks for nothing,
        // which ends the chain at two calls.
        if (newTab == 1)
            f.book->SetPageIndex(3);
    };
    f.book->SetPageIndex(1);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].newTab, 1);
    EXPECT_EQ(f.calls[1].newTab, 3);
    EXPECT_EQ(f.calls[1].visibleThen, 0); // nothing of page 1 was shown in between
    EXPECT_EQ(f.book->PageIndex(), 3);
    EXPECT_EQ(f.VisiblePage(), 3);
}

} // namespace
