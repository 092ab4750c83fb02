// The core's names for the page, bound with embind: its enums by name (module.Page.Zoom,
// module.Field.Focal ...), the offsets of the numbers the page reads packed, the lens and graph
// counts, the pages in the order of their tabs, the layout both front ends share, which
// characters a number edit takes; and the stepper that runs an operation to its end and the
// range dialog's flow, which the desktop's window runs too.
#include "lab/activity.h"
#include "lab/layout.h"
#include "lab/rescaling.h"
#include "lab/stepper.h"
#include "numbers/numbers.h"
#include "packedwords.h"
#include "pictures/statusline.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

// A lens edit of the layout: its width, how many characters it takes, whether it takes typing.
val EditOf(const lab::layout::Edit& edit) {
    val out = val::object();
    out.set("width", edit.width);
    out.set("maxLength", edit.maxLength);
    out.set("typing", edit.typing);
    return out;
}

// The layout both front ends share (lab::layout), for the page: its zoom steps, a graph's
// width, the lens edits and the reach of a press on the bench (the benches' widths:
// benchWidth and benchWidthIn; the zoom that fits a window: fitZoom).
val LayoutOf() {
    namespace layout = lab::layout;
    val out = val::object();
    val steps = val::array();
    for (double step : layout::ZoomSteps)
        steps.call<void>("push", step);
    out.set("zoomSteps", steps);
    out.set("graphWidth", layout::GraphWidth);
    out.set("benchHeight", layout::BenchHeight);
    out.set("scaleHeight", layout::ScaleHeight);
    out.set("focalEdit", EditOf(layout::FocalEdit));
    out.set("positionEdit", EditOf(layout::PositionEdit));
    out.set("mouseReach", layout::MouseReach);
    out.set("touchReachCssPixels", layout::TouchReachCssPixels);
    out.set("minBenchWidth", layout::MinBenchWidth);
    return out;
}

// The pages in the order of their tabs: each page (module.Page) and its name in an address.
val PagesOf() {
    val out = val::array();
    for (const lab::PageName& entry : lab::Pages) {
        val page = val::object();
        page.set("page", entry.page);
        page.set("name", std::string(entry.name));
        out.call<void>("push", page);
    }
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(zoomlens_names) {
    using namespace emscripten;
    using web::LensWords;
    using web::PictureWords;
    // The core's enums, by name.
    enum_<lab::Page>("Page")
        .value("Introduction", lab::Page::Introduction)
        .value("RayTracing", lab::Page::RayTracing)
        .value("Varifocal", lab::Page::Varifocal)
        .value("Zoom", lab::Page::Zoom);
    enum_<lab::Phase>("Phase")
        .value("Idle", lab::Phase::Idle)
        .value("Starting", lab::Phase::Starting)
        .value("Running", lab::Phase::Running)
        .value("Retry", lab::Phase::Retry)
        .value("Searching", lab::Phase::Searching);
    enum_<lab::Field>("Field")
        .value("InSystem", lab::Field::InSystem)
        .value("Focal", lab::Field::Focal)
        .value("Position", lab::Field::Position);
    enum_<lab::Kind>("Kind").value("Error", lab::Kind::Error).value("Warning", lab::Kind::Warning);
    enum_<lab::Buttons>("Buttons")
        .value("Ok", lab::Buttons::Ok)
        .value("YesNo", lab::Buttons::YesNo)
        .value("YesCancel", lab::Buttons::YesCancel);
    enum_<lab::Reply>("Reply")
        .value("Ok", lab::Reply::Ok)
        .value("Cancel", lab::Reply::Cancel)
        .value("Yes", lab::Reply::Yes)
        .value("No", lab::Reply::No);
    enum_<pictures::StatusLine::Kind>("StatusKind")
        .value("NotReal", pictures::StatusLine::Kind::NotReal)
        .value("Upright", pictures::StatusLine::Kind::Upright)
        .value("Inverted", pictures::StatusLine::Kind::Inverted);
    enum_<lab::NextStep>("NextStep")
        .value("Move", lab::NextStep::Move)
        .value("Ask", lab::NextStep::Ask)
        .value("Show", lab::NextStep::Show)
        .value("Done", lab::NextStep::Done);
    enum_<lab::RangeStep>("RangeStep")
        .value("Warn", lab::RangeStep::Warn)
        .value("Again", lab::RangeStep::Again)
        .value("Close", lab::RangeStep::Close);

    // The offsets of the packed numbers, the counts and the layout.
    value_object<LensWords>("LensWords")
        .field("stride", &LensWords::stride)
        .field("focalValue", &LensWords::focalValue)
        .field("focalMin", &LensWords::focalMin)
        .field("focalMax", &LensWords::focalMax)
        .field("focalUsable", &LensWords::focalUsable)
        .field("positionValue", &LensWords::positionValue)
        .field("positionMin", &LensWords::positionMin)
        .field("positionMax", &LensWords::positionMax)
        .field("positionUsable", &LensWords::positionUsable)
        .field("inSystem", &LensWords::inSystem)
        .field("boxUsable", &LensWords::boxUsable)
        .field("textStride", &LensWords::textStride)
        .field("focalText", &LensWords::focalText)
        .field("positionText", &LensWords::positionText);
    constant("lensWords", web::kLensWords);
    value_object<PictureWords>("PictureWords")
        .field("stride", &PictureWords::stride)
        .field("changes", &PictureWords::changes)
        .field("drawingWidth", &PictureWords::drawingWidth)
        .field("drawingHeight", &PictureWords::drawingHeight)
        .field("pixelWidth", &PictureWords::pixelWidth)
        .field("pixelHeight", &PictureWords::pixelHeight)
        .field("address", &PictureWords::address);
    constant("pictureWords", web::kPictureWords);
    constant("lensCount", lab::LensCount);
    constant("graphCount", lab::GraphCount);
    function("layout", &LayoutOf);
    function("pages", &PagesOf);
    function("benchWidth", &lab::layout::BenchWidth);
    function("benchWidthIn", &lab::layout::BenchWidthIn);
    function("fitZoom", &lab::layout::FitZoom);
    // Whether a character (a code point) may be typed into a lens edit, with the decimal
    // separator the page uses.
    function("typableInNumber", optional_override([](unsigned c, unsigned separator) {
                 return numbers::TypableInNumber(char32_t(c), char32_t(separator));
             }));

    value_object<lab::GraphRange>("GraphRange")
        .field("xMin", &lab::GraphRange::xMin)
        .field("xMax", &lab::GraphRange::xMax)
        .field("yMin", &lab::GraphRange::yMin)
        .field("yMax", &lab::GraphRange::yMax)
        .field("active", &lab::GraphRange::active);

    // After each operation the page runs the steps, a frame at a time (lab::Stepper).
    class_<lab::Stepper>("Stepper")
        .constructor<lab::Activity&>()
        .function("begin", &lab::Stepper::Begin)
        .function("next", &lab::Stepper::Next)
        .function("running", &lab::Stepper::Running)
        .function("stop", &lab::Stepper::Stop);
    // The range dialog's flow for one graph (lab::Rescaling).
    class_<lab::Rescaling>("Rescaling")
        .constructor<lab::Activity&, int>()
        .function("opens", &lab::Rescaling::Opens)
        .function("range", optional_override([](const lab::Rescaling& r) { return r.Range(); }))
        .function("take", optional_override([](lab::Rescaling& r, const std::string& max,
                                               const std::string& min, const std::string& separator) {
                      r.Take(max, min, separator.empty() ? '.' : separator[0]);
                  }))
        .function("next", &lab::Rescaling::Next);
}
