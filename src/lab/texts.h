// Every text the activity shows, in one table: its name, the translation context its
// translations are kept under and its English words. Both front ends show these texts in the
// user's language: the window through Qt's translate(context, source), the page through the
// same catalogues converted to JSON. Only each front end's own chrome (menus, dialog buttons,
// the page's download and language controls) is worded where that front end is.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Marks a text for lupdate, which reads it as QT_TRANSLATE_NOOP (the program's lupdate runs
// with -tr-function-alias QT_TRANSLATE_NOOP+=ZL_TRANSLATE); it becomes the context and the
// English words of a row of the table and translates nothing itself.
#define ZL_TRANSLATE(context, source) {context, source}

namespace lab {

enum class Text;

// The names of the texts, in the order of the table's rows.
enum class TextName {
    // The questions and refusals (lab::Text)
    LensMissing,
    NotReal,
    NoRoom,
    SearchFailed,
    ReallyChange,
    RangeInvalid,
    RangeNotAbove,
    // The status line; %1 the final image's position, %2 its magnification's size
    StatusNotReal,
    StatusUpright,
    StatusInverted,
    // The bench picture and its scale strip
    OpticAxis,
    Object,
    ScaleUnit,
    RequiredImagePosition,
    // The graphs: their titles, their axes' names, their names for a screen reader and the
    // hint that a click rescales one
    MagnificationGraphTitle,
    ImagePositionGraphTitle,
    Lens3GraphTitle,
    MagnificationAxis,
    ImagePositionAxis,
    Lens3Axis,
    Lens2Axis,
    TopGraph,
    MiddleGraph,
    BottomGraph,
    RescaleHint,
    // The pages' names, in the order of their tabs (& before a mnemonic)
    IntroductionPage,
    RayTracingPage,
    VarifocalPage,
    ZoomPage,
    // The bench page: its pictures' names, the status line's description, the drag hint
    OpticalBench,
    BenchScale,
    FinalImage,
    DragHint,
    // The lens controls; %1 the lens's number
    FocalCaption,
    PositionCaption,
    Millimetres,
    LensInSystemCaption,
    LensInSystem,
    LensFocal,
    LensPosition,
    // The Start panels
    VarifocalWhat,
    VarifocalFirst,
    ZoomWhat,
    ZoomFirst,
    PressStart,
    StartButton,
    StartVarifocal,
    StartZoom,
    // The Introduction page
    IntroductionPurpose,
    IntroductionSections,
    RayTracingHeading,
    RayTracingText,
    VarifocalHeading,
    VarifocalText,
    ZoomHeading,
    ZoomText,
    ZoomTextContinued,
    WhereYouAre,
    // The command that fits the activity to the window (the View menu's, the page's button;
    // & before a mnemonic)
    FitToWindow,
    // The program's description and the About box; the page's description for a search
    // engine's result
    ProgramDescription,
    About,
    PageDescription,
    // The names a screen reader gives the page's row of experiment commands and the pages'
    // row of tabs
    ExperimentTools,
    PageTabs,
    // The names of the downloaded table's columns, with their units
    DataColumnLens2,
    DataColumnMagnification,
    DataColumnImage,
    DataColumnLens3,
    // Copying a link to the lens system, and what a link held that could not be used
    CopyLink,
    LinkLanguageUnknown,
    LinkPageUnknown,
    LinkLensesUnusable,
};

struct ShownText {
    TextName name;
    const char* key;     // the name as the page asks for it: "DragHint"
    const char* context; // the translation context: "MainWindow"
    const char* source;  // the English words
};

// The row of the text `name`.
const ShownText& TextOf(TextName name);
// The English words of the text `name`.
const char* English(TextName name);
// Every row, in the order of TextName.
std::span<const ShownText> ShownTexts();
// The name of a question's text.
TextName NameOf(Text text);
// `text` with %1, %2, ... replaced by the arguments in order, as the front ends fill a text's
// numbers in.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments);
// `text` as a JSON string, quotes included, for the programs that hand the table to the
// page's build and to the check of the texts the front ends ask for.
std::string JsonString(std::string_view text);

} // namespace lab
