// The experiment's recorded table on the graphs and on the clipboard: replotting a graph,
// rescaling it through the range dialog, and Copy data.
#include "window/experiment.h"

#include "numbers/numbers.h"
#include "pictures/benchview.h"
#include "platform/systemlocale.h"
#include "rangedialog/rangedialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

void Experiment::ReplotGraph(int n) {
    const GraphInfo& info = Info(n);
    Graph& graph = *info.graph;
    if (!graph.Active) {
        return;
    }
    BenchView::NewBitmap(graph.Image);
    graph.DrawAxes("P2", info.yTitle.toStdString(), info.title.toStdString());
    for (const DataPoint& point : data_) {
        if (point.Recorded) {
            graph.PlotPoint(point.P2, point.*info.value, info.colour);
        }
    }
}

void Experiment::Rescale(int n) {
    if (n < 1 || n > 3) {
        return;
    }
    const GraphInfo& info = Info(n);
    Graph& graph = *info.graph;
    double yMax = graph.YMax;
    double yMin = graph.YMin;
    if (!widgets_.rangeDialog->GetRange(n, yMax, yMin)) {
        return;
    }
    graph.Init(graph.XMin, graph.XMax, yMin, yMax, &info.image->Canvas(), GraphMargin,
               GraphMargin, GraphMargin, GraphMargin);
    ReplotGraph(n);
}

QString DataTableText(const std::array<DataPoint, DataSize>& table, bool withLens3,
                      char separator) {
    QString text;
    for (const DataPoint& point : table) {
        if (!point.Recorded) {
            continue;
        }
        std::string line = numbers::FormatGeneral4(point.P2, separator) + '\t' +
                           numbers::FormatGeneral4(point.M, separator) + '\t' +
                           numbers::FormatGeneral4(point.PI, separator);
        if (withLens3) {
            line += '\t' + numbers::FormatGeneral4(point.P3, separator);
        }
        text += QString::fromStdString(line) + QStringLiteral("\r\n");
    }
    return text;
}

QString Experiment::DataText(char separator) const {
    return DataTableText(data_, OnPage() == Page::Zoom, separator);
}

void Experiment::CopyData() {
    const QString text = DataText(platform::SystemDecimalSeparator());
    // Kept as given: a plain-text edit would turn the CR LF line ends into LF.
    widgets_.exportText->setPlainText(text);
    QGuiApplication::clipboard()->setText(text);
}
