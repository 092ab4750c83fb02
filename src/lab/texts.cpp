/*
 * Keeps the program's texts in one constant table and looks them up by TextName. The enumerator's
 * value is the row's index, so TextOf needs no search, and the build stops if rows and enumerators
 * fall out of step. English and ShownTexts give out views of that same table, while NameOf leads
 * from a Text to its TextName. Fill and JsonString do not use the table: they work on whatever
 * text they are given, Fill putting values into placeholders and JsonString quoting text for JSON.
 */
#include "lab/texts.h"

#include "lab/question.h"

#include <array>
#include <cstddef>

namespace lab {

namespace {

// The context and English words of one row as a single value, so that ZL_ROW can pass on what
// ZL_TRANSLATE yields as one argument. Both pointers lead to string literals, which last as long
// as the program and are not freed.
struct Words {
    const char* context;
    const char* source;
};

// Must stay constexpr, since Table is built from it at compile time and InNameOrder reads Table
// there. The key is the enumerator's own spelling, made by #name in ZL_ROW, so the two cannot
// differ; renaming an enumerator changes its key as well.
constexpr ShownText Row(TextName name, const char* key, Words words) {
    return {name, key, words.context, words.source};
}

// One row per text: its name, then its context and English words as lupdate reads them. The
// contexts are those the translations have always been kept under.
#define ZL_ROW(name, words) Row(TextName::name, #name, words)

// A row's place is its index, so a new text needs its enumerator and its row at the same position.
// Neighbouring literals join with nothing between them, so the space at a line's break belongs to
// the text. %1 and %2 are places for Fill: StatusUpright with "1575.0" and "1.125" reads "Upright
// image at 1575.0 mm with magnification 1.125". The '&' in texts such as "&Start" is kept as
// written; nothing here removes it.
constexpr ShownText Table[] = {
    ZL_ROW(LensMissing,
           ZL_TRANSLATE("Experiment", "Cannot do these experiments with a lens missing!!")),
    ZL_ROW(NotReal,
           ZL_TRANSLATE("Experiment",
                        "Cannot do these experiments while the final image is not real!!")),
    ZL_ROW(NoRoom, ZL_TRANSLATE("Experiment", "Cannot do these experiments without room for lens 2 "
                                              "to move in 25 mm steps!!")),
    // The zoom search's words, naming lens 2 (the lens the student moved); each part ends in
    // CR.
    ZL_ROW(
        SearchFailed,
        ZL_TRANSLATE("optics",
                     "Cannot move lens 2 to make the final image appear in the required position.\r"
                     " It may be that the lens system chosen is ineffective as a zoom lens.\r"
                     " Do you wish to continue with this system?\r")),
    ZL_ROW(ReallyChange,
           ZL_TRANSLATE("optics",
                        "Really change your lens system? Your data is about to be lost for ever!")),
    ZL_ROW(RangeInvalid, ZL_TRANSLATE("RangeDialog", "Invalid numbers entered!")),
    ZL_ROW(RangeNotAbove,
           ZL_TRANSLATE("RangeDialog", "The maximum must be greater than the minimum!")),

    ZL_ROW(StatusNotReal, ZL_TRANSLATE("BenchController", "Final image not real.")),
    ZL_ROW(StatusUpright,
           ZL_TRANSLATE("BenchController", "Upright image at %1 mm with magnification %2")),
    ZL_ROW(StatusInverted,
           ZL_TRANSLATE("BenchController", "Inverted image at %1 mm with magnification %2")),

    ZL_ROW(OpticAxis, ZL_TRANSLATE("BenchView", "Optic axis")),
    ZL_ROW(Object, ZL_TRANSLATE("BenchView", "Object")),
    ZL_ROW(ScaleUnit, ZL_TRANSLATE("BenchView", "(mm)")),
    // The required image position's number follows the words.
    ZL_ROW(RequiredImagePosition, ZL_TRANSLATE("BenchView", "Required image position = ")),

    ZL_ROW(MagnificationGraphTitle,
           ZL_TRANSLATE("Experiment", "Image Mag. (M) vs. Position of lens 2 (P2)")),
    ZL_ROW(ImagePositionGraphTitle,
           ZL_TRANSLATE("Experiment", "Image position (PI) vs. Position of lens 2 (P2)")),
    ZL_ROW(Lens3GraphTitle,
           ZL_TRANSLATE("Experiment", "Position of lens 3 (P3) vs. Position of lens 2 (P2)")),
    ZL_ROW(MagnificationAxis, ZL_TRANSLATE("Experiment", "M")),
    ZL_ROW(ImagePositionAxis, ZL_TRANSLATE("Experiment", "PI")),
    ZL_ROW(Lens3Axis, ZL_TRANSLATE("Experiment", "P3")),
    ZL_ROW(Lens2Axis, ZL_TRANSLATE("Experiment", "P2")),
    ZL_ROW(TopGraph, ZL_TRANSLATE("MainWindow", "Top graph")),
    ZL_ROW(MiddleGraph, ZL_TRANSLATE("MainWindow", "Middle graph")),
    ZL_ROW(BottomGraph, ZL_TRANSLATE("MainWindow", "Bottom graph")),
    ZL_ROW(RescaleHint, ZL_TRANSLATE("MainWindow", "Click to change the vertical range")),

    ZL_ROW(IntroductionPage, ZL_TRANSLATE("MainWindow", "&Introduction")),
    ZL_ROW(RayTracingPage, ZL_TRANSLATE("MainWindow", "&Ray tracing")),
    ZL_ROW(VarifocalPage, ZL_TRANSLATE("MainWindow", "&Varifocal lens")),
    ZL_ROW(ZoomPage, ZL_TRANSLATE("MainWindow", "&Zoom lens")),

    ZL_ROW(OpticalBench, ZL_TRANSLATE("MainWindow", "Optical bench")),
    ZL_ROW(BenchScale, ZL_TRANSLATE("MainWindow", "Bench scale in millimetres")),
    ZL_ROW(FinalImage, ZL_TRANSLATE("MainWindow", "Final image")),
    ZL_ROW(DragHint,
           ZL_TRANSLATE("MainWindow",
                        "Lenses may be moved by dragging. For fine control use the buttons "
                        "provided. The lens focal lengths can be altered using the buttons "
                        "provided or by typing in values.")),

    ZL_ROW(FocalCaption, ZL_TRANSLATE("LensPanel", "Focal length =")),
    ZL_ROW(PositionCaption, ZL_TRANSLATE("LensPanel", "Position =")),
    ZL_ROW(Millimetres, ZL_TRANSLATE("LensPanel", "mm")),
    // "Lens 1 in ?", with its space before the question mark, is the caption as it has always
    // read; kept on purpose.
    ZL_ROW(LensInSystemCaption, ZL_TRANSLATE("LensPanel", "Lens %1 in ?")),
    ZL_ROW(LensInSystem, ZL_TRANSLATE("LensPanel", "Lens %1 in the system")),
    ZL_ROW(LensFocal, ZL_TRANSLATE("LensPanel", "Lens %1 focal length")),
    ZL_ROW(LensPosition, ZL_TRANSLATE("LensPanel", "Lens %1 position")),

    ZL_ROW(VarifocalWhat,
           ZL_TRANSLATE("StartPanel",
                        "In a varifocal lens only the position of lens 2 can be varied. ")),
    ZL_ROW(VarifocalFirst,
           ZL_TRANSLATE("StartPanel",
                        "Firstly, set the positions and focal lengths of the lens system to "
                        "your required values. Having done this you should vary the position "
                        "of lens 2 from near lens 1 to near lens 3. ")),
    ZL_ROW(ZoomWhat,
           ZL_TRANSLATE("StartPanel",
                        "In a zoom lens system, you vary the position of lens 2. Lens 3 moves "
                        "to compensate and bring the image back to its original position.")),
    ZL_ROW(ZoomFirst,
           ZL_TRANSLATE("StartPanel",
                        "You should first set the positions and focal lengths of the lens "
                        "system to your required values, pay particular attention to the "
                        "position of the image at these initial values.")),
    ZL_ROW(PressStart,
           ZL_TRANSLATE("StartPanel",
                        "To make the computer print graphs of image position and magnification "
                        "versus the position of lens 2, press the \"Start\" button and vary "
                        "the position of lens 2 using the buttons.")),
    ZL_ROW(StartButton, ZL_TRANSLATE("StartPanel", "&Start")),
    ZL_ROW(StartVarifocal, ZL_TRANSLATE("StartPanel", "Start the varifocal experiment")),
    ZL_ROW(StartZoom, ZL_TRANSLATE("StartPanel", "Start the zoom experiment")),

    ZL_ROW(IntroductionPurpose,
           ZL_TRANSLATE(
               "IntroductionPage",
               "This program has been designed to allow you to familiarise yourself with how a "
               "zoom lens works. The program is broken down into four parts each accessible via "
               "the tabs at the top of this panel.")),
    ZL_ROW(IntroductionSections,
           ZL_TRANSLATE(
               "IntroductionPage",
               "The three interactive sections of this program allow you to experiment with ray "
               "tracing in a system of up to three lenses, and to investigate the operation of "
               "varifocal and zoom lens systems.")),
    ZL_ROW(RayTracingHeading, ZL_TRANSLATE("IntroductionPage", "Ray tracing")),
    // "imaging ." with its space is the paragraph as it has always read.
    ZL_ROW(RayTracingText,
           ZL_TRANSLATE(
               "IntroductionPage",
               "In the ray tracing section you can vary the position and focal length of a set of "
               "three lenses in order to investigate the effect on imaging . You can also remove "
               "lenses to investigate a one or two lens system.")),
    ZL_ROW(VarifocalHeading, ZL_TRANSLATE("IntroductionPage", "Varifocal lens")),
    ZL_ROW(VarifocalText,
           ZL_TRANSLATE(
               "IntroductionPage",
               "The varifocal lens works by varying the position of the middle of three lenses. "
               "You can investigate the effect that the movement of the central lens has on the "
               "image position and magnification.")),
    ZL_ROW(ZoomHeading, ZL_TRANSLATE("IntroductionPage", "Zoom lens")),
    // The zoom lens's paragraph in two parts, each shown on its own.
    ZL_ROW(ZoomText,
           ZL_TRANSLATE(
               "IntroductionPage",
               "The zoom lens also works by varying the position of the central lens. However, "
               "the third lens moves to compensate and to maintain a constant distance between "
               "the object and the image. Investigate how the image")),
    ZL_ROW(ZoomTextContinued,
           ZL_TRANSLATE(
               "IntroductionPage",
               "magnification and the position of lens three changes as lens 2 is moved, while "
               "the object to image distance is kept constant.")),
    ZL_ROW(WhereYouAre,
           ZL_TRANSLATE(
               "IntroductionPage",
               "You are currently on the Introduction page. To move to any of the other sections "
               "of the program simply click on the appropriate tab.")),

    ZL_ROW(FitToWindow, ZL_TRANSLATE("MainWindow", "Fit to &window")),

    ZL_ROW(ProgramDescription, ZL_TRANSLATE("main", "Ray tracing and zoom lens simulation")),
    ZL_ROW(About, ZL_TRANSLATE("MainWindow",
                               "Ray tracing and zoom lens simulation\n\n"
                               "An interactive optical bench for learning how lenses form images "
                               "and how varifocal and zoom lenses work.\n\n"
                               "Licensed under the MIT licence.")),
    ZL_ROW(PageDescription,
           ZL_TRANSLATE("MainWindow",
                        "An interactive optical bench: trace rays through up to three lenses, "
                        "then build a varifocal lens and a zoom lens and plot how they behave.")),

    ZL_ROW(ExperimentTools, ZL_TRANSLATE("MainWindow", "Experiment")),
    ZL_ROW(PageTabs, ZL_TRANSLATE("MainWindow", "Pages")),

    ZL_ROW(DataColumnLens2, ZL_TRANSLATE("Experiment", "Position of lens 2, P2 (mm)")),
    ZL_ROW(DataColumnMagnification, ZL_TRANSLATE("Experiment", "Image magnification, M")),
    ZL_ROW(DataColumnImage, ZL_TRANSLATE("Experiment", "Image position, PI (mm)")),
    ZL_ROW(DataColumnLens3, ZL_TRANSLATE("Experiment", "Position of lens 3, P3 (mm)")),

    ZL_ROW(CopyLink, ZL_TRANSLATE("MainWindow", "Copy &link")),
    ZL_ROW(LinkLanguageUnknown,
           ZL_TRANSLATE("Link", "The link asks for a language the program does not have.")),
    ZL_ROW(
        LinkPageUnknown,
        ZL_TRANSLATE(
            "Link", "The link names a page the program does not have: the Introduction is shown.")),
    ZL_ROW(
        LinkLensesUnusable,
        ZL_TRANSLATE(
            "Link",
            "The link's lens settings cannot all be used: the lenses keep their start settings.")),
};

#undef ZL_ROW

// Runs in the compiler through the static_assert below and costs nothing when the program runs.
// TextOf relies on what it proves: row i holds the text whose enumerator has the value i.
constexpr bool InNameOrder() {
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        // Two rows swapped, one left out in the middle or one entered twice all show up here, at
        // the first row whose name differs from its index.
        if (Table[i].name != TextName(i))
            return false;
    }
    // The loop sees only rows that exist, so a row missing at the very end needs this count. It is
    // tied to the last enumerator: a text added after LinkLensesUnusable has to take its place
    // here.
    return std::size(Table) == std::size_t(TextName::LinkLensesUnusable) + 1;
}
static_assert(InNameOrder(), "one row per TextName, in its order");

} // namespace

