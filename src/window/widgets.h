// Small helpers that build the window's fixed-layout widgets: panels, labels and names.
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class QFont;
class QLabel;
class QWidget;

// Gives `widget` its objectName and returns it.
template <typename W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A framed panel at a fixed place.
QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int w, int h,
                  QFrame::Shadow shadow = QFrame::Sunken);

// A label at a fixed place; a width of 0 sizes it to its text.
QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, int w, int h,
                  const QString& text, const QFont& font, bool wrap);

// The colour of a widget's text.
void SetTextColor(QWidget* widget, QColor color);
