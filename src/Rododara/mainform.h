// The main window: a four-page notebook with the bench view, the lens controls, the two
// experiments with their graphs, and the menus. It owns every piece of the program's state.
// One class; its handlers are split by concern over mainform.cpp (building the window),
// lenscontrols.cpp, pages.cpp, experiments.cpp and graphcommands.cpp.
#pragma once

#include "bench.h"
#include "benchview.h"
#include "checkbox.h"
#include "imagecontrol.h"
#include "notebook.h"
#include "solve.h"
#include "spinedit.h"
#include "tgraph.h"

#include <QMainWindow>

#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// One recorded sample of an experiment, stored at the index of lens 2's grid position.
struct TDataPoint {
    double P2 = 0; // position of lens 2, mm
    double M = 0;  // magnification of the final image
    double PI = 0; // position of the final image, mm
    double P3 = 0; // position of lens 3, mm (zoom experiment only)
    bool Recorded = false;
};

constexpr int DataSize = 80;

class TmainForm : public QMainWindow, private optics::TraceSink, private optics::SolveHost {
    Q_OBJECT
public:
    explicit TmainForm(QWidget* parent = nullptr);
    ~TmainForm() override;

    // --- Controls, named as their objectName ---
    platform::Notebook* TabbedNotebook1 = nullptr;
    QFrame* Panel1 = nullptr; // bench, status line, graphs, varifocal instructions
    QFrame* Panel7 = nullptr; // lens controls
    QFrame* Panel9 = nullptr; // zoom instructions and Start
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* panel5 = nullptr; // introduction texts
    QFrame* Panel6 = nullptr; // varifocal instructions and Start
    QFrame* Panel8 = nullptr; // status line frame
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    platform::ImageControl* Image1 = nullptr; // bench
    platform::ImageControl* Image2 = nullptr; // scale strip
    platform::ImageControl* Image3 = nullptr; // top graph
    platform::ImageControl* Image4 = nullptr; // middle graph
    platform::ImageControl* Image5 = nullptr; // bottom graph
    QLabel* imInf1 = nullptr;                 // status line
    platform::CheckBox* cB1 = nullptr;
    platform::CheckBox* cB2 = nullptr;
    platform::CheckBox* cB3 = nullptr;
    platform::SpinEdit* f1 = nullptr;
    platform::SpinEdit* f2 = nullptr;
    platform::SpinEdit* f3 = nullptr;
    platform::SpinEdit* p1 = nullptr;
    platform::SpinEdit* p2 = nullptr;
    platform::SpinEdit* p3 = nullptr;
    QPushButton* Button1 = nullptr; // Start on the zoom page
    QPushButton* Button2 = nullptr; // Start on the varifocal page

    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuCopyData = nullptr;
    QAction* mnuRescaletopgraph = nullptr;    // tag 1
    QAction* mnuRescalemiddlegraph = nullptr; // tag 2
    QAction* mnuRescalebottomgraph = nullptr; // tag 3
    QAction* mnuRestart = nullptr;
    QAction* Contents1 = nullptr;
    QAction* mnuAbout = nullptr;

    // --- State ---
    optics::BenchState Bench; // lenses, rays, images, FinalImage, Lens3Pos, Solving, ...
    int32_t Mode = 0;         // current page: 0 introduction .. 3 zoom lens
    bool Running = false;     // an experiment is running
    int32_t DragLens = 0;     // lens being dragged, 0 for none
    int32_t DragMin = 0;
    int32_t DragMax = 0;
    optics::OneBased<TDataPoint, DataSize> Data;
    TGraph TopGraph;
    TGraph MiddleGraph;
    TGraph BottomGraph;

    // --- Start-up and pages (mainform.cpp, pages.cpp) ---
    void FormCreate();
    void TabbedNotebook1Change(QObject* sender, int newTab, bool& allowChange);
    void mnuRestartClick(QObject* sender);
    void mnuExitClick(QObject* sender);
    void mnuAboutClick(QObject* sender);
    void Contents1Click(QObject* sender);

