// Building the main window: every control at its place with its captions, fonts and
// colours, the menu bar, the event wiring, and the creation handler.
#include "mainform.h"

#include "fonts.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

// The destructor sets this back to null, but only if it still points to the window being
// destroyed.
TmainForm* mainForm = nullptr;

namespace {

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb Purple = qRgb(128, 0, 128);

const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QString MsSansSerif = QStringLiteral("MS Sans Serif");
const QString SystemFont = QStringLiteral("System");

// Handing the same pointer back, with its own type, lets a widget be created, named and stored in
// a single expression.
template <typename W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The panel belongs to its Qt parent, which deletes it, so callers keep plain pointers.
// Coordinates are relative to that parent, not to the window.
QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int w, int h,
                  QFrame::Shadow shadow = QFrame::Sunken) {
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->setGeometry(x, y, w, h);
    panel->setAutoFillBackground(true);
    return panel;
}

// A width of 0 or less asks for a label as large as its text, and the height is then ignored;
// headings and the "mm" labels pass 0, 0 for this. The font has to be set before adjustSize(),
// because the text is measured with it.
QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, int w, int h,
                  const QString& text, const QFont& font, bool wrap) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (w > 0) {
        label->setGeometry(x, y, w, h);
    } else { // sized to its text
        label->move(x, y);
        label->adjustSize();
    }
    return label;
}

// The colour goes into both the WindowText and the Text role, so the helper does not depend on
// which of the two a widget draws with. Working on a copy of the widget's own palette keeps its
// other colours.
void SetTextColor(QWidget* widget, QColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

} // namespace

// The order of the three steps matters. View starts with null images because Image1 and Image2 do
// not exist until BuildWindow has made them; it is then replaced by one bound to the real images.
// FormCreate comes last, since it draws the bench and reads the values of the lens controls.
TmainForm::TmainForm(QWidget* parent) : QMainWindow(parent), View(nullptr, nullptr) {
    BuildWindow();
    View = BenchView(Image1, Image2);
    FormCreate();
}

TmainForm::~TmainForm() {
    // QWidget's destructor, which runs after this one, closes the window; a lens control that
    // loses the focus then commits a value typed beyond its limits. This window must not
    // react any more by then.
    for (platform::SpinEdit* edit : {f1, f2, f3, p1, p2, p3})
        if (edit != nullptr)
            edit->OnChange = nullptr;
    // If the global already points to another window, it has to keep doing so when this one goes.
    if (mainForm == this) {
        mainForm = nullptr;
    }
}

// Each panel is created before the method that fills it: the notebook before BuildIntroduction,
// Panel1 before BuildBenchPanel, Panel7 before BuildLensPanel, and both Panel1 and Panel9 before
// BuildInstructionPanels. Panels 1, 7 and 9 are children of the client widget, not of a notebook
// page, so they lie above the notebook and changing the page does not by itself show or hide them.
void TmainForm::BuildWindow() {
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(QStringLiteral("Zoom lens activity"));
    setFont(platform::MakePixelFont(SystemFont, 13));
    // The flags are listed in full because setWindowFlags replaces the whole set. Minimise and
    // close are included; there is no maximise button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    move(175, 28);

    auto* client = Named(new QWidget(this), "client");
    // This fixed size, together with the menu bar, decides how large the window is, through the
    // size constraint set on the main layout further down.
    client->setFixedSize(723, 522);
    setCentralWidget(client);

    TabbedNotebook1 = Named(new platform::Notebook({QStringLiteral("&Introduction"),
                                                    QStringLiteral("&Ray tracing"),
                                                    QStringLiteral("&Varifocal lens"),
                                                    QStringLiteral("&Zoom lens")},
                                                   client),
                            "TabbedNotebook1");
    TabbedNotebook1->setGeometry(0, 0, 722, 521);
    TabbedNotebook1->setFont(platform::MakePixelFont(SystemFont, 13, true));
    TabbedNotebook1->TabBar()->setFont(platform::MakePixelFont(TimesNewRoman, 19));
    TabbedNotebook1->TabBar()->setAccessibleName(QStringLiteral("Pages"));

    BuildIntroduction();
    Panel1 = MakePanel(client, "Panel1", 16, 38, 689, 475);
    BuildBenchPanel();
    Panel7 = MakePanel(client, "Panel7", 24, 356, 393, 101);
    // Hiding the panel also hides whatever BuildLensPanel puts into it, so the lens controls can
    // be filled without being seen.
    Panel7->hide();
    BuildLensPanel();
    Panel9 = MakePanel(client, "Panel9", 440, 92, 253, 357);
    BuildInstructionPanels();

    Memo1 = Named(new QPlainTextEdit(QStringLiteral("Memo1"), client), "Memo1");
    Memo1->setTabChangesFocus(false);
    Memo1->setGeometry(68, 120, 289, 69);
    Memo1->hide();

    BuildMenus();
    // The window now takes the size its layout asks for and cannot be resized by the user. A
    // change to the client widget's fixed size is therefore followed by the window without further
    // code.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The page handler is attached after all panels exist, so it cannot run while their pointers
    // are still unset. The allow flag is passed on by reference, which carries the handler's
    // answer back to the notebook.
    TabbedNotebook1->OnChange = [this](int newTab, bool& allow) {
        TabbedNotebook1Change(TabbedNotebook1, newTab, allow);
    };
    TabbedNotebook1->setFocus();
}

