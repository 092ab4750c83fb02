/*
 * Turns a bench setup into link text and back, and puts a setup into an activity. ReadLink begins
 * with StartSetup and replaces only the parts the link gives in usable form. It tries the lens
 * values with ApplySetup on an Activity of its own, so they meet the same code that ApplyReading
 * later runs on the caller's activity. ApplySetup writes, reads back with SetupOf and compares,
 * which leaves the rules themselves to the activity.
 */
#include "lab/setuplink.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace lab {

namespace {

// Only A to Z change; other bytes, such as those of UTF-8 letters, pass through whatever the
// locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    });
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// %XX escapes decoded and '+' read as a space, as a browser writes a query; a broken escape
// stays as it stands (and then reads as no number).
std::string Decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must lie within the text, so a "%2" at its end is copied as it stands.
        if (c == '%' && i + 2 < text.size()) {
            const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // "%2C" gives 2 * 16 + 12 = 44, the comma, so a list with escaped commas reads
                // like a plain one.
                out += char(high * 16 + low);
                // The loop's own step passes the third character. The decoded character is not
                // looked at again: "%252C" becomes "%2C", not a comma.
                i += 2;
                continue;
            }
        }
        out += c == '+' ? ' ' : c;
    }
    return out;
}

// A whole number as typed into an edit: an optional sign and digits, within 32 bits.
std::optional<int32_t> WholeNumber(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so one plus is removed first. Since Decoded
    // turns a bare '+' into a space, a plus gets here only when written as %2B.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number beyond 32 bits sets the error; "12a" sets none but stops before the end, so both
    // tests are needed.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Exactly three whole numbers parted by commas.
std::optional<std::array<int32_t, LensCount>> ThreeNumbers(std::string_view text) {
    std::array<int32_t, LensCount> values{};
    for (int n = 0; n < LensCount; ++n) {
        const size_t comma = text.find(',');
        const bool last = n == LensCount - 1;
        // A comma must follow the first two numbers and none the third: "1,2" fails at the second
        // number, "1,2,3,4" at the third.
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        const auto value = WholeNumber(text.substr(0, comma));
        if (!value)
            return std::nullopt;
        values[n] = *value;
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    return values;
}

// The lenses a list such as "3" or "1,3" names, each 1 to 3; empty names none.
std::optional<std::array<bool, LensCount>> LensesNamed(std::string_view text) {
    std::array<bool, LensCount> named{};
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const auto lens = WholeNumber(text.substr(0, comma));
        if (!lens || *lens < 1 || *lens > LensCount)
            return std::nullopt;
        // Lens numbers count from 1 and the array from 0. A lens named twice sets the same flag
        // again, so "3,3" means "3".
        named[*lens - 1] = true;
        if (comma == std::string_view::npos)
            break;
        text = text.substr(comma + 1);
        // Text that ends in a comma, as "1," does, is refused here; the loop would otherwise end
        // as if the list were complete.
        if (text.empty())
            return std::nullopt;
    }
    return named;
}

void Report(std::vector<LinkProblem>& problems, LinkProblem problem) {
    if (std::find(problems.begin(), problems.end(), problem) == problems.end())
        problems.push_back(problem);
}

// Writes lens settings in an order every valid system allows: lens 3 to the end of its
// travel and lens 2 just before it make room for lens 1 anywhere, then lens 2 and lens 3 come
// back to their places.
void WriteLenses(Activity& activity, const std::array<LensSetup, LensCount>& lenses) {
    for (int n = 1; n <= LensCount; ++n) {
        activity.SetValue({n, Field::Focal}, lenses[n - 1].focal);
        activity.SetInSystem(n, lenses[n - 1].inSystem);
    }
    activity.SetValue({3, Field::Position}, Lens3FarthestPosition);
    activity.SetValue({2, Field::Position}, Lens3FarthestPosition - LensSpacing);
    // Ascending order matters: lens 1 is placed while lens 2 is still far out, and lens 2 while
    // lens 3 is.
    for (int n = 1; n <= LensCount; ++n)
        activity.SetValue({n, Field::Position}, lenses[n - 1].position);
}

} // namespace

// Language and page come from BenchSetup's own defaults; only the lenses are filled in.
BenchSetup StartSetup() {
    BenchSetup setup;
    for (int n = 0; n < LensCount; ++n)
        setup.lenses[n] = {true, StartLenses[n].focal, StartLenses[n].position};
    return setup;
}

// The language is passed in and copied to the result, so two setups taken with the same language
// differ only by page or lenses.
BenchSetup SetupOf(const Activity& activity, std::string_view language) {
    BenchSetup setup;
    setup.language = std::string(language);
    setup.page = activity.CurrentPage();
    for (int n = 1; n <= LensCount; ++n) {
        setup.lenses[n - 1] = {activity.Lens().InSystem(n), activity.Lens().Focal(n).Value(),
                               activity.Lens().Position(n).Value()};
    }
    return setup;
}

std::string_view LinkPageName(Page page) {
    return page == Page::Introduction ? "" : Pages[TabOf(page)].name;
}

std::string WriteLink(const BenchSetup& setup) {
    std::string focal, position, out;
    for (int n = 0; n < LensCount; ++n) {
        const char* comma = n == 0 ? "" : ",";
        focal += comma + std::to_string(setup.lenses[n].focal);
        position += comma + std::to_string(setup.lenses[n].position);
        // The lenses out of the system are listed by number, "1,3" for the first and third. With
        // all of them in, the list stays empty and the link has no out parameter.
        if (!setup.lenses[n].inSystem)
            out += (out.empty() ? "" : ",") + std::to_string(n + 1);
    }
    std::string link = "?lang=" + setup.language + "&f=" + focal + "&p=" + position;
    if (!out.empty())
        link += "&out=" + out;
    const std::string_view page = LinkPageName(setup.page);
    if (!page.empty())
        link += "#" + std::string(page);
    return link;
}

