// The main window: four pages (Introduction, Ray tracing, Varifocal lens, Zoom lens) over
// one bench panel, the lens panel, the experiments' Start panels, the menus and the help.
// It owns the activity, builds the widgets, wires them to it through the lens panel, the
// bench controller and the experiment, and shows each page's start state.
#pragma once

#include "lab/activity.h"
#include "window/activitydriver.h"
#include "window/mainmenus.h"
#include "window/windowzoom.h"

#include <QMainWindow>

#include <array>
#include <memory>

class BenchController;
class DesktopLink;
class Experiment;
class LensPanel;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class RangeDialog;
class StartPanel;
namespace platform {
class ImageControl;
class Notebook;
} // namespace platform

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Puts the window into the start state of `page` and, on the bench pages, draws a fresh
    // bench for the current lens settings. Runs before every page switch, for Options >
    // Restart and when a failed zoom search asks to start the page afresh.
    void EnterPage(lab::Page page);
    lab::Page CurrentPage() const { return activity_.CurrentPage(); }
    // Opens the setup a link holds, page and lens system (DesktopLink::Open); what it held
    // that could not be used is said once the window shows. Copy link then starts with the
    // link's own address.
    void OpenLink(const QString& link);
    // The activity the window shows.
    const lab::Activity& Activity() const { return activity_; }

    // The parts of the window, for the program's own wiring and for tests that drive it.
    platform::Notebook* Pages() const { return pages_; }
    LensPanel* Lenses() const { return lenses_; }
    BenchController& Bench() const { return *bench_; }
    Experiment& Experiments() const { return *experiment_; }
    RangeDialog* Ranges() const { return rangeDialog_; }
    platform::ImageControl* BenchPicture() const { return benchPicture_; }
    platform::ImageControl* BenchScale() const { return benchScale_; }
    // Graph 1 (top), 2 (middle) or 3 (bottom).
    platform::ImageControl* GraphPicture(int n) const { return graphPictures_[n < 1 ? 0 : n > 3 ? 2 : n - 1]; }
    QLabel* StatusLine() const { return statusLine_; }
    QLabel* DragHint() const { return dragHint_; }
    QPushButton* StartButton(lab::Page page) const;
    QFrame* StartPanelOf(lab::Page page) const;
    QFrame* BenchPanel() const { return benchPanel_; }
    QFrame* Introduction() const { return introduction_; }
    QPlainTextEdit* ExportText() const { return exportText_; }

    using Command = MainMenus::Command;
    QAction* Action(Command command) const { return menus_->Action(command); }
    QMenu* EditMenu() const { return menus_->EditMenu(); }
    QMenu* OptionsMenu() const { return menus_->OptionsMenu(); }
    QMenu* ViewMenu() const { return menus_->ViewMenu(); }

    // The presentation zoom: 1 (100 %) to 3 (300 %) in steps, or the zoom that fits the
    // screen (up to lab::layout::FitZoomLimit). The whole window, its fonts and its pictures
    // at that size; everything on it stays as it was.
    double Zoom() const { return zoom_.Zoom(); }
    void SetZoom(double zoom);

protected:
    // Settles a focal length still being typed, as leaving its edit would.
    void closeEvent(QCloseEvent* event) override;
    // Watches for the window moving to a screen of another pixel density.
    void showEvent(QShowEvent* event) override;

private:
    void BuildWindow();
    void BuildBenchPanel(QWidget* client);
    void Wire();

    // Shows the activity's state: a page just entered, the lens controls, the bench, the
    // experiment's panels, menus and graphs.
    void Show();
    // The page's start state on screen: what is shown, the pictures' sizes, a fresh bench.
    void ShowPageEntry(lab::Page page);
    void Restart();
    // Full screen: the largest zoom that fits the screen, and back to the zoom before.
    void ToggleFullScreen(bool on);
    // Fit to window: the zoom at which the window fills the screen's free room
    // (lab::layout::FitZoom), the window then centred in it.
    void FitToWindow();
    void UpdateZoomCommands();
    // The bench, its scale and the graphs drawn again at the present zoom and pixel density.
    void RedrawPictures();
    void Exit();
    void ShowAbout();
    void ShowHelp();
    // Paints at once what one move of the zoom search changed.
    void PaintSearchMove();

    lab::Activity activity_;
    ActivityDriver driver_{activity_};
    int pageEntriesShown_ = 0;

    platform::Notebook* pages_ = nullptr;
    QFrame* introduction_ = nullptr;
    QFrame* benchPanel_ = nullptr;
    platform::ImageControl* benchPicture_ = nullptr;
    platform::ImageControl* benchScale_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QLabel* dragHint_ = nullptr;
    std::array<platform::ImageControl*, 3> graphPictures_{};
    LensPanel* lenses_ = nullptr;
    StartPanel* varifocalStart_ = nullptr;
    StartPanel* zoomStart_ = nullptr;
    QPlainTextEdit* exportText_ = nullptr;

    std::unique_ptr<MainMenus> menus_;

    WindowZoom zoom_;
    double zoomBeforeFullScreen_ = 1;
    bool screenWatched_ = false;

    BenchController* bench_ = nullptr;
    Experiment* experiment_ = nullptr;
    DesktopLink* link_ = nullptr;
    RangeDialog* rangeDialog_ = nullptr;
};
