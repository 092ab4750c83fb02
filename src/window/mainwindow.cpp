#include "window/mainwindow.h"

#include "lab/layout.h"
#include "platform/fonts.h"
#include "platform/helpviewer.h"
#include "platform/imagecontrol.h"
#include "platform/modal.h"
#include "platform/notebook.h"
#include "platform/translations.h"
#include "rangedialog/rangedialog.h"
#include "window/benchcontroller.h"
#include "window/desktoplink.h"
#include "window/experiment.h"
#include "window/introductionpage.h"
#include "window/lenspanel.h"
#include "window/mainmenus.h"
#include "window/startpanel.h"
#include "window/widgets.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QWindow>

namespace layout = lab::layout;

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    BuildWindow();
    rangeDialog_ = new RangeDialog(this);
    Wire();
    zoom_.Track(centralWidget());
    zoom_.TrackFont(this);
    zoom_.TrackFont(menuBar());
    for (QMenu* menu : menus_->All()) {
        zoom_.TrackFont(menu);
    }
    zoom_.Track(rangeDialog_);
    UpdateZoomCommands();

    // Start-up: the activity starts on the Introduction page.
    benchPanel_->hide();
    pages_->SetPageIndex(lab::TabOf(lab::Page::Introduction));
    Show();
}

MainWindow::~MainWindow() {
    // QWidget's destructor, which runs after this one, closes the window; a lens control that
    // loses the focus then settles a value typed beyond its limits. This window must not
    // react any more by then.
    lenses_->Disconnect();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    driver_.Do([](lab::Activity& a) { a.SettleTyped(); });
    QMainWindow::closeEvent(event);
}