LinkReading ReadLink(std::string_view link) {
    LinkReading reading{StartSetup(), {}};
    // The fragment is cut off before the '?' is looked for, so a question mark after the '#' does
    // not start a query.
    const size_t hash = link.find('#');
    const std::string_view fragment = hash == std::string_view::npos ? "" : link.substr(hash + 1);
    std::string_view query = link.substr(0, hash);
    const size_t question = query.find('?');
    query = question == std::string_view::npos ? "" : query.substr(question + 1);

    std::optional<std::array<int32_t, LensCount>> focal, position;
    std::optional<std::array<bool, LensCount>> out;
    // An empty optional can mean a parameter that was absent or one that was unreadable; this flag
    // tells the two apart.
    bool lensesBroken = false;
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? "" : query.substr(amp + 1);
        const size_t equals = pair.find('=');
        // Splitting comes before decoding, so an escaped '&' or '=' (%26, %3D) stays inside its
        // key or value.
        const std::string key = Decoded(pair.substr(0, equals));
        const std::string value =
            equals == std::string_view::npos ? "" : Decoded(pair.substr(equals + 1));
        if (key == "lang") {
            reading.languageNamed = true;
            const std::string code = Lower(value);
            if (std::find(Languages.begin(), Languages.end(), code) != Languages.end())
                reading.setup.language = code;
            else
                Report(reading.problems, LinkProblem::Language);
        } else if (key == "f" || key == "p" || key == "out") {
            reading.lensesNamed = true;
            if (key == "out") {
                out = LensesNamed(value);
                // The flag is never cleared: "f=x&f=200,450,200" still counts as broken. Among
                // readable repeats the last one wins.
                lensesBroken |= !out;
            } else {
                auto& numbers = key == "f" ? focal : position;
                numbers = ThreeNumbers(value);
                lensesBroken |= !numbers;
            }
        }
    }

    const std::string page = Lower(Decoded(fragment));
    const auto named =
        std::find_if(Pages.begin(), Pages.end(), [&](const PageName& p) { return page == p.name; });
    if (named != Pages.end())
        reading.setup.page = named->page;
    else if (!page.empty())
        Report(reading.problems, LinkProblem::Page);

    if (reading.lensesNamed) {
        // Starts from the start lenses, so a link with only f keeps the start positions, and one
        // with only p the start focal lengths.
        BenchSetup wanted = reading.setup;
        for (int n = 0; n < LensCount; ++n) {
            if (focal)
                wanted.lenses[n].focal = (*focal)[n];
            if (position)
                wanted.lenses[n].position = (*position)[n];
            // A focal length of 0 also takes a lens out: "f=200,0,200" removes lens 2 without an
            // out parameter.
            wanted.lenses[n].inSystem = !(out && (*out)[n]) && wanted.lenses[n].focal != 0;
        }
        // The rules decide: the values must stand exactly as written on a fresh activity.
        Activity trial;
        // The lens values are taken all together or not at all; one bad value leaves all three
        // lenses at their start settings.
        if (!lensesBroken && ApplySetup(trial, wanted))
            reading.setup.lenses = wanted.lenses;
        else
            Report(reading.problems, LinkProblem::Lenses);
    }
    std::sort(reading.problems.begin(), reading.problems.end());
    return reading;
}

TextName ProblemText(LinkProblem problem) {
    switch (problem) {
    case LinkProblem::Language:
        return TextName::LinkLanguageUnknown;
    case LinkProblem::Page:
        return TextName::LinkPageUnknown;
    case LinkProblem::Lenses:
        break;
    }
    return TextName::LinkLensesUnusable;
}

bool ApplySetup(Activity& activity, const BenchSetup& setup) {
    if (activity.Busy())
        return false;
    activity.EnterPage(setup.page);
    // Taken after the page is entered, so a refusal puts back the lenses as they stood on that
    // page. The page itself stays entered.
    const BenchSetup before = SetupOf(activity, setup.language);
    // A focal length beyond its limits would be taken as typed; the link's must lie within.
    for (const LensSetup& lens : setup.lenses) {
        if (lens.focal < FocalMin || lens.focal > FocalMax)
            return false;
    }
    WriteLenses(activity, setup.lenses);
    // Reading back shows whatever the activity refused or altered, as a difference from what was
    // asked.
    if (SetupOf(activity, setup.language) == setup)
        return true;
    WriteLenses(activity, before.lenses);
    return false;
}

std::vector<LinkProblem> ApplyReading(Activity& activity, const LinkReading& reading,
                                      LinkParts parts) {
    std::vector<LinkProblem> problems = reading.problems;
    if (!reading.lensesNamed && parts == LinkParts::Lenses)
        return problems;
    BenchSetup setup = reading.setup;
    // ApplySetup enters the setup's page, so naming the current one keeps the activity where it
    // is.
    if (parts == LinkParts::Lenses)
        setup.page = activity.CurrentPage();
    // The activity's present lenses stand in for the start lenses in the reading, which would
    // otherwise overwrite them.
    if (!reading.lensesNamed)
        setup.lenses = SetupOf(activity, setup.language).lenses;
    // Report adds nothing if the reading already holds this problem, and Lenses is the last
    // enumerator, so the list keeps its order.
    if (!ApplySetup(activity, setup))
        Report(problems, LinkProblem::Lenses);
    return problems;
}

} // namespace lab