// The page is built from a table with one row per label. Rows marked as headings are bold, blue
// and sized to their text, and the others are black paragraphs wrapped inside the given rectangle.
// Label21 and Label25 hold one running sentence split over two labels, so a change to the end of
// the first must still fit the start of the second.
void TmainForm::BuildIntroduction() {
    QWidget* page = TabbedNotebook1->Page(0);
    panel5 = MakePanel(page, "panel5", 3, 5, 705, 473, QFrame::Raised);
    panel5->setFrameStyle(QFrame::WinPanel | QFrame::Raised);

    const QFont paragraph = platform::MakePixelFont(TimesNewRoman, 16);
    const QFont heading = platform::MakePixelFont(TimesNewRoman, 16, true);
    struct Text {
        const char* name;
        int x, y, w, h;
        const char* text;
        bool isHeading;
    };
    static const Text texts[] = {
        {"Label16", 8, 8, 681, 41,
         "This program has been designed to allow you to familiarise yourself with how a zoom "
         "lens works. The program is broken down into four parts each accessible via the tabs "
         "at the top of this panel.",
         false},
        {"Label18", 8, 64, 681, 41,
         "The three interactive sections of this program allow you to experiment with ray "
         "tracing in a system of up to three lenses, and to investigate the operation of "
         "varifocal and zoom lens systems.",
         false},
        {"Label22", 8, 120, 0, 0, "Ray tracing", true},
        {"Label19", 16, 144, 673, 41,
         "In the ray tracing section you can vary the position and focal length of a set of "
         "three lenses in order to investigate the effect on imaging . You can also remove "
         "lenses to investigate a one or two lens system.",
         false},
        {"Label23", 8, 200, 0, 0, "Varifocal lens", true},
        {"Label20", 16, 224, 673, 41,
         "The varifocal lens works by varying the position of the middle of three lenses. You "
         "can investigate the effect that the movement of the central lens has on the image "
         "position and magnification.",
         false},
        {"Label24", 8, 272, 0, 0, "Zoom lens", true},
        {"Label21", 16, 296, 673, 41,
         "The zoom lens also works by varying the position of the central lens. However, the "
         "third lens moves to compensate and to maintain a constant distance between the "
         "object and the image. Investigate how the image",
         false},
        {"Label25", 16, 336, 673, 41,
         "magnification and the position of lens three changes as lens 2 is moved, while the "
         "object to image distance is kept constant.",
         false},
        {"Label17", 8, 392, 681, 41,
         "You are currently on the Introduction page. To move to any of the other sections of "
         "the program simply click on the appropriate tab.",
         false},
    };
    for (const Text& t : texts) {
        QLabel* label = MakeLabel(panel5, t.name, t.x, t.y, t.w, t.h, QString::fromUtf8(t.text),
                                  t.isHeading ? heading : paragraph, !t.isHeading);
        SetTextColor(label, t.isHeading ? QColor(0, 0, 255) : QColor(0, 0, 0));
    }
}

