// A lens system as a link: the page, the language and each lens's focal length, position and
// whether it is in the system, written into an address's query and fragment
// ("?lang=de&f=250,-350,300&p=350,850,1300&out=3#varifocal") so that a teacher can hand out a
// setup and both front ends open it alike. Reading checks every value against the same limits
// and rules as typing it would; what cannot be read is reported and left at its start value.
#pragma once

#include "lab/activity.h"
#include "lab/rules.h"
#include "lab/texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

// The languages the program speaks, by the codes a link and the page's address use; the
// first is the one used for any other.
inline constexpr std::array<std::string_view, 4> Languages = {"en", "de", "fr", "es"};

struct LensSetup {
    bool inSystem = true;
    int32_t focal = 0;
    int32_t position = 0;
    bool operator==(const LensSetup&) const = default;
};

struct BenchSetup {
    std::string language{Languages[0]};
    Page page = Page::Introduction;
    std::array<LensSetup, LensCount> lenses{};
    bool operator==(const BenchSetup&) const = default;
};

// What a link held that could not be used; each leaves its part at the start value.
enum class LinkProblem {
    Language, // not a language the program speaks: English
    Page,     // not a page: the Introduction
    Lenses    // a value unreadable, out of its limits or a system the rules do not allow
};

struct LinkReading {
    BenchSetup setup;
    std::vector<LinkProblem> problems; // in the order above, each once
    bool languageNamed = false; // the link has a lang parameter, usable or not
    bool lensesNamed = false;   // the link has an f, p or out parameter, usable or not
};

// The text that tells the user what a link held that could not be used.
TextName ProblemText(LinkProblem problem);

// The setup the program starts with: English, the Introduction, the start lenses.
BenchSetup StartSetup();
// The setup the activity shows now, in `language`.
BenchSetup SetupOf(const Activity& activity, std::string_view language);

// A page's name in a link ("raytracing"), empty for the Introduction.
std::string_view LinkPageName(Page page);

// The query and fragment that open `setup` ("?lang=en&f=200,450,200&p=400,900,1200#raytracing").
std::string WriteLink(const BenchSetup& setup);
// Reads a whole address or only its query and fragment. Unknown parameters are passed over.
LinkReading ReadLink(std::string_view link);

// Opens the setup's page and writes its lenses through the activity's own operations, in an
// order their limits allow. False, with the lenses left as they were, when the activity would
// not hold exactly these values (a rule or limit refuses them).
bool ApplySetup(Activity& activity, const BenchSetup& setup);

// What of a link ApplyReading writes into the activity: only the lens system, on the page the
// activity is on (the page opens the page its address names itself), or the page too.
enum class LinkParts { Lenses, PageAndLenses };

// Writes what a link named into the activity: its lens system when it named any lens setting
// (the lenses stay as they are otherwise) and, with PageAndLenses, its page. Returns what the
// link held that could not be used: the reading's problems, and the lenses when the activity
// refused them after all (it is busy).
std::vector<LinkProblem> ApplyReading(Activity& activity, const LinkReading& reading,
                                      LinkParts parts);

} // namespace lab