// The reference leads into the constant table, so it stays valid for the whole run and callers may
// keep it.
const ShownText& TextOf(TextName name) {
    // The conversion is to an unsigned type, so a negative value becomes a very large one and the
    // single upper bound below catches it too.
    const auto n = std::size_t(name);
    // A value outside the enumerators gets row 0, LensMissing, instead of a read past the table's
    // end.
    return Table[n < std::size(Table) ? n : 0];
}

// Gives the source words without translating them, with placeholders still in place; texts with %1
// need Fill afterwards, as ImageText does. The pointer belongs to the table.
const char* English(TextName name) {
    return TextOf(name).source;
}

// The span looks at the table itself and copies nothing. Its order is that of TextName, so the
// element at index i is the text TextName(i).
std::span<const ShownText> ShownTexts() {
    return Table;
}

// Pairs the two enumerations by name and not by number, so either can be reordered without
// changing the other. There is no default label, which lets a compiler that warns of unhandled
// enumerators point out a Text added later.
TextName NameOf(Text text) {
    switch (text) {
    case Text::LensMissing:
        return TextName::LensMissing;
    case Text::NotReal:
        return TextName::NotReal;
    case Text::NoRoom:
        return TextName::NoRoom;
    case Text::SearchFailed:
        return TextName::SearchFailed;
    case Text::ReallyChange:
        return TextName::ReallyChange;
    case Text::RangeInvalid:
        return TextName::RangeInvalid;
    case Text::RangeNotAbove:
        break;
    }
    // Reached for RangeNotAbove, and also for a value that matches no case, so the function
    // returns a name on all paths.
    return TextName::RangeNotAbove;
}