void MainWindow::BuildWindow() {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Zoom lens activity"));
    setFont(platform::MakePixelFont(platform::SystemFace, 13));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    move(175, 28);

    auto* client = Named(new QWidget(this), "client");
    client->setFixedSize(723, 522);
    setCentralWidget(client);

    pages_ = Named(new platform::Notebook({platform::Translated(lab::TextName::IntroductionPage),
                                           platform::Translated(lab::TextName::RayTracingPage),
                                           platform::Translated(lab::TextName::VarifocalPage),
                                           platform::Translated(lab::TextName::ZoomPage)},
                                          client),
                   "pages");
    pages_->setGeometry(0, 0, 722, 521);
    pages_->setFont(platform::MakePixelFont(platform::SystemFace, 13, true));
    pages_->TabBar()->setFont(platform::MakePixelFont(platform::SerifFace, 19));
    pages_->TabBar()->setAccessibleName(platform::Translated(lab::TextName::PageTabs));

    introduction_ = new IntroductionPage(pages_->Page(lab::TabOf(lab::Page::Introduction)));
    benchPanel_ = MakePanel(client, "benchPanel", 16, 38, layout::BenchPanelWidth, 475);
    BuildBenchPanel(client);
    lenses_ = new LensPanel(driver_, client);
    lenses_->hide();
    zoomStart_ = new StartPanel(StartPanel::Kind::Zoom, client);
    varifocalStart_ = new StartPanel(StartPanel::Kind::Varifocal, benchPanel_);

    // Holds the text Copy data puts on the clipboard; never shown.
    exportText_ = Named(new QPlainTextEdit(client), "exportText");
    exportText_->setTabChangesFocus(false);
    exportText_->setGeometry(68, 120, 289, 69);
    exportText_->hide();

    menus_ = std::make_unique<MainMenus>(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    pages_->setFocus();
}

void MainWindow::BuildBenchPanel(QWidget*) {
    benchPicture_ = Named(new platform::ImageControl(benchPanel_, layout::BenchColumnWidth,
                                                     layout::BenchHeight),
                          "benchPicture");
    benchPicture_->move(8, 4);
    benchPicture_->setAccessibleName(platform::Translated(lab::TextName::OpticalBench));
    benchScale_ = Named(new platform::ImageControl(benchPanel_, layout::BenchColumnWidth,
                                                   layout::ScaleHeight),
                        "benchScale");
    benchScale_->move(8, 244);
    benchScale_->setAccessibleName(platform::Translated(lab::TextName::BenchScale));

    QFrame* statusPanel =
        MakePanel(benchPanel_, "statusPanel", 8, 292, layout::BenchColumnWidth, 25);
    statusLine_ = Named(new QLabel(statusPanel), "statusLine");
    statusLine_->setGeometry(2, 2, 389, 21);
    statusLine_->setAlignment(Qt::AlignCenter);
    statusLine_->setFont(platform::MakePixelFont(platform::SerifFace, 16));
    // A screen reader reads the status text itself as the label's name.
    statusLine_->setAccessibleDescription(platform::Translated(lab::TextName::FinalImage));
    SetTextColor(statusLine_, Qt::black);

    dragHint_ = MakeLabel(benchPanel_, "dragHint", 8, 422, layout::BenchColumnWidth, 51,
                          platform::Translated(lab::TextName::DragHint),
                          platform::MakePixelFont(platform::SansFace, 13), true);
    dragHint_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    struct GraphPlace {
        const char* name;
        int y;
        lab::TextName accessible;
    };
    const GraphPlace places[] = {{"topGraph", 4, lab::TextName::TopGraph},
                                 {"middleGraph", 160, lab::TextName::MiddleGraph},
                                 {"bottomGraph", 316, lab::TextName::BottomGraph}};
    for (int n = 0; n < lab::GraphCount; ++n) {
        auto* image = Named(
            new platform::ImageControl(benchPanel_, layout::GraphWidth, layout::GraphHeight),
            places[n].name);
        image->move(419, places[n].y);
        image->Tag = n + 1;
        image->setAccessibleName(platform::Translated(places[n].accessible));
        image->setToolTip(platform::Translated(lab::TextName::RescaleHint));
        image->hide();
        graphPictures_[n] = image;
    }
}

void MainWindow::Wire() {
    bench_ = new BenchController(driver_, benchPicture_, benchScale_, statusLine_, this);
    Experiment::Widgets widgets{this,
                                benchPicture_,
                                graphPictures_,
                                varifocalStart_,
                                zoomStart_,
                                Action(Command::CopyData),
                                OptionsMenu()->menuAction(),
                                {Action(Command::RescaleTop), Action(Command::RescaleMiddle),
                                 Action(Command::RescaleBottom)},
                                exportText_,
                                rangeDialog_};
    experiment_ = new Experiment(driver_, widgets, this);
    link_ = new DesktopLink(driver_, Action(Command::CopyLink), this);
    driver_.Show = [this] { Show(); };
    // A move of the search changes lens 3, lens 2's top limit, the trace and the status line,
    // nothing else: those are shown and painted at once.
    driver_.ShowMove = [this] {
        lenses_->Show(activity_);
        bench_->Show(activity_);
        PaintSearchMove();
    };
    driver_.Ask = [this](const lab::Question& question) { return experiment_->Ask(question); };

    benchPicture_->OnMouseDown = [this](platform::ImageControl*, Qt::MouseButton,
                                        Qt::KeyboardModifiers, int x, int) { bench_->MouseDown(x); };
    benchPicture_->OnMouseMove = [this](platform::ImageControl*, Qt::KeyboardModifiers, int x,
                                        int) { bench_->MouseMove(x); };
    benchPicture_->OnMouseUp = [this](platform::ImageControl*, Qt::MouseButton,
                                      Qt::KeyboardModifiers, int, int) { bench_->MouseUp(); };
    for (int n = 1; n <= lab::GraphCount; ++n) {
        graphPictures_[n - 1]->OnClick = [this, n](platform::ImageControl*) {
            experiment_->Rescale(n);
        };
    }
    for (QPushButton* start : {StartButton(lab::Page::Varifocal), StartButton(lab::Page::Zoom)}) {
        connect(start, &QPushButton::clicked, this, [this] { experiment_->Start(); });
    }

    const std::pair<Command, void (MainWindow::*)()> commands[] = {
        {Command::Exit, &MainWindow::Exit},
        {Command::Restart, &MainWindow::Restart},
        {Command::Contents, &MainWindow::ShowHelp},
        {Command::About, &MainWindow::ShowAbout},
    };
    for (const auto& [command, handler] : commands) {
        connect(Action(command), &QAction::triggered, this, handler);
    }
    connect(Action(Command::CopyData), &QAction::triggered, this,
            [this] { experiment_->CopyData(); });
    connect(Action(Command::ZoomIn), &QAction::triggered, this,
            [this] { SetZoom(zoom_.StepUp()); });
    connect(Action(Command::ZoomOut), &QAction::triggered, this,
            [this] { SetZoom(zoom_.StepDown()); });
    connect(Action(Command::ActualSize), &QAction::triggered, this, [this] { SetZoom(1); });
    connect(Action(Command::FitToWindow), &QAction::triggered, this, &MainWindow::FitToWindow);
    connect(Action(Command::FullScreen), &QAction::toggled, this, &MainWindow::ToggleFullScreen);
    const Command rescales[] = {Command::RescaleTop, Command::RescaleMiddle, Command::RescaleBottom};
    for (int n = 1; n <= lab::GraphCount; ++n) {
        connect(Action(rescales[n - 1]), &QAction::triggered, this,
                [this, n] { experiment_->Rescale(n); });
    }
    pages_->OnChange = [this](int newTab, bool&) { EnterPage(lab::PageAtTab(newTab)); };
}

QPushButton* MainWindow::StartButton(lab::Page page) const {
    return (page == lab::Page::Zoom ? zoomStart_ : varifocalStart_)->StartButton();
}

QFrame* MainWindow::StartPanelOf(lab::Page page) const {
    return page == lab::Page::Zoom ? zoomStart_ : varifocalStart_;
}

void MainWindow::EnterPage(lab::Page page) {
    driver_.Do([page](lab::Activity& a) { a.EnterPage(page); });
}

void MainWindow::Show() {
    if (pageEntriesShown_ != activity_.PageEntries()) {
        pageEntriesShown_ = activity_.PageEntries();
        ShowPageEntry(activity_.CurrentPage());
    }
    lenses_->Show(activity_);
    experiment_->Show(activity_);
    // The hint shows only while what it says can be done.
    dragHint_->setVisible(activity_.Available().lensSystemEditable);
    if (activity_.CurrentPage() != lab::Page::Introduction)
        bench_->Show(activity_);
}

void MainWindow::ShowPageEntry(lab::Page page) {
    // Every page starts from the same state.
    zoom_.MoveTo(benchPicture_, {5, 4});
    zoom_.MoveTo(benchScale_, {5, 244});
    benchPanel_->hide();
    introduction_->hide();
    lenses_->show();

    // What each page shows.
    switch (page) {
    case lab::Page::Introduction:
        lenses_->hide();
        introduction_->show();
        break;
    case lab::Page::RayTracing:
    case lab::Page::Varifocal:
    case lab::Page::Zoom: {
        const int width = layout::BenchWidth(page);
        benchPicture_->SetDrawingSize(width, benchPicture_->DrawingHeight());
        benchScale_->SetDrawingSize(width, benchScale_->DrawingHeight());
        break;
    }
    }
    if (page == lab::Page::Introduction)
        return;
    bench_->FreshBench();
    benchPanel_->show();
}

void MainWindow::SetZoom(double zoom) {
    if (zoom == zoom_.Zoom()) {
        return;
    }
    zoom_.Apply(zoom);
    platform::SetHelpViewerZoom(zoom); // the help's type grows with the window
    layout()->activate(); // the window takes the client's new fixed size
    RedrawPictures();
    UpdateZoomCommands();
}

void MainWindow::RedrawPictures() {
    // The pictures again at the present size and pixel ratio, from what the window holds.
    if (activity_.CurrentPage() == lab::Page::Introduction) {
        benchPicture_->NewBitmap();
        benchScale_->NewBitmap();
    } else {
        bench_->FreshBench();
        bench_->Show(activity_);
    }
    for (int n = 1; n <= lab::GraphCount; ++n) {
        experiment_->ReplotGraph(n);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // On a screen of another pixel density the pictures are drawn again for it, so that they
    // stay as sharp as the text beside them.
    if (windowHandle() && !screenWatched_) {
        screenWatched_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            if (benchPicture_->Picture().devicePixelRatio() != benchPicture_->ScreenRatio()) {
                RedrawPictures();
            }
        });
    }
}

