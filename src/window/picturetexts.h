// The texts the bench picture shows, in the user's language (their rows in lab/texts.h).
#pragma once

#include "pictures/benchview.h"

pictures::BenchView::Texts BenchTexts();
