#include "platform/notebook.h"

#include <QEvent>
#include <QKeyEvent>

#include <cmath>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

namespace platform {

Notebook::Notebook(const QStringList& captions, QWidget* parent)
    : QWidget(parent), tabs_(new QTabBar(this)), pages_(new QStackedWidget(this)) {
    tabs_->setExpanding(false);
    tabs_->setDrawBase(true);
    tabs_->setFocusPolicy(Qt::StrongFocus);
    pages_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    for (const QString& caption : captions) {
        tabs_->addTab(caption); // an '&' in the caption gives the Alt+letter shortcut
        auto* page = new QWidget(pages_);
        page->setObjectName(QStringLiteral("page%1").arg(pages_->count()));
        pages_->addWidget(page);
    }
    tabs_->setCurrentIndex(0);
    pages_->setCurrentIndex(0);
    setFocusProxy(tabs_);
    tabs_->installEventFilter(this);

    // The tab bar has already moved when it reports the change, but nothing has been
    // painted yet and the page stack still shows the old page: the handler runs here,
    // and only then does the stack follow (or the tab bar go back).
    connect(
        tabs_, &QTabBar::currentChanged, this,
        [this](int index) {
            if (!syncing_)
                SwitchTo(index);
        },
        Qt::DirectConnection);
}

void Notebook::SetPageIndex(int index) {
    SwitchTo(index);
}

QWidget* Notebook::Page(int index) const {
    return pages_->widget(index);
}

void Notebook::SwitchTo(int index) {
    if (switching_) {
        // Asked for from inside the handler: taken up once the handler returns.
        pending_ = index;
        return;
    }
    int target = index;
    while (target >= 0 && target < pages_->count() && target != index_) {
        pending_ = -1;
        bool allow = true;
        switching_ = true;
        if (OnChange)
            OnChange(target, allow);
        switching_ = false;
        if (allow)
            index_ = target;
        target = pending_;
    }
    pending_ = -1;
    ShowCurrent();
}

void Notebook::ShowCurrent() {
    syncing_ = true;
    tabs_->setCurrentIndex(index_);
    syncing_ = false;
    pages_->setCurrentIndex(index_);
}

void Notebook::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void Notebook::SetZoom(double zoom) {
    zoom_ = zoom;
    LayOut();
}

void Notebook::LayOut() {
    // Tabs along the top; each page's client area starts at (4, 32) and keeps 4 pixels
    // from the other edges (times the zoom), whatever the tab font makes of the tab bar's
    // height.
    const int kPageLeft = static_cast<int>(std::lround(4 * zoom_));
    const int kPageTop = static_cast<int>(std::lround(32 * zoom_));
    const int kPageMargin = kPageLeft;
    const int tabHeight = std::min(tabs_->sizeHint().height(), kPageTop - kPageMargin);
    tabs_->setGeometry(0, 0, width(), tabHeight);
    pages_->setGeometry(0, tabHeight, width(), height() - tabHeight);
    const int frame = pages_->frameWidth();
    const int side = std::max(0, kPageLeft - frame);
    pages_->setContentsMargins(side, std::max(0, kPageTop - tabHeight - frame), side,
                               std::max(0, kPageMargin - frame));
}

bool Notebook::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabs_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers =
            key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        const int count = pages_->count();
        int step = 0;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
            step = -1;
        else if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
            step = 1;
        if (step != 0 && modifiers == Qt::NoModifier && count > 0) {
            // The tab bar stops at either end; ours goes round.
            SetPageIndex((index_ + step + count) % count);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