// Fills Panel1, which must exist already. The two images made first are the ones the constructor
// later gives to View: the bench itself and, below it, the scale.
void TmainForm::BuildBenchPanel() {
    Image1 = Named(new platform::ImageControl(Panel1, 393, 237), "Image1");
    Image1->move(8, 4);
    Image1->setAccessibleName(QStringLiteral("Optical bench"));
    Image2 = Named(new platform::ImageControl(Panel1, 393, 45), "Image2");
    Image2->move(8, 244);
    Image2->setAccessibleName(QStringLiteral("Bench scale in millimetres"));

    Panel8 = MakePanel(Panel1, "Panel8", 8, 292, 393, 25);
    imInf1 = Named(new QLabel(Panel8), "imInf1");
    imInf1->setGeometry(2, 2, 389, 21);
    imInf1->setAlignment(Qt::AlignCenter);
    imInf1->setFont(platform::MakePixelFont(TimesNewRoman, 16));
    // A screen reader reads the status text itself as the label's name.
    imInf1->setAccessibleDescription(QStringLiteral("Final image"));
    SetTextColor(imInf1, Qt::black);

    QLabel* hint = MakeLabel(Panel1, "Label26", 8, 422, 393, 51,
                             QStringLiteral("Lenses may be moved by dragging. For fine control use "
                                            "the buttons provided. The lens focal lengths can be "
                                            "altered using the buttons provided or by typing in "
                                            "values."),
                             platform::MakePixelFont(MsSansSerif, 13), true);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Each row holds the address of a member pointer, so the loop can store the new image in
    // Image3, Image4 or Image5 without naming them.
    struct Graph {
        platform::ImageControl** image;
        const char* name;
        int y;
        int tag;
        const char* accessible;
    };
    const Graph graphs[] = {{&Image3, "Image3", 4, 1, "Top graph"},
                            {&Image4, "Image4", 160, 2, "Middle graph"},
                            {&Image5, "Image5", 316, 3, "Bottom graph"}};
    for (const Graph& g : graphs) {
        auto* image = Named(new platform::ImageControl(Panel1, 262, 152), g.name);
        image->move(419, g.y);
        // This number is what TagOf reads after a click, and it must match the graph's place in
        // graphs_ plus one. The menu actions carry the same numbers, so a click on the middle
        // image and its menu item both ask for graph 2.
        image->Tag = g.tag;
        image->setAccessibleName(QString::fromLatin1(g.accessible));
        image->setToolTip(QStringLiteral("Click to change the vertical range"));
        // One handler serves all three images. It finds the graph from the sender, so the clicked
        // image has to be passed on.
        image->OnClick = [this](platform::ImageControl* sender) { Image3Click(sender); };
        image->hide();
        *g.image = image;
    }
    // These entries copy the image pointers, so they must come after the loop that creates the
    // images. The pointer to member picks the quantity to plot: ReplotGraph applies it to each
    // recorded point, so with &TDataPoint::M the first graph shows M against P2.
    graphs_[0] = {&TopGraph, Image3, QStringLiteral("M"),
                  QStringLiteral("Image Mag. (M) vs. Position of lens 2 (P2)"), &TDataPoint::M,
                  qRgb(255, 0, 0)};
    graphs_[1] = {&MiddleGraph, Image4, QStringLiteral("PI"),
                  QStringLiteral("Image position (PI) vs. Position of lens 2 (P2)"),
                  &TDataPoint::PI, qRgb(0, 0, 255)};
    // P3 is the quantity that DataText adds to the copied text in mode 3 only.
    graphs_[2] = {&BottomGraph, Image5, QStringLiteral("P3"),
                  QStringLiteral("Position of lens 3 (P3) vs. Position of lens 2 (P2)"),
                  &TDataPoint::P3, qRgb(128, 0, 128)};

    // The three mouse handlers work together: pressing picks the lens under the pointer, moving
    // changes its position control, and releasing ends the drag. Only the bench image gets them,
    // since the x they receive is converted with the bench's own scale.
    Image1->OnMouseDown = [this](platform::ImageControl*, Qt::MouseButton button,
                                 Qt::KeyboardModifiers shift, int x, int y) {
        Image1MouseDown(button, shift, x, y);
    };
    Image1->OnMouseMove = [this](platform::ImageControl*, Qt::KeyboardModifiers shift, int x,
                                 int y) { Image1MouseMove(shift, x, y); };
    Image1->OnMouseUp = [this](platform::ImageControl*, Qt::MouseButton button,
                               Qt::KeyboardModifiers shift, int x, int y) {
        Image1MouseUp(button, shift, x, y);
    };
}

