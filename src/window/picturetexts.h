// The texts the pictures show, in the user's language: the bench view's, whose translations
// keep the context "BenchView".
#pragma once

#include "pictures/benchview.h"

pictures::BenchView::Texts BenchTexts();
