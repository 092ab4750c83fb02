// The Introduction page's texts: what the program is for and what each page does.
#pragma once

#include <QFrame>

class IntroductionPage : public QFrame {
    Q_OBJECT
public:
    explicit IntroductionPage(QWidget* parent);
};