// Builds the same set of controls for each of the three lenses inside Panel7. The change handler,
// cB1Click, uses the controls of all three lenses at once, so nothing may trigger it until the
// loop has finished.
void TmainForm::BuildLensPanel() {
    const QFont captionFont = platform::MakePixelFont(MsSansSerif, 13);
    MakeLabel(Panel7, "Label1", 8, 40, 0, 0, QStringLiteral("Focal length ="), captionFont, false);
    auto* positionCaption =
        MakeLabel(Panel7, "Label2", 31, 68, 58, 16, QStringLiteral("Position ="), captionFont, false);
    positionCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);

    struct Lens {
        QFrame** panel;
        const char* panelName;
        int x;
        platform::CheckBox** box;
        const char* boxName;
        platform::SpinEdit** focal;
        const char* focalName;
        int32_t focalValue;
        platform::SpinEdit** position;
        const char* positionName;
        int32_t positionValue;
        int32_t positionMax;
        QRgb colour;
    };
    // The maximum of 0 for lenses 1 and 2 is replaced when FormCreate sets the limits, which keep
    // neighbours 75 apart. Starting from 400, 900 and 1200, lens 1 may then go up to 825, lens 2
    // from 475 to 1125 and lens 3 from 975 to 2000.
    const Lens lenses[] = {
        {&Panel2, "Panel2", 92, &cB1, "cB1", &f1, "f1", 200, &p1, "p1", 400, 0, Red},
        {&Panel3, "Panel3", 192, &cB2, "cB2", &f2, "f2", 450, &p2, "p2", 900, 0, Navy},
        {&Panel4, "Panel4", 292, &cB3, "cB3", &f3, "f3", 200, &p3, "p3", 1200, 2000, Purple},
    };
    const QFont editFont = platform::MakePixelFont(MsSansSerif, 13, true);
    int n = 1;
    for (const Lens& l : lenses) {
        QFrame* panel = MakePanel(Panel7, l.panelName, l.x, 4, 97, 93);
        *l.panel = panel;

        auto* box = Named(new platform::CheckBox(QStringLiteral("Lens %1 in ?").arg(n), panel),
                          l.boxName);
        box->setGeometry(4, 8, 85, 17);
        box->setFont(captionFont);
        // The box is checked before its OnClick is attached further down, so this start value does
        // not run the shared handler.
        box->setChecked(true);
        box->setAccessibleName(QStringLiteral("Lens %1 in the system").arg(n));
        *l.box = box;

        // A default palette is filled with just the roles that matter here: the lens's colour
        // behind white text, for both the edit field and its buttons. These colours match the ones
        // RedrawLens uses for the glyphs, which ties each control to its lens on the bench.
        QPalette palette;
        palette.setColor(QPalette::Base, QColor(l.colour));
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Button, QColor(l.colour));
        palette.setColor(QPalette::ButtonText, Qt::white);

        auto* focal = Named(new platform::SpinEdit(panel), l.focalName);
        focal->setGeometry(4, 32, 65, 26);
        // Negative focal lengths are allowed, and the length limit of 5 leaves room for the sign,
        // as in -2000. Zero lies within the range but has a meaning of its own: cB1Click then
        // takes the lens out of the system.
        focal->SetMinValue(-2000);
        focal->SetMaxValue(2000);
        focal->SetIncrement(50);
        focal->SetMaxLength(5);
        focal->SetValue(l.focalValue);
        focal->setAccessibleName(QStringLiteral("Lens %1 focal length").arg(n));
        *l.focal = focal;

        auto* position = Named(new platform::SpinEdit(panel), l.positionName);
        position->setGeometry(4, 60, 65, 26);
        position->SetMinValue(0);
        position->SetMaxValue(l.positionMax);
        position->SetIncrement(1);
        position->SetMaxLength(4);
        // With typing off, a position changes through the buttons, by dragging or from code.
        // Typing could pass through unfinished values, such as 9 on the way to 900, that break the
        // spacing between the lenses.
        position->SetTypingAllowed(false);
        position->SetValue(l.positionValue);
        position->setAccessibleName(QStringLiteral("Lens %1 position").arg(n));
        *l.position = position;

        // OnChange is attached only after both values have been set. Were it attached earlier,
        // setting the first lens's values would call cB1Click while the controls of lenses 2 and 3
        // are still missing.
        for (platform::SpinEdit* edit : {focal, position}) {
            edit->setPalette(palette);
            edit->setAutoFillBackground(true);
            edit->setFont(editFont);
            edit->OnChange = [this](platform::SpinEdit* sender) { cB1Click(sender); };
        }
        box->OnClick = [this](platform::CheckBox* sender) { cB1Click(sender); };

        MakeLabel(panel, "", 72, 36, 0, 0, QStringLiteral("mm"), captionFont, false);
        MakeLabel(panel, "", 72, 64, 0, 0, QStringLiteral("mm"), captionFont, false);
        // The number used in the captions follows the order of the table, so the rows must stay in
        // the order lens 1, 2, 3.
        ++n;
    }
}

