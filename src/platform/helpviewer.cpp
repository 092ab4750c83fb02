#include "platform/helpviewer.h"

#include "platform/desktophelp.h"
#include "platform/fonts.h"
#include "platform/helpbrowser.h"
#include "platform/translations.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// The help's own steps on top of the window's zoom; the smallest keeps the body at 14 px.
constexpr std::array<double, 7> OwnSteps = {0.875, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0};

// The document's look at body size `body` in `unit` (px on screen, pt on paper): headings
// larger and coloured, tables with a shaded header row and ruled cells, quoted program texts
// in a fixed-width face on a grey ground, and space between paragraphs and list items.
QString StyleSheet(double body, const char* unit) {
    const auto size = [&](double times) {
        return QString::number(std::round(body * times * 10) / 10) + QLatin1String(unit);
    };
    return QStringLiteral(
               "body { font-size: %1; }"
               "h1 { font-size: %2; color: #17375e; margin-top: 0; margin-bottom: %6; }"
               "h2 { font-size: %3; color: #17375e; background-color: #e6edf6;"
               " margin-top: %7; margin-bottom: %5; }"
               "h3 { font-size: %4; color: #17375e; margin-top: %6; margin-bottom: %5; }"
               "p { margin-top: %5; margin-bottom: %5; line-height: 125%; }"
               "li { margin-bottom: %5; line-height: 125%; }"
               "table { border-collapse: collapse; margin-top: %5; margin-bottom: %5; }"
               "th { background-color: #dde6f2; font-weight: bold; }"
               "th, td { border: 1px solid #8a9bb0; padding: %5; }"
               "code { font-family: 'Liberation Mono', monospace; background-color: #eef0f2; }"
               "div.figure { margin-top: %6; margin-bottom: %6; }"
               "p.caption { font-size: %8; font-style: italic; color: #33414f; margin-top: %5; }"
               "a { color: #0b4f9c; }")
        .arg(size(1), size(2), size(1.5), size(1.2), size(0.35), size(0.8), size(1.6),
             size(0.9));
}

// The document as the text engine lays it out. It knows no figure elements, and would run a
// figure's picture and caption into the paragraph before them: a figure becomes a division
// and its caption a paragraph of its own.
QString FiguresAsBlocks(QString html) {
    static const QRegularExpression figure(QStringLiteral("<figure(\\s[^>]*)?>"));
    static const QRegularExpression caption(QStringLiteral("<figcaption(\\s[^>]*)?>"));
    html.replace(figure, QStringLiteral("<div class=\"figure\">"));
    html.replace(QLatin1String("</figure>"), QLatin1String("</div>"));
    html.replace(caption, QStringLiteral("<p class=\"caption\">"));
    html.replace(QLatin1String("</figcaption>"), QLatin1String("</p>"));
    return html;
}

// The figures the document names, in the order it names them.
QStringList FigureNames(const QString& html) {
    static const QRegularExpression image(QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\""));
    QStringList names;
    for (const QRegularExpressionMatch& match : image.globalMatch(html))
        names << match.captured(1);
    return names;
}

