// Rescaling a graph through the range dialog, and copying the recorded data to the
// clipboard as tab-separated text.
#include "mainform.h"

#include "max_mindlg.h"
#include "numbers.h"
#include "systemlocale.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace {

// The sender is either a graph image, which carries its number in Tag, or a menu action, which
// carries it in data(). Anything else, a null sender included, gives 0, which the 1 to 3 check in
// mnuRescaletopgraphClick rejects.
int TagOf(QObject* sender) {
    if (auto* image = qobject_cast<platform::ImageControl*>(sender)) {
        return image->Tag;
    }
    if (auto* action = qobject_cast<QAction*>(sender)) {
        return action->data().toInt();
    }
    return 0;
}

} // namespace

// Graph numbers start at 1 and the array at 0. A number out of range is clamped instead of read
// past the ends: 0 gives the first graph, 7 the third.
const TmainForm::GraphInfo& TmainForm::Graph(int n) const {
    return graphs_[n < 1 ? 0 : (n > 3 ? 2 : n - 1)];
}

void TmainForm::mnuRescaletopgraphClick(QObject* sender) {
    const int n = TagOf(sender);
    if (n < 1 || n > 3) {
        return;
    }
    const GraphInfo& info = Graph(n);
    TGraph& graph = *info.graph;
    double yMax = graph.YMax;
    double yMin = graph.YMin;
    if (!Max_minDlg) {
        Max_minDlg = new TMax_minDlg(this);
    }
    if (!Max_minDlg->GetRange(n, yMax, yMin)) {
        return;
    }
    // The minimum comes before the maximum here, the reverse of GetRange. The x range is passed
    // back unchanged, so only the vertical scale moves.
    graph.Init(graph.XMin, graph.XMax, yMin, yMax, info.image, 35, 35, 35, 35);
    ReplotGraph(n);
}

void TmainForm::ReplotGraph(int n) {
    const GraphInfo& info = Graph(n);
    TGraph& graph = *info.graph;
    if (!graph.Active) {
        return;
    }
    // The bitmap is renewed first, which leaves the axes and points to be drawn again from the
    // recorded data.
    NewBitmap(graph.Image);
    graph.DrawAxes(QStringLiteral("P2"), info.yTitle, info.title);
    for (int k = 1; k <= DataSize; ++k) {
        if (Data[k].Recorded) {
            graph.PlotPoint(Data[k].P2, Data[k].*info.value, info.colour);
        }
    }
}

void TmainForm::Image3Click(QObject* sender) {
    mnuRescaletopgraphClick(sender);
}

QString TmainForm::DataText(char separator) const {
    QString text;
    for (int k = 1; k <= DataSize; ++k) {
        const TDataPoint& point = Data[k];
        if (!point.Recorded) {
            continue;
        }
        std::string line = platform::FormatGeneral4(point.P2, separator) + '\t' +
                           platform::FormatGeneral4(point.M, separator) + '\t' +
                           platform::FormatGeneral4(point.PI, separator);
        // P3 becomes a fourth column in mode 3 only; otherwise a row has three. With nothing
        // recorded the result is an empty string.
        if (Mode == 3) {
            line += '\t' + platform::FormatGeneral4(point.P3, separator);
        }
        text += QString::fromStdString(line) + QStringLiteral("\r\n");
    }
    return text;
}

void TmainForm::mnuCopyDataClick(QObject*) {
    const QString text = DataText(platform::SystemDecimalSeparator());
    Memo1->setPlainText(text);
    QGuiApplication::clipboard()->setText(text);
}
