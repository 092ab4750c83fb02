/*
 * Turns each pass into a script at the back of the modal driver's queue, so showings use them in
 * order.
 */
#include "rangedialogscript.h"

#include "rangedialog/rangedialog.h"

#include <QLineEdit>

void ScriptRangeDialog(platform::ScriptedModal& modal, const std::vector<RangeDialogPass>& passes,
                       std::vector<RangeDialogSeen>& seen) {
    for (const RangeDialogPass& pass : passes) {
        // The pass is copied, but `seen` is held by reference and must outlive the queued scripts.
        // The texts are noted before the edits change, and a dialog of another type makes the cast
        // throw.
        modal.dialogs.push_back([&seen, pass](QDialog& shown) {
            auto& d = dynamic_cast<RangeDialog&>(shown);
            seen.push_back({d.windowTitle(), d.maxEdit->text(), d.minEdit->text()});
            if (pass.max)
                d.maxEdit->setText(*pass.max);
            if (pass.min)
                d.minEdit->setText(*pass.min);
            return pass.result;
        });
    }
}
