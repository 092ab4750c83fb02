// The table of texts: one row per name, in order, each name and each context and English
// pair once; the questions' texts and the zoom search's own words agree with it; numbers
// are filled in as the front ends fill them.
#include "lab/question.h"
#include "lab/texts.h"
#include "solvehost.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using lab::Text;
using lab::TextName;

// The counter n stands for the name each row should have, so a missing, extra or misplaced row
// makes the comparisons after it fail, and the count after the loop catches a table that ends too
// early.
TEST(ShownTexts, OneRowPerNameWithItsKeyContextAndWords) {
    std::set<std::string> keys;
    std::set<std::pair<std::string, std::string>> texts;
    int n = 0;
    for (const lab::ShownText& row : lab::ShownTexts()) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.name, TextName(n++));
        // This compares addresses, not contents: TextOf has to return the table's own row, because
        // a copy with equal words would fail here.
        EXPECT_EQ(&lab::TextOf(row.name), &row);
        EXPECT_TRUE(keys.insert(row.key).second) << "a second row named " << row.key;
        // The context and the words form the key together, so the same English words may stand in
        // two rows as long as their contexts differ.
        EXPECT_TRUE(texts.insert({row.context, row.source}).second) << "the same words twice";
        EXPECT_STRNE(row.context, "");
        EXPECT_STRNE(row.source, "");
        EXPECT_STREQ(lab::English(row.name), row.source);
    }
    // Names count from 0, so the value of the last one plus 1 is the number of rows. A name added
    // after LinkLensesUnusable makes this fail until the line names the new last one.
    EXPECT_EQ(n, int(TextName::LinkLensesUnusable) + 1);
}

TEST(ShownTexts, NamesContextsAndWordsOfKnownRows) {
    // These rows are written out by hand, so a slip in the table's words or context shows up here.
    // The %1 markers and the & before a letter belong to the source text and must match exactly.
    const struct {
        TextName name;
        const char* key;
        const char* context;
        const char* source;
    } cases[] = {
        {TextName::LensMissing, "LensMissing", "Experiment",
         "Cannot do these experiments with a lens missing!!"},
        {TextName::StatusNotReal, "StatusNotReal", "BenchController", "Final image not real."},
        {TextName::StatusInverted, "StatusInverted", "BenchController",
         "Inverted image at %1 mm with magnification %2"},
        {TextName::MagnificationGraphTitle, "MagnificationGraphTitle", "Experiment",
         "Image Mag. (M) vs. Position of lens 2 (P2)"},
        {TextName::Lens2Axis, "Lens2Axis", "Experiment", "P2"},
        {TextName::RequiredImagePosition, "RequiredImagePosition", "BenchView",
         "Required image position = "},
        {TextName::LensInSystemCaption, "LensInSystemCaption", "LensPanel", "Lens %1 in ?"},
        {TextName::StartButton, "StartButton", "StartPanel", "&Start"},
        {TextName::ZoomHeading, "ZoomHeading", "IntroductionPage", "Zoom lens"},
        {TextName::ZoomPage, "ZoomPage", "MainWindow", "&Zoom lens"},
        {TextName::ProgramDescription, "ProgramDescription", "main",
         "Ray tracing and zoom lens simulation"},
        {TextName::ExperimentTools, "ExperimentTools", "MainWindow", "Experiment"},
        {TextName::PageTabs, "PageTabs", "MainWindow", "Pages"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const lab::ShownText& row = lab::TextOf(c.name);
        EXPECT_STREQ(row.key, c.key);
        EXPECT_STREQ(row.context, c.context);
        EXPECT_STREQ(row.source, c.source);
    }
}

// Each question's text has its row, and the search's warnings read as the search's own.
TEST(ShownTexts, QuestionsTakeTheirWordsFromTheTable) {
    // Two rows take their English from constants declared outside the table, SolveFailedText and
    // ReallyChangeText, so changing one side without the other fails. The other rows spell their
    // words out.
    const struct {
        Text text;
        TextName name;
        const char* english;
    } cases[] = {
        {Text::LensMissing, TextName::LensMissing,
         "Cannot do these experiments with a lens missing!!"},
        {Text::NotReal, TextName::NotReal,
         "Cannot do these experiments while the final image is not real!!"},
        {Text::NoRoom, TextName::NoRoom,
         "Cannot do these experiments without room for lens 2 to move in 25 mm steps!!"},
        {Text::SearchFailed, TextName::SearchFailed, SolveFailedText},
        {Text::ReallyChange, TextName::ReallyChange, ReallyChangeText},
        {Text::RangeInvalid, TextName::RangeInvalid, "Invalid numbers entered!"},
        {Text::RangeNotAbove, TextName::RangeNotAbove,
         "The maximum must be greater than the minimum!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(lab::TextOf(c.name).key);
        // The two checks cover two steps: first the question's text leads to the right name, then
        // the words reached from the question are the expected ones.
        EXPECT_EQ(lab::NameOf(c.text), c.name);
        EXPECT_STREQ(lab::EnglishText(c.text), c.english);
    }
}

TEST(Fill, ReplacesNumberedMarkersInOrder) {
    // A number picks its argument, so %2 may come before %1, and %1%1 uses one argument twice. A
    // marker whose argument was not given stays in the text, as does a percent sign with no number
    // after it.
    const struct {
        const char* text;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    } cases[] = {
        {"Upright image at %1 mm with magnification %2",
         {"1575.0", "1.125"},
         "Upright image at 1575.0 mm with magnification 1.125"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"Lens %1 in ?", {"3"}, "Lens 3 in ?"},
        {"%1%1", {"ab"}, "abab"},
        {"no markers", {"x"}, "no markers"},
        {"%2 without its argument", {"x"}, "%2 without its argument"},
        {"100 % and %", {}, "100 % and %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lab::Fill(c.text, c.arguments), c.filled);
    }
}

} // namespace

TEST(JsonString, EscapesWhatJsonCannotHoldAsItIs) {
    struct Case {
        std::string_view text;
        std::string_view json;
    };
    const Case cases[] = {
        {"Drag the lenses", "\"Drag the lenses\""},
        {"a \"quoted\" \\ word", "\"a \\\"quoted\\\" \\\\ word\""},
        {"two\nlines\r\tand a tab", "\"two\\nlines\\r\\tand a tab\""},
        {std::string_view("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"Abbildungsmaßstab 1,125 „Start“", "\"Abbildungsmaßstab 1,125 „Start“\""},
        {"", "\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lab::JsonString(c.text), c.json) << c.text;
}
