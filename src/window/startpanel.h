// The instructions of an experiment page with its Start button.
#pragma once

#include <QFrame>

class QPushButton;

class StartPanel : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Varifocal, Zoom };
    StartPanel(Kind kind, QWidget* parent);

    QPushButton* StartButton() const { return start_; }
    // Shows or hides the advice to set up the lens system first (shown only while it can be).
    void ShowSetUpFirst(bool shown);

private:
    QPushButton* start_;
    QWidget* setUpFirst_;
};
