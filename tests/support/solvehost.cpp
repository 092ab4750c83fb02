/*
 * Runs optics::Lens3Search in a loop against a SolveHost. Each round asks the search for a move,
 * lets the host carry it out and retrace, and only then has the search judge the bench.
 */
#include "solvehost.h"

#include "optics/solve.h"

const char* const SolveFailedText =
    "Cannot move lens 2 to make the final image appear in the required position.\r"
    " It may be that the lens system chosen is ineffective as a zoom lens.\r"
    " Do you wish to continue with this system?\r";
const char* const ReallyChangeText =
    "Really change your lens system? Your data is about to be lost for ever!";

namespace {

// Offers to keep the lens system or to start the zoom page afresh.
void ReportFailure(SolveHost& host) {
    // Keeping the system skips the second question; the page restarts only after No here and Yes
    // there.
    if (host.AskKeepSystem(SolveFailedText))
        return;
    if (host.AskReallyChange(ReallyChangeText))
        host.RestartZoomPage();
}

} // namespace

bool SolveLens3(optics::BenchState& bench, SolveHost& host) {
    optics::Lens3Search search;
    if (!search.Begin(bench))
        return false;
    for (;;) {
        host.MoveLens3(search.Move(bench, host.Lens3Min(), host.Lens3Max()));
        const bool over = search.Judge(bench);
        // A move that lost the image is not shown, but the search goes on until Judge ends it.
        if (!search.Lost())
            host.ShowMove();
        if (over)
            break;
    }
    const bool found = search.End(bench, host.Lens3Position());
    if (!found)
        ReportFailure(host);
    // Cleared after the questions, so the flag is not reset here while the host is still asking
    // them.
    bench.solving = false;
    return found;
}
