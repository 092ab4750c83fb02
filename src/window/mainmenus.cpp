/*
 * Creates the actions and hangs them in the menus of the window's menu bar. Actions are stored in
 * an array indexed by command, which both the menu building here and the main window's wiring use
 * to find them. They do nothing when triggered until the main window connects them.
 */
#include "window/mainmenus.h"

#include "lab/texts.h"
#include "platform/translations.h"
#include "window/widgets.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

MainMenus::MainMenus(QMainWindow* window) : window_(window) {
    // The order matters: CreateMenus looks its actions up in the array, whose slots are null until
    // CreateActions fills them.
    CreateActions();
    CreateMenus();
}

void MainMenus::CreateActions() {
    struct Item {
        Command command;
        const char* name;
        QString text;
    };
    // Rows may stand in any order, since the command picks the slot: Exit goes to 0, About to 13.
    // A new command needs a row here, or its slot stays null.
    const Item items[] = {
        {Command::Exit, "exitAction", tr("&Exit")},
        {Command::CopyData, "copyDataAction", tr("Copy data")},
        {Command::CopyLink, "copyLinkAction", platform::Translated(lab::TextName::CopyLink)},
        {Command::RescaleTop, "rescaleTopAction", tr("Rescale &top graph")},
        {Command::RescaleMiddle, "rescaleMiddleAction", tr("Rescale &middle graph")},
        {Command::RescaleBottom, "rescaleBottomAction", tr("Rescale &bottom graph")},
        {Command::Restart, "restartAction", tr("&Restart")},
        {Command::ZoomIn, "zoomInAction", tr("Zoom &in")},
        {Command::ZoomOut, "zoomOutAction", tr("Zoom &out")},
        {Command::ActualSize, "actualSizeAction", tr("&Actual size")},
        {Command::FitToWindow, "fitToWindowAction", platform::Translated(lab::TextName::FitToWindow)},
        {Command::FullScreen, "fullScreenAction", tr("&Full screen")},
        {Command::Contents, "contentsAction", tr("Contents")},
        {Command::About, "aboutAction", tr("&About...")},
    };
    for (const Item& item : items) {
        auto* action = new QAction(item.text, window_);
        action->setObjectName(QString::fromLatin1(item.name));
        actions_[static_cast<int>(item.command)] = action;
    }
    // With the application context F1 is not tied to the main window being the active one, as it
    // would be by default.
    Action(Command::Contents)->setShortcut(QKeySequence(Qt::Key_F1));
    Action(Command::Contents)->setShortcutContext(Qt::ApplicationShortcut);
    // Ctrl and + or = (the same key on many keyboards), Ctrl and -, Ctrl and 0, F11.
    Action(Command::ZoomIn)->setShortcuts(
        {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    Action(Command::ZoomOut)->setShortcuts(
        {QKeySequence(QKeySequence::ZoomOut), QKeySequence(Qt::CTRL | Qt::Key_Underscore)});
    Action(Command::ActualSize)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    Action(Command::FullScreen)->setShortcut(QKeySequence(Qt::Key_F11));
    // Being checkable, the action flips its state from the menu and from F11 alike, and its
    // toggled signal tells ToggleFullScreen which way to go.
    Action(Command::FullScreen)->setCheckable(true);
}

void MainMenus::CreateMenus() {
    // QMainWindow creates the menu bar on this first request if there is none yet.
    QMenuBar* bar = window_->menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    fileMenu_ = Named(bar->addMenu(tr("&File")), "fileMenu");
    fileMenu_->addAction(Action(Command::Exit));

    editMenu_ = Named(bar->addMenu(tr("&Edit")), "editMenu");
    editMenu_->addAction(Action(Command::CopyData));
    editMenu_->addAction(Action(Command::CopyLink));

    optionsMenu_ = Named(bar->addMenu(tr("&Options")), "optionsMenu");
    optionsMenu_->addAction(Action(Command::RescaleTop));
    optionsMenu_->addAction(Action(Command::RescaleMiddle));
    optionsMenu_->addAction(Action(Command::RescaleBottom));
    optionsMenu_->addSeparator();
    optionsMenu_->addAction(Action(Command::Restart));

    // Alt+W: the tabs already take I, R, V and Z.
    viewMenu_ = Named(bar->addMenu(tr("Vie&w")), "viewMenu");
    // Menu entry and shortcut share one action, so when UpdateZoomCommands disables it at the end
    // of the zoom range, both stop working.
    viewMenu_->addAction(Action(Command::ZoomIn));
    viewMenu_->addAction(Action(Command::ZoomOut));
    viewMenu_->addAction(Action(Command::ActualSize));
    viewMenu_->addAction(Action(Command::FitToWindow));
    viewMenu_->addSeparator();
    viewMenu_->addAction(Action(Command::FullScreen));

    // A further menu must also be added to All(), through which the main window registers the
    // menus' fonts for zooming.
    helpMenu_ = Named(bar->addMenu(tr("&Help")), "helpMenu");
    helpMenu_->addAction(Action(Command::Contents));
    helpMenu_->addSeparator();
    helpMenu_->addAction(Action(Command::About));
}