QPointer<HelpViewer> viewer;
double windowZoom = 1;

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpViewer"));

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("helpText"));
    browser_->setAccessibleName(tr("Help"));
    // We follow links ourselves, and only those to a place in the same document.
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);

    const auto button = [this](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        if (icon != QStyle::SP_CustomBase)
            b->setIcon(style()->standardIcon(icon));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    backButton_ = button("helpBack", tr("&Back"), QStyle::SP_ArrowBack);
    forwardButton_ = button("helpForward", tr("&Forward"), QStyle::SP_ArrowForward);
    contentsButton_ = button("helpContents", tr("&Contents"), QStyle::SP_CustomBase);
    printButton_ = button("helpPrint", tr("&Print..."), QStyle::SP_CustomBase);
    connect(backButton_, &QPushButton::clicked, this, &HelpViewer::Back);
    connect(forwardButton_, &QPushButton::clicked, this, &HelpViewer::Forward);
    connect(contentsButton_, &QPushButton::clicked, this, &HelpViewer::GoToContents);
    connect(printButton_, &QPushButton::clicked, this, &HelpViewer::OpenPrintPreview);

    // The keys work wherever the focus is in the help window; they come before the text
    // pane's own handling of the same keys.
    const auto key = [this](QKeySequence::StandardKey k, void (HelpViewer::*slot)()) {
        auto* action = new QAction(this);
        action->setShortcuts(k);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    key(QKeySequence::Back, &HelpViewer::Back);
    key(QKeySequence::Forward, &HelpViewer::Forward);
    key(QKeySequence::Print, &HelpViewer::OpenPrintPreview);
    key(QKeySequence::ZoomIn, &HelpViewer::ZoomIn);
    key(QKeySequence::ZoomOut, &HelpViewer::ZoomOut);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addWidget(contentsButton_);
    buttons->addStretch();
    buttons->addWidget(printButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    UpdateButtons();
}

void HelpViewer::SetDocument(const QString& html, const QString& folder) {
    html_ = FiguresAsBlocks(html);
    path_ = home_ = QString();
    SetFigureFolder(folder);
    back_.clear();
    forward_.clear();
    Lay(windowZoom_ * OwnSteps[ownStep_]);
    ScrollTo(0);
    UpdateButtons();
}

// The figures a document names are looked for in its own folder, then in the folder above it
// (a translation, in a folder of its own, shares the English document's figures).
void HelpViewer::SetFigureFolder(const QString& folder) {
    QStringList folders;
    if (!folder.isEmpty())
        folders << folder << QDir::cleanPath(folder + QStringLiteral("/.."));
    browser_->SetFigureFolders(folders);
}

bool HelpViewer::OpenDocument(const QString& path) {
    if (!Load(path))
        return false;
    home_ = path_;
    back_.clear();
    forward_.clear();
    ScrollTo(0);
    UpdateButtons();
    return true;
}

bool HelpViewer::Load(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    html_ = FiguresAsBlocks(DesktopHelp(QString::fromUtf8(file.readAll())));
    path_ = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    SetFigureFolder(QFileInfo(path_).absolutePath());
    // Laid out afresh at the top, not at the place the last document had there.
    browser_->clear();
    Lay(windowZoom_ * OwnSteps[ownStep_]);
    return true;
}

void HelpViewer::SetWindowZoom(double zoom) {
    if (zoom == windowZoom_)
        return;
    windowZoom_ = zoom;
    Lay(windowZoom_ * OwnSteps[ownStep_]);
}

void HelpViewer::ZoomIn() {
    if (ownStep_ + 1 < int(OwnSteps.size())) {
        ++ownStep_;
        Lay(windowZoom_ * OwnSteps[ownStep_]);
    }
}

void HelpViewer::ZoomOut() {
    if (ownStep_ > 0) {
        --ownStep_;
        Lay(windowZoom_ * OwnSteps[ownStep_]);
    }
}

int HelpViewer::BodyPixelSize() const {
    return std::max(SmallestBodyPixels,
                    int(std::lround(BodyPixels * windowZoom_ * OwnSteps[ownStep_])));
}

void HelpViewer::Lay(double scale) {
    const int place = html_.isEmpty() ? 0 : TopPlace();
    const int body = BodyPixelSize();
    browser_->setFont(MakePixelFont(SansFace, body));
    QTextDocument* document = browser_->document();
    document->setDefaultStyleSheet(StyleSheet(body, "px"));
    document->setDocumentMargin(std::round(20 * scale));
    browser_->setHtml(html_);
    ScrollTo(place);
}

void HelpViewer::FollowLink(const QUrl& url) {
    if (!url.scheme().isEmpty() || !url.host().isEmpty())
        return;
    const QString name = url.path();
    if (name.isEmpty()) {
        if (!url.hasFragment() || url.fragment().isEmpty())
            return;
        back_.push_back({path_, TopPlace()});
        forward_.clear();
        browser_->scrollToAnchor(url.fragment());
        UpdateButtons();
        return;
    }
    // Another help document, in the same folder as this one (each language has its own).
    if (path_.isEmpty() || !name.endsWith(QLatin1String(".hlp")) || name.contains(QLatin1Char('/')))
        return;
    const Place from{path_, TopPlace()};
    if (!Load(QFileInfo(path_).dir().filePath(name)))
        return;
    back_.push_back(from);
    forward_.clear();
    ScrollTo(0);
    if (!url.fragment().isEmpty())
        browser_->scrollToAnchor(url.fragment());
    UpdateButtons();
}

void HelpViewer::Back() {
    if (back_.empty())
        return;
    forward_.push_back({path_, TopPlace()});
    GoTo(back_.back());
    back_.pop_back();
    UpdateButtons();
}

void HelpViewer::Forward() {
    if (forward_.empty())
        return;
    back_.push_back({path_, TopPlace()});
    GoTo(forward_.back());
    forward_.pop_back();
    UpdateButtons();
}

void HelpViewer::GoToContents() {
    Visit({home_, 0});
}

void HelpViewer::Visit(const Place& place) {
    back_.push_back({path_, TopPlace()});
    forward_.clear();
    GoTo(place);
    UpdateButtons();
}

void HelpViewer::GoTo(const Place& place) {
    if (place.path != path_ && !Load(place.path))
        return;
    ScrollTo(place.at);
}

int HelpViewer::TopPlace() const {
    if (browser_->verticalScrollBar()->value() == 0)
        return 0;
    return browser_->cursorForPosition(QPoint(0, 0)).position();
}

void HelpViewer::ScrollTo(int place) {
    QScrollBar* bar = browser_->verticalScrollBar();
    const QTextBlock block = browser_->document()->findBlock(place);
    if (place <= 0 || !block.isValid()) {
        bar->setValue(0);
        return;
    }
    double y = browser_->document()->documentLayout()->blockBoundingRect(block).top();
    if (const QTextLayout* layout = block.layout()) {
        const QTextLine line = layout->lineForTextPosition(place - block.position());
        if (line.isValid())
            y += line.y();
    }
    bar->setValue(int(std::lround(y)));
}

void HelpViewer::UpdateButtons() {
    backButton_->setEnabled(!back_.empty());
    forwardButton_->setEnabled(!forward_.empty());
}

void HelpViewer::Print(QPrinter* printer) const {
    // Paper gets the size a printed worksheet has, whatever the zoom on screen; the body in
    // points so that the printer's resolution does not shrink it.
    QTextDocument document;
    document.setDefaultFont(MakeFont(SansFace, 11));
    document.setDefaultStyleSheet(StyleSheet(11, "pt"));
    // Paper takes the figures drawn at twice the pixels.
    for (const QString& name : FigureNames(html_)) {
        const QImage figure = HelpBrowser::Figure(browser_->FigureFolders(), name, 2);
        if (!figure.isNull())
            document.addResource(QTextDocument::ImageResource, QUrl(name),
                                 QPixmap::fromImage(figure));
    }
    document.setHtml(html_);
    document.print(printer);
}

void HelpViewer::OpenPrintPreview() {
    auto* preview = new QPrintPreviewDialog(this);
    preview->setObjectName(QStringLiteral("helpPrintPreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(tr("Print the help"));
    connect(preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { Print(printer); });
    // Not a nested event loop: the preview is modal for the help window only.
    preview->open();
}

QString FindHelpFile(const QString& name) {
    // The document in the program's language first (help/de/quolt.hlp), then in English.
    QStringList candidates;
    for (const QString& language : DataLanguages()) {
        candidates << language + QLatin1Char('/') + name;
    }
    candidates << name;
    for (const QString& candidate : candidates) {
        for (const QString& folder : DataFolders()) {
            const QFileInfo file(QDir(folder), candidate);
            if (file.isFile() && file.isReadable())
                return QDir::cleanPath(file.absoluteFilePath());
        }
    }
    return {};
}

bool ShowHelpViewer(QWidget* parent, const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    file.close();

    if (!viewer) {
        // One viewer for the whole program; it lives until its parent goes (or, without a
        // parent, until the program ends) and is only hidden when the user closes it.
        viewer = new HelpViewer(parent);
        viewer->SetWindowZoom(windowZoom);
        QSize size(std::lround(780 * windowZoom), std::lround(720 * windowZoom));
        if (const QScreen* screen = parent ? parent->screen() : viewer->screen())
            size = size.boundedTo(screen->availableGeometry().size() * 0.9);
        viewer->resize(size);
    }
    if (!viewer->OpenDocument(path))
        return false;
    // The desktop adds the program's name after a window's own title, so the document's
    // title, which names the program too, would say it twice.
    viewer->setWindowTitle(HelpViewer::tr("Help"));

    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    // Open at the contents, at the top of the document.
    viewer->Browser()->moveCursor(QTextCursor::Start);
    viewer->Browser()->verticalScrollBar()->setValue(0);
    return true;
}

void SetHelpViewerZoom(double zoom) {
    windowZoom = zoom;
    if (viewer)
        viewer->SetWindowZoom(zoom);
}

} // namespace platform
