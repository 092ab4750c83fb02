/*
 * Scales a fixed layout from a record of its 100 % state. Track walks the widget tree once and
 * fills two lists, places and fonts; Apply then computes each zoom from those lists and not from
 * the present sizes, so rounding never adds up over repeated zooms. Track must therefore run while
 * the widgets still stand at 100 %. The lists hold guarded pointers, and Apply passes over widgets
 * deleted since.
 */
#include "window/windowzoom.h"

#include "lab/layout.h"
#include "platform/imagecontrol.h"
#include "platform/notebook.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QFrame>
#include <QLabel>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace {

int Scale(int value, double zoom) {
    return static_cast<int>(std::lround(value * zoom));
}

// A rectangle whose edges, not its size, are scaled, so that neighbours stay edge to edge.
QRect Scale(const QRect& r, double zoom) {
    // At zoom 1.5, a widget at 0 and one at 5, each 5 wide, become 0 to 8 and 8 to 15. Scaling the
    // second width by itself would give 8 and run one pixel into a neighbour starting at 10.
    const int left = Scale(r.left(), zoom);
    const int top = Scale(r.top(), zoom);
    return {left, top, Scale(r.left() + r.width(), zoom) - left,
            Scale(r.top() + r.height(), zoom) - top};
}

// Widgets whose insides are laid out by the widget itself.
bool IsComposite(const QWidget* w) {
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const platform::ImageControl*>(w);
}

} // namespace

void WindowZoom::Track(QWidget* root) {
    if (!root->isWindow()) {
        Remember(root);
    } else {
        // A window's font is recorded even if it was never set, because children without a font of
        // their own inherit it.
        TrackFont(root);
        if (root->minimumSize() == root->maximumSize()) {
            // A dialog of fixed size grows with its contents; where it stands is the desktop's.
            placed_.push_back({root, root->geometry(), true, true, false});
        }
    }
    Collect(root);
}

void WindowZoom::TrackFont(QWidget* widget) {
    fonts_.push_back({widget, widget->font()});
}

void WindowZoom::Collect(QWidget* container) {
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Dialogs parented to the window are windows themselves and need their own Track call.
        if (!widget || widget->isWindow()) {
            continue;
        }
        Remember(widget);
        if (auto* notebook = qobject_cast<platform::Notebook*>(widget)) {
            // The notebook lays out its tabs and pages; what stands on a page is ours.
            TrackFont(notebook->TabBar());
            // Page(i) returning null is what ends this loop.
            for (int i = 0; notebook->Page(i); ++i) {
                Collect(notebook->Page(i));
            }
        } else if (!IsComposite(widget)) {
            Collect(widget);
        }
    }
}

void WindowZoom::Remember(QWidget* widget) {
    // A widget without its own font follows its parent's scaled one; setting it here would break
    // that inheritance.
    if (widget->testAttribute(Qt::WA_SetFont)) {
        fonts_.push_back({widget, widget->font()});
    }
    const bool fixed = widget->minimumSize() == widget->maximumSize();
    const auto* label = qobject_cast<QLabel*>(widget);
    // Wrapped and fixed-size labels are left out, as are labels already too narrow at 100 %.
    const bool keepsText = label && !label->wordWrap() && !fixed &&
                           label->sizeHint().width() <= widget->width();
    placed_.push_back({widget, widget->geometry(), fixed, false, keepsText});
}

void WindowZoom::MoveTo(QWidget* widget, QPoint place) {
    // The record stays in 100 % coordinates. A widget that was never tracked is moved now but not
    // at later zooms.
    for (Placed& p : placed_) {
        if (p.widget == widget) {
            p.place.moveTopLeft(place);
        }
    }
    widget->move(Scale(place.x(), zoom_), Scale(place.y(), zoom_));
}

void WindowZoom::Apply(double zoom) {
    zoom_ = zoom;
    for (const Lettered& f : fonts_) {
        if (!f.widget) {
            continue;
        }
        QFont font = f.font;
        // pixelSize() is -1 for a font given in points, which is then scaled by its point size.
        if (font.pixelSize() > 0) {
            font.setPixelSize(std::max(1, Scale(font.pixelSize(), zoom)));
        } else {
            font.setPointSizeF(font.pointSizeF() * zoom);
        }
        f.widget->setFont(font);
    }
    for (const Placed& p : placed_) {
        if (!p.widget) {
            continue;
        }
        if (auto* image = qobject_cast<platform::ImageControl*>(p.widget.data())) {
            // A picture keeps its drawing size; the zoom only shows it larger.
            image->SetZoom(zoom);
            image->move(Scale(p.place.x(), zoom), Scale(p.place.y(), zoom));
            continue;
        }
        if (auto* notebook = qobject_cast<platform::Notebook*>(p.widget.data())) {
            notebook->SetZoom(zoom);
        }
        QRect place = Scale(p.place, zoom);
        // The size hint already reflects the scaled font, which is why the fonts are applied
        // before the places.
        if (p.keepsText) {
            place.setWidth(std::max(place.width(), p.widget->sizeHint().width()));
        }
        // The old minimum and maximum would hold setGeometry to the previous size, so they are
        // changed first.
        if (p.fixedSize) {
            p.widget->setFixedSize(place.size());
        }
        if (!p.sizeOnly) {
            p.widget->setGeometry(place);
        }
    }
}

double WindowZoom::StepUp() const {
    for (double step : lab::layout::ZoomSteps) {
        // Both step searches rely on ascending steps. The tolerance keeps a zoom that differs from
        // a step only by rounding from yielding that same step again.
        if (step > zoom_ + 1e-9) {
            return step;
        }
    }
    return zoom_;
}

double WindowZoom::StepDown() const {
    double below = zoom_;
    for (double step : lab::layout::ZoomSteps) {
        if (step < zoom_ - 1e-9) {
            below = step;
        }
    }
    return below;
}

double WindowZoom::LargestFitting(QSize size, QSize room) {
    // When no step fits, the first one is still returned.
    double best = lab::layout::ZoomSteps.front();
    for (double step : lab::layout::ZoomSteps) {
        if (Scale(size.width(), step) <= room.width() && Scale(size.height(), step) <= room.height()) {
            best = step;
        }
    }
    return best;
}
