// Page entry, which puts the window into the start state of a page and redraws the bench,
// and the commands of the File, Options and Help menus that work on pages.
#include "mainform.h"

#include "helpviewer.h"
#include "modal.h"
#include "numbers.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>

void TmainForm::TabbedNotebook1Change(QObject*, int newTab, bool&) {
    // 1-5. Every page starts from the same state.
    Image1->move(5, Image1->y());
    Image2->move(5, Image2->y());
    for (QWidget* control : std::initializer_list<QWidget*>{p1, p2, p3, f1, f2, f3, cB1, cB2, cB3}) {
        control->setEnabled(true);
    }
    for (QAction* item : {mnuEdit->menuAction(), mnuOptions->menuAction(), mnuRescaletopgraph,
                          mnuRescalemiddlegraph, mnuRescalebottomgraph}) {
        item->setEnabled(false);
    }
    Panel1->hide();
    panel5->hide();
    Panel6->hide();
    Panel7->show();
    Panel9->hide();
    Image3->hide();
    Image4->hide();
    Image5->hide();
    Running = false;
    p2->SetIncrement(1);
    Image1->setEnabled(true);

    // 6. What each page shows.
    switch (newTab) {
    case 0:
        Panel7->hide();
        panel5->show();
        break;
    case 1:
        Image1->setFixedWidth(Panel1->width() - 10);
        Image2->setFixedWidth(Image1->width());
        break;
    case 2:
    case 3:
        ClearData();
        Image1->setFixedWidth(platform::RoundToInt(Panel1->width() * 0.6L) - 5);
        Image2->setFixedWidth(Image1->width());
        (newTab == 2 ? Panel6 : Panel9)->show();
        break;
    default:
        break;
    }
    Mode = newTab;
    if (newTab <= 0) {
        return;
    }

    // 9-14. A fresh bench for the current lens settings.
    NewBitmap(Image1);
    NewBitmap(Image2);
    ResetRays();
    Image1->Canvas().SetPenMode(platform::PenMode::NotXor);
    DrawBench();
    RedrawLensesAndLimits();
    TraceRays();
    Panel1->show();
}

void TmainForm::mnuRestartClick(QObject*) {
    TabbedNotebook1->SetPageIndex(Mode);
    bool allow = true;
    TabbedNotebook1Change(this, Mode, allow);
}

void TmainForm::mnuExitClick(QObject*) {
    // Ends the program at once: no question, no closing sequence of the window.
    QCoreApplication::exit(0);
}

void TmainForm::mnuAboutClick(QObject*) {
    platform::Modal().Message(
        this, platform::MessageKind::Information,
        platform::DefaultCaption(platform::MessageKind::Information),
        QStringLiteral("Ray tracing and zoom lens simulation\n\n"
                       "An interactive optical bench for learning how lenses form images "
                       "and how varifocal and zoom lenses work."),
        platform::MessageButtons::Ok);
}

void TmainForm::Contents1Click(QObject*) {
    QString name = qApp->property("HelpFile").toString();
    if (name.isEmpty()) {
        name = QStringLiteral("quolt.hlp");
    }
    const QString path = platform::FindHelpFile(name);
    if (path.isEmpty()) {
        platform::Modal().Message(this, platform::MessageKind::Warning,
                                  platform::DefaultCaption(platform::MessageKind::Warning),
                                  QStringLiteral("The help file %1 cannot be found.").arg(name),
                                  platform::MessageButtons::Ok);
        return;
    }
    platform::Modal().ShowHelp(this, path);
}
