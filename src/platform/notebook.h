// A row of page tabs whose change handler runs before the new page is shown, however the
// page is chosen: a click, Alt with the caption's letter, the arrow keys (wrapping from the
// last page to the first and back), or SetPageIndex from code.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QTabBar;
class QStackedWidget;

namespace platform {

class Notebook : public QWidget {
    Q_OBJECT
public:
    Notebook(const QStringList& captions, QWidget* parent = nullptr);

    int PageIndex() const { return index_; }
    // When `index` differs from the current page: runs OnChange(index, allow) and, if allow
    // stays true, shows that page. The same index does nothing.
    void SetPageIndex(int index);
    // The page's own widget, for controls that belong to one page.
    QWidget* Page(int index) const;
    QTabBar* TabBar() const { return tabs_; }

    std::function<void(int newTab, bool& allowChange)> OnChange;

    // The tab bar and page margins at a zoom (1 unless set); the tab font is the caller's.
    void SetZoom(double zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void SwitchTo(int index);
    void ShowCurrent();

    QTabBar* tabs_;
    QStackedWidget* pages_;
    int index_ = 0;
    bool switching_ = false; // OnChange is running
    int pending_ = -1;       // a page asked for while OnChange ran
    bool syncing_ = false;   // we are moving the tab bar ourselves
    double zoom_ = 1;
};

} // namespace platform
