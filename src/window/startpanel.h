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

private:
    QPushButton* start_;
};
