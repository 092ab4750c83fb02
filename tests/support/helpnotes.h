// What the help's notes and extension work quote, worked out like the rest of the help's keys
// (support/helpexpected): a lens near an image rather than on it, lens 2 stepped past its
// focal point, the pair of Try this 2 as one lens, the product of magnifications that has no
// value there, and the displacement method.
#pragma once

#include "helpexpected.h"

namespace helpnotes {

// The keys of the notes and extension work, added to `e`.
void NoteKeys(Expected& e);

} // namespace helpnotes
