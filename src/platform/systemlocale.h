// The user's locale settings that the program's number texts follow.
#pragma once

namespace platform {

// The decimal separator of the user's locale; a full stop when the locale's separator is
// not a single ASCII character.
char SystemDecimalSeparator();

} // namespace platform
