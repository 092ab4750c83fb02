// The main window's menu bar: File, Edit, Options, View and Help, with an action for every
// command on them and the commands' shortcuts. The main window connects each action to what
// it does. The texts are the main window's and are translated in its context.
#pragma once

#include <QCoreApplication>

#include <array>

class QAction;
class QMainWindow;
class QMenu;

class MainMenus {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    enum class Command {
        Exit,
        CopyData,
        CopyLink,
        RescaleTop,
        RescaleMiddle,
        RescaleBottom,
        Restart,
        ZoomIn,
        ZoomOut,
        ActualSize,
        FitToWindow,
        FullScreen,
        Contents,
        About,
        Count
    };

    // The actions, which `window` owns, and the menus on its menu bar.
    explicit MainMenus(QMainWindow* window);

    QAction* Action(Command command) const { return actions_[static_cast<int>(command)]; }
    QMenu* EditMenu() const { return editMenu_; }
    QMenu* OptionsMenu() const { return optionsMenu_; }
    QMenu* ViewMenu() const { return viewMenu_; }
    // Every menu, File to Help.
    std::array<QMenu*, 5> All() const {
        return {fileMenu_, editMenu_, optionsMenu_, viewMenu_, helpMenu_};
    }

private:
    void CreateActions();
    void CreateMenus();

    QMainWindow* window_;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    std::array<QAction*, static_cast<int>(Command::Count)> actions_{};
};
