// Every number the help document quotes, recomputed with the optics model.
//
// The help marks what it quotes with a class naming the kind and a key: a status line
// (class="status st-..."), a value in the text (class="value v-..."), the settings of a run
// (class="settings set-..."), the rows a run records (class="run tbl-...") and a range the
// student types into the range dialog (class="input in-...-max" and "-min"). Each key is
// computed as the program shows it (support/helpexpected) and compared; a key the help quotes
// that is not computed fails, and so does a computed key that the help no longer quotes.
#include "helpdocument.h"
#include "helpexpected.h"
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---- The help document ----

const std::string& Help() {
    static const std::string help = [] {
        std::ifstream in(ZOOMLENS_HELP_FILE, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }();
    return help;
}

TEST(help, EveryQuotedKeyIsComputedAndEveryComputedKeyIsQuoted) {
    ASSERT_FALSE(Help().empty()) << "cannot read " << ZOOMLENS_HELP_FILE;
    const Expected& e = HelpKeys();
    std::set<std::string> computed, quoted;
    for (const auto& [key, text] : e.text)
        computed.insert(key);
    for (const auto& [key, run] : e.runs)
        computed.insert(key);
    for (const auto& [key, lenses] : e.settings)
        computed.insert(key);
    for (const auto& [key, range] : e.ranges)
        computed.insert({key + "-max", key + "-min"});
    for (const Marked& m : MarkedElements(Help()))
        if (!m.key.empty())
            quoted.insert(m.key);
    for (const std::string& key : quoted)
        EXPECT_TRUE(computed.count(key)) << key << " is quoted but not computed";
    for (const std::string& key : computed)
        EXPECT_TRUE(quoted.count(key)) << key << " is computed but no longer quoted";
}

TEST(help, StatusLinesAndValuesAreWhatTheProgramShows) {
    const Expected& e = HelpKeys();
    for (const Marked& m : MarkedElements(Help())) {
        const auto it = e.text.find(m.key);
        if ((m.kind == "status" || m.kind == "value") && it != e.text.end()) {
            EXPECT_EQ(PlainText(m.html), it->second) << m.kind << " " << m.key;
        }
    }
}

TEST(help, SettingsAndRunTablesAreWhatTheProgramRecords) {
    const Expected& e = HelpKeys();
    for (const Marked& m : MarkedElements(Help())) {
        if (m.kind == "settings" && e.settings.count(m.key)) {
            const Lenses& lenses = e.settings.at(m.key);
            std::vector<std::vector<std::string>> rows;
            for (int n = 0; n < 3; ++n)
                rows.push_back({std::to_string(n + 1), std::to_string(lenses.focal[n]),
                                std::to_string(lenses.position[n])});
            EXPECT_EQ(TableRows(m.html), rows) << m.key;
        }
        if (m.kind != "run" || !e.runs.count(m.key))
            continue;
        const RecordedRun& run = e.runs.at(m.key);
        const auto rows = TableRows(m.html);
        EXPECT_GE(rows.size(), 5u) << m.key;
        for (const auto& cells : rows) {
            const auto point = run.points.find(std::stoi(cells.at(0)));
            ASSERT_TRUE(point != run.points.end()) << m.key << ": nothing recorded at P2 = " << cells[0];
            EXPECT_EQ(cells, point->second.Columns(run.zoom)) << m.key;
        }
    }
}

TEST(help, SuggestedRangesHoldEveryRecordedPoint) {
    std::map<std::string, double> typed;
    for (const Marked& m : MarkedElements(Help())) {
        if (m.kind != "input" || m.key.empty())
            continue;
        const std::string text = PlainText(m.html);
        EXPECT_LE(text.size(), 4u) << m.key << ": the range dialog takes four characters";
        typed[m.key] = numbers::ReadNumber(text, '.').value_or(NAN);
    }
    for (const auto& [key, range] : HelpKeys().ranges) {
        EXPECT_LE(typed[key + "-min"], range.first) << key;
        EXPECT_GE(typed[key + "-max"], range.second) << key;
    }
}

TEST(help, NoDecimalNumberOutsideTheMarkedElements) {
    // Outside them only the search's tolerance, 0.5 %, may carry a decimal point.
    std::string rest = Help();
    const auto marked = MarkedElements(Help());
    for (auto m = marked.rbegin(); m != marked.rend(); ++m)
        rest.erase(m->begin, m->end - m->begin);
    const std::string text = PlainText(rest);
    auto digit = [&](std::size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '.' || i == 0 || !digit(i - 1) || !digit(i + 1))
            continue;
        std::size_t begin = i, end = i + 1;
        while (begin > 0 && digit(begin - 1))
            --begin;
        while (digit(end))
            ++end;
        const std::size_t context = begin < 60 ? 0 : begin - 60;
        EXPECT_EQ(text.substr(begin, end - begin), "0.5") << "an unchecked number in: "
                                                          << text.substr(context, 120);
    }
}

} // namespace

// The German, French and Spanish help quote the same numbers in the same marked places as
// the English one, which the tests above check against the program, written with the decimal
// comma those languages use (771,4 is the English 771.4).
TEST(help, TranslationsQuoteTheSameNumbers) {
    const auto numbers = [](const std::string& text) {
        std::vector<std::string> found;
        std::string current;
        std::string read = text;
        for (std::size_t i = 1; i + 1 < read.size(); ++i)
            if (read[i] == ',' && std::isdigit(static_cast<unsigned char>(read[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(read[i + 1])))
                read[i] = '.';
        for (const char c : read + ' ') {
            if ((c >= '0' && c <= '9') || (c == '.' && !current.empty()) ||
                (c == '-' && current.empty())) {
                current += c;
            } else {
                while (!current.empty() && (current.back() == '.' || current.back() == '-'))
                    current.pop_back();
                if (!current.empty())
                    found.push_back(current);
                current.clear();
            }
        }
        return found;
    };
    const std::vector<Marked> english = MarkedElements(Help());
    ASSERT_FALSE(english.empty());
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        std::ifstream in(std::string(ZOOMLENS_HELP_DIR) + "/" + language + "/quolt.hlp",
                         std::ios::binary);
        ASSERT_TRUE(in) << "no help in " << language;
        const std::string translated((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
        const std::string plain = PlainText(translated);
        for (std::size_t i = 1; i + 1 < plain.size(); ++i) {
            const bool between = plain[i] == '.' && std::isdigit(static_cast<unsigned char>(plain[i - 1])) &&
                                 std::isdigit(static_cast<unsigned char>(plain[i + 1]));
            EXPECT_FALSE(between) << "a decimal point in: " << plain.substr(i < 40 ? 0 : i - 40, 80);
        }
        const std::vector<Marked> marked = MarkedElements(translated);
        ASSERT_EQ(marked.size(), english.size());
        for (size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(marked[i].kind + " " + marked[i].key, english[i].kind + " " + english[i].key);
            EXPECT_EQ(numbers(PlainText(marked[i].html)), numbers(PlainText(english[i].html)))
                << english[i].key;
        }
    }
}