    // --- Lens controls and dragging (lenscontrols.cpp) ---
    void cB1Click(QObject* sender);
    void LensChanged(QObject* control);
    void RedrawLens(int n);
    void SetLimits(QObject* control);
    // All three lenses redrawn from their controls, then the full set of position limits.
    void RedrawLensesAndLimits();
    static int32_t AtLeast(int32_t lower, int32_t value) { return value < lower ? lower : value; }
    static int32_t AtMost(int32_t upper, int32_t value) { return value > upper ? upper : value; }
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // --- Bench model, through the optics library (lenscontrols.cpp) ---
    void ResetRays();
    void TraceRays();

    // --- Bench drawing, through the bench view ---
    int32_t BenchX(long double x) const { return View.BenchX(x); }
    int32_t BenchY(long double y) const { return View.BenchY(y); }
    int32_t BenchMM(int32_t column) const { return View.BenchMM(column); }
    static void NewBitmap(platform::ImageControl* image) { BenchView::NewBitmap(image); }
    void DrawBench() { View.DrawBench(); }
    void DrawScale(bool zoom) { View.DrawScale(zoom, Bench.RequiredImagePos); }
    void DrawArrow(bool solid, double position, double magnification) override {
        View.DrawArrow(solid, position, magnification);
    }
    void DrawLens(int32_t position, int32_t focal, int32_t penWidth, optics::PenStyle style) {
        View.DrawLens(position, focal, penWidth, style);
    }
    void DrawRays() { View.DrawRays(Bench.Ray); }

    // --- Experiments (experiments.cpp) ---
    void Button2Click(QObject* sender);
    // The last step of cB1Click: records a point while an experiment runs.
    void RecordStep();
    void ClearData();
    bool SolveLens3();

    // --- Graph rescale and data export (graphcommands.cpp) ---
    void mnuRescaletopgraphClick(QObject* sender);
    void Image3Click(QObject* sender);
    void mnuCopyDataClick(QObject* sender);
    // Graph 1, 2 or 3 drawn afresh in its present ranges, with every recorded point.
    void ReplotGraph(int n);
    // The clipboard text for the recorded points of the current page.
    QString DataText(char separator) const;

    // Brings the window on screen up to date at once.
    void RepaintNow();

    BenchView View;

protected:
    // Settles a focal length still being typed, as leaving its edit would.
    void closeEvent(QCloseEvent* event) override;

private:
    // TraceSink: where a trace draws and reports.
    void DrawRays(const optics::OneBased<optics::TRay, 3>& rays) override;
    void SetStatus(std::string_view text) override;

    // SolveHost: lens 3's position control, repaint, the search's message boxes.
    int32_t P3Value() const override;
    int32_t P3Min() const override;
    int32_t P3Max() const override;
    void WriteP3(int32_t value) override;
    void Repaint() override;
    bool AskYesNo(const std::string& text) override;
    bool AskYesCancel(const std::string& text) override;
    void ReenterZoomPage() override;

    // What tells the three graphs apart: graph, image, y title, main title, the field of a
    // data point it plots, and its marker colour.
    struct GraphInfo {
        TGraph* graph;
        platform::ImageControl* image;
        QString yTitle;
        QString title;
        double TDataPoint::*value;
        QRgb colour;
    };
    // Graph 1 (top), 2 (middle) or 3 (bottom).
    const GraphInfo& Graph(int n) const;
    GraphInfo graphs_[3];

    // An Error box saying why Start cannot begin; nothing else changes.
    void RefuseStart(const QString& text);
    void StartVarifocal();
    void StartZoom();
    // Init with the x and y range, a fresh bitmap, and the axes with the graph's titles.
    void SetUpGraph(int n, double xMin, double xMax, double yMin, double yMax);
    // Plots the final image of the current state and stores it in the data table.
    void RecordPoint(bool withLens3);

    void BuildWindow();
    void BuildIntroduction();
    void BuildBenchPanel();
    void BuildLensPanel();
    void BuildInstructionPanels();
    void BuildMenus();
};

// The one main window, created at start-up.
extern TmainForm* mainForm;