void MainWindow::Restart() {
    pages_->SetPageIndex(lab::TabOf(activity_.CurrentPage()));
    EnterPage(activity_.CurrentPage());
}

void MainWindow::OpenLink(const QString& link) {
    link_->Open(link);
    pages_->SetPageIndex(lab::TabOf(activity_.CurrentPage())); // the page's tab
}

void MainWindow::PaintSearchMove() {
    // Only what a move changes is painted: the whole window would cost more than the move.
    benchPicture_->repaint();
    lenses_->Position(3)->repaint();
    statusLine_->repaint();
}

// The commands that belong to the window alone: the View menu's zoom and full screen, Help,
// About and Exit.

void MainWindow::UpdateZoomCommands() {
    Action(Command::ZoomIn)->setEnabled(zoom_.StepUp() != zoom_.Zoom());
    Action(Command::ZoomOut)->setEnabled(zoom_.StepDown() != zoom_.Zoom());
}

void MainWindow::ToggleFullScreen(bool on) {
    if (!on) {
        SetZoom(zoomBeforeFullScreen_);
        return;
    }
    zoomBeforeFullScreen_ = zoom_.Zoom();
    const QRect room = screen()->availableGeometry();
    // The window at 100 %, its frame and menu bar included, scaled as a whole.
    const QSize whole = frameGeometry().size() / zoom_.Zoom();
    SetZoom(WindowZoom::LargestFitting(whole, room.size()));
    adjustSize();
    QRect frame = frameGeometry();
    frame.moveCenter(room.center());
    move(frame.topLeft());
}