// Builds the instructions for the two experiments. The text about the Start button is shared by
// both, so a change to it shows on both panels.
void TmainForm::BuildInstructionPanels() {
    const QFont text = platform::MakePixelFont(TimesNewRoman, 16);
    const QFont buttonFont = platform::MakePixelFont(MsSansSerif, 13);
    const QString pressStart = QStringLiteral(
        "To make the computer print graphs of image position and magnification versus the "
        "position of lens 2, press the \"Start\" button and vary the position of lens 2 using "
        "the buttons.");

    // Panel6 sits inside Panel1 and so disappears with it, whereas Panel9 is a child of the client
    // widget and has to be shown and hidden separately. Its place is relative to Panel1: 424, 92
    // there is 440, 130 in the client area, straight below the top edge of Panel9. It covers the
    // same region as the graph images, which start out hidden.
    Panel6 = MakePanel(Panel1, "Panel6", 424, 92, 253, 301);
    MakeLabel(Panel6, "Label27", 4, 4, 245, 38,
              QStringLiteral("In a varifocal lens only the position of lens 2 can be varied. "),
              text, true);
    MakeLabel(Panel6, "Label3", 4, 64, 241, 97,
              QStringLiteral("Firstly, set the positions and focal lengths of the lens system "
                             "to your required values. Having done this you should vary the "
                             "position of lens 2 from near lens 1 to near lens 3. "),
              text, true);
    MakeLabel(Panel6, "Label4", 4, 160, 245, 97, pressStart, text, true);
    Button2 = Named(new QPushButton(QStringLiteral("&Start"), Panel6), "Button2");
    Button2->setGeometry(8, 268, 237, 29);
    Button2->setFont(buttonFont);
    Button2->setAccessibleName(QStringLiteral("Start the varifocal experiment"));

    MakeLabel(Panel9, "Label6", 4, 4, 245, 81,
              QStringLiteral("In a zoom lens system, you vary the position of lens 2. Lens 3 "
                             "moves to compensate and bring the image back to its original "
                             "position."),
              text, true);
    MakeLabel(Panel9, "Label5", 4, 88, 241, 97,
              QStringLiteral("You should first set the positions and focal lengths of the lens "
                             "system to your required values, pay particular attention to the "
                             "position of the image at these initial values."),
              text, true);
    MakeLabel(Panel9, "Label7", 4, 216, 245, 97, pressStart, text, true);
    Button1 = Named(new QPushButton(QStringLiteral("&Start"), Panel9), "Button1");
    Button1->setGeometry(8, 320, 237, 29);
    Button1->setFont(buttonFont);
    Button1->setAccessibleName(QStringLiteral("Start the zoom experiment"));

    // Both buttons run the same handler, which is told which one was pressed. The button is
    // captured by value because the loop variable is gone by the time of a click.
    for (QPushButton* start : {Button1, Button2}) {
        connect(start, &QPushButton::clicked, this, [this, start] { Button2Click(start); });
    }
}

