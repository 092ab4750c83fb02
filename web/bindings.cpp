// The module the page imports: the activity (lab::Activity, every rule of the program), the
// browser's view of it (WebView: the pictures on the browser's surfaces) and the number
// formats, bound with embind; the core's names, its stepper and its layout are bound in
// corenames.cpp. The page turns input into the activity's operations and shows what these
// report; it holds no rule of its own.
#include "lab/rules.h"
#include "lab/setuplink.h"
#include "lab/texts.h"
#include "numbers/numbers.h"
#include "pictures/colours.h"
#include "pictures/statusline.h"
#include "packedwords.h"
#include "webview.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

using emscripten::val;

namespace {

template <std::size_t N>
val BoolArray(const std::array<bool, N>& flags) {
    val list = val::array();
    for (bool flag : flags)
        list.call<void>("push", flag);
    return list;
}

// What the user can use now (lab::Availability), as a plain object.
val AvailableOf(const lab::Activity& a) {
    const lab::Availability& available = a.Available();
    val out = val::object();
    out.set("focal", BoolArray(available.focal));
    out.set("box", BoolArray(available.box));
    out.set("bench", available.bench);
    out.set("varifocalStart", available.start[0]);
    out.set("zoomStart", available.start[1]);
    out.set("edit", available.edit);
    out.set("options", available.options);
    out.set("rescale", BoolArray(available.rescale));
    out.set("graphs", BoolArray(available.graphs));
    out.set("lensSystemEditable", available.lensSystemEditable);
    return out;
}

// One lens setting (a focal length or a position): its text, limits, step, value and
// whether it can be used.
val SettingOf(const lab::Activity& a, int lens, lab::Field field) {
    const lab::Control control{lens, field};
    const lab::Setting& setting =
        field == lab::Field::Focal ? a.Lens().Focal(lens) : a.Lens().Position(lens);
    val out = val::object();
    out.set("text", setting.Text());
    out.set("value", setting.Value());
    out.set("min", setting.Min());
    out.set("max", setting.Max());
    out.set("step", setting.Step());
    out.set("enabled", a.Usable(control));
    return out;
}

// Everything the lens controls show, packed for the page to read at every drag step without
// building objects (at the offsets of LensWords): each lens's focal length and position with
// their limits and whether they can be used, whether the lens is in the system and whether
// its box can be used. A view into the module's memory, valid until the next call.
val LensNumbers(const lab::Activity& a) {
    constexpr const web::LensWords& at = web::kLensWords;
    static std::array<std::int32_t, at.stride * lab::LensCount> words;
    for (int n = 1; n <= lab::LensCount; ++n) {
        std::int32_t* w = &words[at.stride * (n - 1)];
        const lab::Setting& focal = a.Lens().Focal(n);
        const lab::Setting& position = a.Lens().Position(n);
        w[at.focalValue] = focal.Value();
        w[at.focalMin] = focal.Min();
        w[at.focalMax] = focal.Max();
        w[at.focalUsable] = a.Usable({n, lab::Field::Focal});
        w[at.positionValue] = position.Value();
        w[at.positionMin] = position.Min();
        w[at.positionMax] = position.Max();
        w[at.positionUsable] = a.Usable({n, lab::Field::Position});
        w[at.inSystem] = a.Lens().InSystem(n);
        w[at.boxUsable] = a.Usable({n, lab::Field::InSystem});
    }
    return val(emscripten::typed_memory_view(words.size(), words.data()));
}

// The six lens edits' texts, one per line, at the lines LensWords names.
std::string LensTexts(const lab::Activity& a) {
    constexpr const web::LensWords& at = web::kLensWords;
    std::array<const std::string*, at.textStride * lab::LensCount> lines{};
    for (int n = 1; n <= lab::LensCount; ++n) {
        lines[at.textStride * (n - 1) + at.focalText] = &a.Lens().Focal(n).Text();
        lines[at.textStride * (n - 1) + at.positionText] = &a.Lens().Position(n).Text();
    }
    std::string texts;
    for (const std::string* line : lines) {
        texts += *line;
        texts += '\n';
    }
    return texts;
}

// The pending question, or null: the name of its text in the table of texts, its kind and
// its buttons (module.Kind, module.Buttons).
val PendingOf(const lab::Activity& a) {
    const auto& question = a.Pending();
    if (!question)
        return val::null();
    val out = val::object();
    out.set("name", std::string(lab::TextOf(lab::NameOf(question->text)).key));
    out.set("kind", question->kind);
    out.set("buttons", question->buttons);
    return out;
}

// What the status line says about the final image (pictures::StatusOf), for the page to put
// into words: its kind, position and size in the program's one format (full stop decimals),
// parted by tabs in one text that the page reads at every drag step and compares with the
// last ("1\t1575.0\t1.125"). The kind is the key of its name in module.StatusKind.values.
std::string StatusOf(const lab::Activity& a) {
    const pictures::StatusLine line = pictures::StatusOf(a.Bench());
    return std::to_string(int(line.kind)) + '\t' + line.position + '\t' + line.magnification;
}

// The RGBA bytes of picture n, as a view into the module's memory (valid until the picture
// is next drawn afresh or the memory grows).
val RgbaOf(web::WebView& view, int n) {
    const auto& bits = view.Picture(n).Bits();
    return val(emscripten::typed_memory_view(bits.size() * 4,
                                             reinterpret_cast<const std::uint8_t*>(bits.data())));
}

// The pictures' state packed for the page to read at every drag step without building
// objects (at the offsets of PictureWords): for picture n (0 to 4) its change count, its size
// in drawing units and in device pixels, and where its pixels lie in the module's memory. A
// view into the module's memory, valid until the next call.
val PictureNumbers(web::WebView& view) {
    constexpr const web::PictureWords& at = web::kPictureWords;
    static std::array<std::int32_t, at.stride * web::WebView::PictureCount> words;
    for (int n = 0; n < web::WebView::PictureCount; ++n) {
        const web::WebSurface& surface = view.Picture(n);
        std::int32_t* w = &words[at.stride * n];
        w[at.changes] = surface.Changes();
        w[at.drawingWidth] = surface.DrawingWidth();
        w[at.drawingHeight] = surface.DrawingHeight();
        w[at.pixelWidth] = surface.PixelWidth();
        w[at.pixelHeight] = surface.PixelHeight();
        w[at.address] = std::int32_t(reinterpret_cast<std::uintptr_t>(surface.Bits().data()));
    }
    return val(emscripten::typed_memory_view(words.size(), words.data()));
}

// Where picture n changed since the last call (WebSurface::TakeChanged): left, top, width and
// height of each rectangle, one after the other, as a view into the module's memory, valid
// until the next call.
val ChangedOf(web::WebView& view, int n) {
    const auto& rects = view.Picture(n).TakeChanged();
    return val(emscripten::typed_memory_view(rects.size(), rects.data()));
}

// What the user can use now, as bits for the page to compare at every drag step with what
// it showed last (it reads what they mean from AvailableOf's object): bit 0 the bench, 1 and
// 2 the two start panels, 3 editing, 4 the options, 5 to 7 rescaling graph 1 to 3, 8 to 10
// graph 1 to 3 shown, 11 the lens system editable.
int AvailableBits(const lab::Activity& a) {
    const lab::Availability& available = a.Available();
    int bits = int(available.bench) | int(available.start[0]) << 1 | int(available.start[1]) << 2 |
               int(available.edit) << 3 | int(available.options) << 4;
    for (int n = 0; n < lab::GraphCount; ++n)
        bits |= int(available.rescale[n]) << (5 + n) | int(available.graphs[n]) << (8 + n);
    return bits | int(available.lensSystemEditable) << 11;
}

void SetTexts(web::WebView& view, val texts) {
    web::WebView::Texts t;
    t.bench.opticAxis = texts["opticAxis"].as<std::string>();
    t.bench.object = texts["object"].as<std::string>();
    t.bench.unit = texts["unit"].as<std::string>();
    t.bench.requiredImagePosition = texts["requiredImagePosition"].as<std::string>();
    t.bench.decimalSeparator = texts["decimalSeparator"].as<std::string>();
    for (int n = 0; n < lab::GraphCount; ++n)
        t.graphTitles[n] = texts["graphTitles"][n].as<std::string>();
    for (int n = 0; n < lab::GraphCount; ++n)
        t.graphAxes[n] = texts["graphAxes"][n].as<std::string>();
    t.horizontalAxis = texts["horizontalAxis"].as<std::string>();
    view.SetTexts(t);
}

// The table of texts packed in one string, a row per text, each row its name, context and
// English words parted by the unit separator (U+001F), the rows by the record separator
// (U+001E): one string crosses to the page at start rather than an object per text.
std::string TextsTable() {
    std::string out;
    for (const lab::ShownText& text : lab::ShownTexts()) {
        if (!out.empty())
            out += '\x1e';
        ((out += text.key) += '\x1f') += text.context;
        (out += '\x1f') += text.source;
    }
    return out;
}

int Grab(lab::Activity& a, web::WebView& view, int column, int reach) {
    return a.Grab(view.LensesUnder(column, reach));
}

// A finger's press: the nearest movable lens within `reach` columns is held.
int GrabNearest(lab::Activity& a, web::WebView& view, int column, int reach) {
    return a.Grab(view.NearestLens(column, reach));
}

} // namespace