// Works in one pass from left to right. Inserted arguments are not searched again, so an argument
// that itself contains "%2" appears unchanged. Placeholders may come in any order and more than
// once, which lets a translation arrange its sentence freely. Only one digit is read: "%10" is the
// first argument followed by a 0.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The null character stands for "nothing follows", so a '%' at the very end fails the
        // digit test and is copied.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Placeholders count from 1 and arguments from 0: for "%2", '2' - '1' = 1, the second
        // argument. Characters below '1' wrap to a huge number, but the digit test refuses them
        // anyway.
        const std::size_t k = std::size_t(next - '1');
        // A placeholder without an argument stays visible: with two arguments, "%3" is copied as
        // it stands.
        if (text[i] == '%' && next >= '1' && next <= '9' && k < arguments.size()) {
            // std::initializer_list has no index operator, so the element is reached through its
            // begin pointer.
            out += arguments.begin()[k];
            // Steps over the digit; the loop's own step then moves on to the character after it.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Returns a complete JSON string with its quotation marks, so the caller adds none. Quotes,
// backslashes and control characters are escaped as JSON requires; other bytes are copied, so
// UTF-8 text stays UTF-8. An empty text gives just the two quotation marks.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for
            // control characters; the cast makes them 0x80 or more, so they are copied below.
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char Hex[] = "0123456789abcdef";
                out += "\\u00";
                out += Hex[c >> 4];
                out += Hex[c & 15];
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

} // namespace lab
