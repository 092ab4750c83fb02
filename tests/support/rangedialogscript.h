// Scripted showings of the range dialog: what the user leaves in each edit and how the dialog
// is closed, with a record of what each showing started with.
#pragma once

#include "scriptedmodal.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

// How a showing of the range dialog is closed.
inline constexpr int Accepted = QDialog::Accepted; // OK or Enter
inline constexpr int Rejected = QDialog::Rejected; // Cancel, Esc or the close box

// One showing of the range dialog: the text the user leaves in each edit (unset: as shown)
// and how the dialog is closed.
struct RangeDialogPass {
    std::optional<QString> max, min;
    int result;
};

// What a showing of the range dialog started with: its caption and the text of its edits.
struct RangeDialogSeen {
    QString caption, max, min;
};

// Queues one dialog script per pass; each records what the dialog showed into `seen`.
void ScriptRangeDialog(platform::ScriptedModal& modal, const std::vector<RangeDialogPass>& passes,
                       std::vector<RangeDialogSeen>& seen);
