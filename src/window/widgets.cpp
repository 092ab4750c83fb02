/*
 * Creates child widgets that are owned by their parent, named, and placed in the parent's
 * coordinates.
 */
#include "window/widgets.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int w, int h,
                  QFrame::Shadow shadow) {
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->setGeometry(x, y, w, h);
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, int w, int h,
                  const QString& text, const QFont& font, bool wrap) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without a width, h is ignored as well. The sizing has to follow the font and wrap settings,
    // since adjustSize measures the text with them.
    if (w > 0) {
        label->setGeometry(x, y, w, h);
    } else {
        label->move(x, y);
        label->adjustSize();
    }
    return label;
}

void SetTextColor(QWidget* widget, QColor color) {
    // Qt draws labels in WindowText and editable text in Text, so setting both serves either kind
    // of widget.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}
