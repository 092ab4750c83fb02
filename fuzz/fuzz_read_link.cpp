// Reading a link: any text gives a setup whose lens system the activity holds exactly as the
// link read it (the start lenses when it names none), each problem reported once, and writing that setup and reading it back gives
// the same setup with no problem.
#include "lab/setuplink.h"

#include "require.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const lab::LinkReading reading = lab::ReadLink(text);
    Require(reading.problems.size() <= 3);
    // A link that names no lens setting keeps the start lenses, and has nothing wrong with them.
    if (!reading.lensesNamed) {
        Require(reading.setup.lenses == lab::StartSetup().lenses);
        Require(reading.problems.empty() || reading.problems.back() != lab::LinkProblem::Lenses);
    }

    lab::Activity activity;
    Require(lab::ApplySetup(activity, reading.setup));
    Require(lab::SetupOf(activity, reading.setup.language) == reading.setup);

    const lab::LinkReading again = lab::ReadLink(lab::WriteLink(reading.setup));
    Require(again.problems.empty());
    Require(again.setup == reading.setup);
    return 0;
}
