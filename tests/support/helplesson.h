// What the teacher's key quotes beyond the help (help/key.hlp), worked out like the rest of
// the help's keys (support/helpexpected): Task B's image positions and magnifications as the
// lens equation predicts them and as the status line shows them, and the spacing of lenses 2
// and 3 through the zoom of Task C.
#pragma once

#include "helpexpected.h"

namespace helplesson {

// The keys of the teacher's key, added to `e`.
void LessonKeys(Expected& e);

} // namespace helplesson