EMSCRIPTEN_BINDINGS(zoomlens) {
    using namespace emscripten;
    class_<lab::Activity>("Activity")
        .constructor<>()
        .function("currentPage", &lab::Activity::CurrentPage)
        .function("currentPhase", &lab::Activity::CurrentPhase)
        .function("running", &lab::Activity::Running)
        .function("pageEntries", &lab::Activity::PageEntries)
        .function("available", optional_override([](const lab::Activity& a) { return AvailableOf(a); }))
        .function("availableBits", optional_override([](const lab::Activity& a) { return AvailableBits(a); }))
        .function("setting", optional_override([](const lab::Activity& a, int lens, lab::Field field) {
                      return SettingOf(a, lens, field);
                  }))
        .function("lensNumbers", optional_override([](const lab::Activity& a) { return LensNumbers(a); }))
        .function("lensTexts", optional_override([](const lab::Activity& a) { return LensTexts(a); }))
        .function("inSystem", optional_override([](const lab::Activity& a, int lens) { return a.Lens().InSystem(lens); }))
        .function("status", optional_override([](const lab::Activity& a) { return StatusOf(a); }))
        .function("pending", optional_override([](const lab::Activity& a) { return PendingOf(a); }))
        .function("answer", &lab::Activity::Answer)
        .function("searching", &lab::Activity::Searching)
        .function("continueSearch", &lab::Activity::ContinueSearch)
        .function("busy", &lab::Activity::Busy)
        .function("dragged", &lab::Activity::Dragged)
        .function("step", optional_override([](lab::Activity& a, int lens, lab::Field field, int steps) {
                      a.Step({lens, field}, steps);
                  }))
        .function("typeFocal", optional_override([](lab::Activity& a, int lens, const std::string& text) {
                      a.TypeFocal(lens, text);
                  }))
        .function("leave", optional_override([](lab::Activity& a, int lens, lab::Field field) {
                      a.Leave({lens, field});
                  }))
        .function("settleTyped", &lab::Activity::SettleTyped)
        .function("setValue", optional_override([](lab::Activity& a, int lens, lab::Field field, int value) {
                      a.SetValue({lens, field}, value);
                  }))
        .function("setInSystem", optional_override([](lab::Activity& a, int lens, bool in) { a.SetInSystem(lens, in); }))
        .function("grab", optional_override([](lab::Activity& a, web::WebView& view, int column, int reach) {
                      return Grab(a, view, column, reach);
                  }))
        .function("grabNearest", optional_override([](lab::Activity& a, web::WebView& view, int column, int reach) {
                      return GrabNearest(a, view, column, reach);
                  }))
        .function("dragTo", &lab::Activity::DragTo)
        .function("release", &lab::Activity::Release)
        .function("enterPage", &lab::Activity::EnterPage)
        .function("restart", &lab::Activity::Restart)
        .function("start", &lab::Activity::Start)
        .function("rescale", optional_override([](lab::Activity& a, int graph, const std::string& max,
                                                  const std::string& min, const std::string& separator) {
                      return a.Rescale(graph, max, min, separator.empty() ? '.' : separator[0]);
                  }))
        .function("range", optional_override([](const lab::Activity& a, int graph) { return a.Range(graph); }))
        .function("copyData", optional_override([](const lab::Activity& a, const std::string& separator) {
                      return a.CopyData(separator.empty() ? '.' : separator[0]);
                  }))
        .function("dataFile", optional_override([](const lab::Activity& a, const std::string& separator,
                                                   val names) {
                      lab::DataColumns columns;
                      for (std::size_t n = 0; n < columns.size(); ++n)
                          columns[n] = names[n].isString() ? names[n].as<std::string>() : std::string();
                      return a.DataFile(separator.empty() ? '.' : separator[0], columns);
                  }));

    class_<web::WebView>("WebView")
        .constructor<const lab::Activity&>()
        .function("setTexts", optional_override([](web::WebView& v, val texts) { SetTexts(v, texts); }))
        .function("setRatio", &web::WebView::SetRatio)
        .function("ratio", &web::WebView::Ratio)
        .function("setBenchRoom", &web::WebView::SetBenchRoom)
        .function("benchWidth", optional_override([](const web::WebView& v) { return v.BenchWidth(); }))
        .function("smallestText", optional_override([](web::WebView& v, int n) { return v.Picture(n).SmallestText(); }))
        .function("show", &web::WebView::Show)
        .function("redraw", &web::WebView::Redraw)
        .function("stale", &web::WebView::Stale)
        .function("rgba", optional_override([](web::WebView& v, int n) { return RgbaOf(v, n); }))
        .function("pictureNumbers", optional_override([](web::WebView& v) { return PictureNumbers(v); }))
        .function("changed", optional_override([](web::WebView& v, int n) { return ChangedOf(v, n); }))
        .function("benchX", &web::WebView::BenchX)
        .function("benchMM", &web::WebView::BenchMM);

    // Lens n's colour (1 to 3) as 0xRRGGBB: the lens controls show each lens in it.
    function("lensColour", optional_override([](int n) {
                 return unsigned(pictures::LensColours[n < 1 ? 0 : n > lab::LensCount ? lab::LensCount - 1 : n - 1] & 0xffffffu);
             }));
    // The number formats of the core, for what the page writes itself (the range dialog).
    function("formatGeneral4", optional_override([](double value, const std::string& separator) {
                 return numbers::FormatGeneral4(value, separator.empty() ? '.' : separator[0]);
             }));
    // Every text the activity shows (lab/texts.h), by name: its context and English words,
    // which the page translates through its catalogue (packed: see TextsTable).
    function("texts", optional_override([] { return TextsTable(); }));

    // The link that opens the activity's lens system and page in `language` (its query and
    // fragment: the page puts its own address before it).
    function("writeLink", optional_override([](const lab::Activity& a, const std::string& language) {
                 return lab::WriteLink(lab::SetupOf(a, language));
             }));
    // The lens system an address holds, written into the activity on the page it is on (the
    // page opens the page its address names itself): the names of the texts that say what the
    // address held and could not be used ("LinkPageUnknown"), each once, for textOf. An
    // address without lens settings leaves the lenses as they are.
    function("applyLink", optional_override([](lab::Activity& a, const std::string& link) {
                 const std::vector<lab::LinkProblem> problems =
                     lab::ApplyReading(a, lab::ReadLink(link), lab::LinkParts::Lenses);
                 val names = val::array();
                 for (const lab::LinkProblem problem : problems)
                     names.call<void>("push", std::string(lab::TextOf(lab::ProblemText(problem)).key));
                 return names;
             }));
}