void MainWindow::FitToWindow() {
    // The window is as large as its zoom makes it, so it fits the room the screen leaves it:
    // its client and menu bar, which grow with the zoom, measured at 100 %, and the room less
    // the frame the desktop puts around it. The rule is the page's fit to the browser's window.
    const QRect room = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const double natural = zoom_.Zoom();
    SetZoom(layout::FitZoom(width() / natural, height() / natural, room.width() - frame.width(),
                            room.height() - frame.height()));
    adjustSize();
    QRect placed = frameGeometry();
    placed.moveCenter(room.center());
    move(placed.topLeft());
}

void MainWindow::Exit() {
    // Ends the program at once: no question, no closing sequence of the window.
    QCoreApplication::exit(0);
}

void MainWindow::ShowAbout() {
    platform::Modal().Message(this, platform::MessageKind::Information,
                              platform::DefaultCaption(platform::MessageKind::Information),
                              platform::Translated(lab::TextName::About),
                              platform::MessageButtons::Ok);
}

void MainWindow::ShowHelp() {
    QString name = qApp->property("HelpFile").toString();
    if (name.isEmpty()) {
        name = QStringLiteral("quolt.hlp");
    }
    const QString path = platform::FindHelpFile(name);
    if (path.isEmpty()) {
        platform::Modal().Message(this, platform::MessageKind::Warning,
                                  platform::DefaultCaption(platform::MessageKind::Warning),
                                  tr("The help file %1 cannot be found.").arg(name),
                                  platform::MessageButtons::Ok);
        return;
    }
    platform::Modal().ShowHelp(this, path);
}
