// The experiments as the window shows them: the Start panels, the commands they make usable,
// the three graphs drawn from the activity's ranges and table, the questions of Start and of
// the zoom search in message boxes, rescaling a graph through the range dialog, and Copy data.
#pragma once

#include "pictures/graphpictures.h"
#include "platform/imagecontrol.h"
#include "lab/activity.h"

#include <QObject>
#include <QString>

#include <array>

class ActivityDriver;
class QAction;
class QPlainTextEdit;
class QWidget;
class RangeDialog;
class StartPanel;

class Experiment : public QObject {
    Q_OBJECT
public:
    // The widgets an experiment works on; all belong to the main window.
    struct Widgets {
        QWidget* window;                              // parent of the message boxes
        platform::ImageControl* bench;                // disabled while lens 2 alone may move
        std::array<platform::ImageControl*, 3> graphs; // top, middle, bottom
        StartPanel* varifocalStart;                   // instructions and Start, per page
        StartPanel* zoomStart;
        QAction* copyData; // Edit > Copy data
        QAction* optionsMenu;
        std::array<QAction*, 3> rescale; // Options > Rescale top, middle, bottom graph
        QPlainTextEdit* exportText;      // the text Copy data puts on the clipboard
        RangeDialog* rangeDialog;
    };
    Experiment(ActivityDriver& driver, const Widgets& widgets, QObject* parent = nullptr);

    bool Running() const;
    // Shows what the activity makes usable, and the graphs in their ranges with every
    // recorded point.
    void Show(const lab::Activity& activity);

    // The Start button of either experiment page.
    void Start();
    // A question of Start or of the zoom search in a message box; the user's answer.
    lab::Reply Ask(const lab::Question& question);

    // Graph 1 (top), 2 (middle) or 3 (bottom).
    const pictures::Graph& GraphAt(int n) const { return graphs_.At(n); }
    // Graph n drawn afresh in its present ranges, with every recorded point.
    void ReplotGraph(int n);
    // Asks for a new vertical range of graph n and replots it.
    void Rescale(int n);

    // Entry k (1 to 80) of the table.
    const lab::DataPoint& Point(int k) const;
    // Edit > Copy data.
    void CopyData();

private:
    ActivityDriver& driver_;
    Widgets widgets_;
    pictures::GraphPictures graphs_;
};