void TmainForm::BuildMenus() {
    // Creates a menu item and connects it to a member function that takes the sender. Qt's
    // triggered signal does not pass the action itself, so the lambda captures it and hands it
    // over; the rescale handler needs it to find the graph number. Using the window as context
    // ends the connection when the window is destroyed.
    auto item = [this](QMenu* menu, const char* name, const QString& text, int tag,
                       void (TmainForm::*handler)(QObject*)) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        // TagOf reads this value back with toInt(). Items that do not stand for a graph get 0,
        // which is not a valid graph number.
        action->setData(tag);
        connect(action, &QAction::triggered, this, [this, action, handler] {
            (this->*handler)(action);
        });
        return action;
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    mnuFile = Named(bar->addMenu(QStringLiteral("&File")), "mnuFile");
    mnuExit = item(mnuFile, "mnuExit", QStringLiteral("&Exit"), 0, &TmainForm::mnuExitClick);

    mnuEdit = Named(bar->addMenu(QStringLiteral("&Edit")), "mnuEdit");
    mnuCopyData = item(mnuEdit, "mnuCopyData", QStringLiteral("Copy data"), 0,
                       &TmainForm::mnuCopyDataClick);

    mnuOptions = Named(bar->addMenu(QStringLiteral("&Options")), "mnuOptions");
    // The three rescale items share one handler and differ only in the number 1, 2 or 3, which
    // chooses the graph.
    mnuRescaletopgraph = item(mnuOptions, "mnuRescaletopgraph", QStringLiteral("Rescale &top graph"),
                              1, &TmainForm::mnuRescaletopgraphClick);
    mnuRescalemiddlegraph =
        item(mnuOptions, "mnuRescalemiddlegraph", QStringLiteral("Rescale &middle graph"), 2,
             &TmainForm::mnuRescaletopgraphClick);
    mnuRescalebottomgraph =
        item(mnuOptions, "mnuRescalebottomgraph", QStringLiteral("Rescale &bottom graph"), 3,
             &TmainForm::mnuRescaletopgraphClick);
    mnuOptions->addSeparator()->setObjectName(QStringLiteral("N1"));
    mnuRestart = item(mnuOptions, "mnuRestart", QStringLiteral("&Restart"), 0,
                      &TmainForm::mnuRestartClick);

    mnuHelp = Named(bar->addMenu(QStringLiteral("&Help")), "mnuHelp");
    Contents1 =
        item(mnuHelp, "Contents1", QStringLiteral("Contents"), 0, &TmainForm::Contents1Click);
    Contents1->setShortcut(QKeySequence(Qt::Key_F1));
    // The default context would limit F1 to this window. With the application context it also
    // works while another window of the program is active, unless a modal dialog blocks this one.
    Contents1->setShortcutContext(Qt::ApplicationShortcut);
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("N2"));
    mnuAbout = item(mnuHelp, "mnuAbout", QStringLiteral("&About..."), 0, &TmainForm::mnuAboutClick);
}

// Brings the finished controls and the optical model into step. Building the controls did not run
// the change handler, so the model has received nothing from them yet and is filled here by hand.
void TmainForm::FormCreate() {
    Panel1->hide();
    Bench.Solving = false;
    // The bench comes first because the lens glyphs are drawn on top of it.
    DrawBench();
    for (int n = 1; n <= 3; ++n) {
        // RedrawLens chooses a solid or dotted glyph from InUse, so the flags must be set before
        // the lenses are drawn. They agree with the check boxes, which start out checked.
        Bench.Lens[n].InUse = true;
    }
    RedrawLensesAndLimits();
    // Lens 3's position is also kept in the model. Afterwards cB1Click updates it from p3, but
    // only while no experiment is running.
    Bench.Lens3Pos = p3->Value();
    bool allow = true;
    TabbedNotebook1->SetPageIndex(0);
    // The page handler is called directly, so the first page is set up whether or not choosing
    // index 0 counts as a change. It needs a variable for allow, but the answer is not used here.
    TabbedNotebook1Change(this, 0, allow);
}

// repaint() draws at once, while update() would wait for the event loop and could merge several
// steps into one. RedrawLens relies on this to show each glyph as it changes. It must not be
// called from a paint handler, where it would start painting again without end.
void TmainForm::RepaintNow() {
    repaint();
}
