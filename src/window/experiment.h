// The varifocal and zoom experiments: Start, the recording step after every move of lens 2,
// the table of recorded points, the three graphs, the window's side of the zoom search
// (lens 3's position control, the repaint, the warnings), rescaling a graph and copying the
// table to the clipboard.
#pragma once

#include "optics/solve.h"
#include "pictures/graph.h"
#include "platform/imagecontrol.h"
#include "window/benchrules.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class BenchController;
class LensPanel;
class QAction;
class QPlainTextEdit;
class QWidget;
class RangeDialog;

// One recorded sample, stored at the index of lens 2's grid position.
struct DataPoint {
    double P2 = 0; // position of lens 2, mm
    double M = 0;  // magnification of the final image
    double PI = 0; // position of the final image, mm
    double P3 = 0; // position of lens 3, mm (zoom experiment only)
    bool Recorded = false;
};

// The clipboard text of a table: a line per recorded point with P2, M, PI and, with lens 3,
// P3, tab-separated to four significant digits, CR LF after each line.
QString DataTableText(const std::array<DataPoint, DataSize>& table, bool withLens3,
                      char separator);

class Experiment : public QObject, private optics::SolveHost {
    Q_OBJECT
public:
    // The widgets an experiment works on; all belong to the main window.
    struct Widgets {
        QWidget* window;                              // parent of the message boxes
        platform::ImageControl* bench;                // disabled while lens 2 alone may move
        std::array<platform::ImageControl*, 3> graphs; // top, middle, bottom
        QWidget* varifocalStart;                      // instructions and Start, per page
        QWidget* zoomStart;
        QAction* editMenu;
        QAction* optionsMenu;
        std::array<QAction*, 3> rescale; // Options > Rescale top, middle, bottom graph
        QPlainTextEdit* exportText;      // the text Copy data puts on the clipboard
        RangeDialog* rangeDialog;
    };
    Experiment(BenchController& bench, LensPanel& lenses, const Widgets& widgets,
               QObject* parent = nullptr);

    // The page the window shows, and entering the zoom page afresh (which ends the
    // experiment); both belong to the window.
    std::function<Page()> CurrentPage;
    std::function<void()> EnterZoomPageAfresh;

    bool Running() const { return running_; }
    // Every page's start state: no experiment, menus off, graphs and Start panels hidden,
    // lens 2 stepping by 1 mm; the table emptied when `clearTable`.
    void Reset(bool clearTable);

    // The Start button of either experiment page.
    void Start();
    // Runs after every trace while an experiment runs: records a point (on the zoom page
    // after the search has brought the image back).
    void RecordStep();

    // Graph 1 (top), 2 (middle) or 3 (bottom).
    const Graph& GraphAt(int n) const { return *Info(n).graph; }
    // Graph n drawn afresh in its present ranges, with every recorded point.
    void ReplotGraph(int n);
    // Asks for a new vertical range of graph n and replots it.
    void Rescale(int n);

    // Entry k (1 to 80) of the table.
    const DataPoint& Point(int k) const { return data_[Index(k)]; }
    // The clipboard text: a line per recorded point, tab-separated, CR LF after each.
    QString DataText(char separator) const;
    // Edit > Copy data.
    void CopyData();

private:
    struct GraphInfo {
        Graph* graph;
        platform::ImageControl* image;
        QString yTitle;
        QString title;
        double DataPoint::*value;
        QRgb colour;
    };
    const GraphInfo& Info(int n) const { return graphs_[n < 1 ? 0 : (n > 3 ? 2 : n - 1)]; }
    static int Index(int k) { return k < 1 ? 0 : (k > DataSize ? DataSize - 1 : k - 1); }
    Page OnPage() const { return CurrentPage ? CurrentPage() : Page::Introduction; }

    // An Error box saying why Start cannot begin; nothing else changes.
    void RefuseStart(const QString& text);
    void StartVarifocal();
    void StartZoom();
    // Lens 2 and the bench usable again after a failed search at Start.
    void EnterRetryState();
    void EnableCommands(int graphs);
    // Init with the x and y range, then drawn with the points the table already holds.
    void SetUpGraph(int n, double xMin, double xMax, double yMin, double yMax);
    // Plots the final image of the current state and stores it in the table.
    void RecordPoint(bool withLens3);
    bool SolveLens3();

    // SolveHost: lens 3's position control, repaint, the search's message boxes.
    int32_t P3Value() const override;
    int32_t P3Min() const override;
    int32_t P3Max() const override;
    void WriteP3(int32_t value) override;
    void Repaint() override;
    bool AskYesNo(const std::string& text) override;
    bool AskYesCancel(const std::string& text) override;
    void ReenterZoomPage() override;

    BenchController& bench_;
    LensPanel& lenses_;
    Widgets widgets_;
    bool running_ = false;
    std::array<DataPoint, DataSize> data_{};
    Graph top_, middle_, bottom_;
    std::array<GraphInfo, 3> graphs_;
};
