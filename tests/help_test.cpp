// Every number the help documents quote, recomputed with the optics model: the help and the
// teacher's key to the worksheet (help/key.hlp), in English and, in the same marked places,
// in German, French and Spanish. The students' worksheet quotes no answer, and every lens
// system the worksheet and the key hand out as a link opens as they write it out.
//
// The help marks what it quotes with a class naming the kind and a key: a status line
// (class="status st-..."), a value in the text (class="value v-..."), the settings of a run
// (class="settings set-..."), the rows a run records (class="run tbl-...") and a range the
// student types into the range dialog (class="input in-...-max" and "-min"). Each key is
// computed as the program shows it (support/helpexpected) and compared; a key the help quotes
// that is not computed fails, and so does a computed key that the help no longer quotes.
#include "helpdocument.h"
#include "helpexpected.h"
#include "lab/setuplink.h"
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

// ---- The help documents ----

const std::vector<std::string> Languages = {"en", "de", "fr", "es"};

// A help document (quolt.hlp, key.hlp, worksheet.hlp) in a language; empty when missing.
std::string Document(const std::string& language, const std::string& name) {
    const std::string folder = language == "en" ? "" : language + "/";
    std::ifstream in(std::string(ZOOMLENS_HELP_DIR) + "/" + folder + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string& Help() {
    static const std::string help = Document("en", "quolt.hlp");
    return help;
}

const std::string& Key() {
    static const std::string key = Document("en", "key.hlp");
    return key;
}

// The English documents that quote the program's numbers.
const std::vector<const std::string*>& Quoting() {
    static const std::vector<const std::string*> documents = {&Help(), &Key()};
    return documents;
}

TEST(help, EveryQuotedKeyIsComputedAndEveryComputedKeyIsQuoted) {
    ASSERT_FALSE(Help().empty()) << "cannot read " << ZOOMLENS_HELP_FILE;
    ASSERT_FALSE(Key().empty()) << "cannot read the teacher's key";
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
    for (const std::string* document : Quoting())
        for (const Marked& m : MarkedElements(*document))
            if (!m.key.empty())
                quoted.insert(m.key);
    for (const std::string& key : quoted)
        EXPECT_TRUE(computed.count(key)) << key << " is quoted but not computed";
    for (const std::string& key : computed)
        EXPECT_TRUE(quoted.count(key)) << key << " is computed but no longer quoted";
}

TEST(help, StatusLinesAndValuesAreWhatTheProgramShows) {
    const Expected& e = HelpKeys();
    for (const std::string* document : Quoting())
    for (const Marked& m : MarkedElements(*document)) {
        const auto it = e.text.find(m.key);
        if ((m.kind == "status" || m.kind == "value") && it != e.text.end()) {
            EXPECT_EQ(PlainText(m.html), it->second) << m.kind << " " << m.key;
        }
    }
}

TEST(help, SettingsAndRunTablesAreWhatTheProgramRecords) {
    const Expected& e = HelpKeys();
    for (const std::string* document : Quoting())
    for (const Marked& m : MarkedElements(*document)) {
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
    for (const std::string* document : Quoting()) {
    std::string rest = *document;
    const auto marked = MarkedElements(*document);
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
}

// The numbers in a text, decimal commas read as points (771,4 is the English 771.4).
std::vector<std::string> Numbers(const std::string& text) {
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
}

} // namespace

// The German, French and Spanish help and key quote the same numbers in the same marked
// places as the English ones, which the tests above check against the program, written with
// the decimal comma those languages use (771,4 is the English 771.4).
TEST(help, TranslationsQuoteTheSameNumbers) {
    for (const char* name : {"quolt.hlp", "key.hlp"}) {
        const std::vector<Marked> english = MarkedElements(Document("en", name));
        ASSERT_FALSE(english.empty()) << name;
        for (const char* language : {"de", "fr", "es"}) {
            SCOPED_TRACE(std::string(language) + "/" + name);
            const std::string translated = Document(language, name);
            ASSERT_FALSE(translated.empty());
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
                EXPECT_EQ(Numbers(PlainText(marked[i].html)), Numbers(PlainText(english[i].html)))
                    << english[i].key;
            }
        }
    }
}

// The students' worksheet holds no answer: it quotes no value, status line, run or range,
// and in English no status line the program shows for any of the help's lens systems.
TEST(help, TheWorksheetQuotesNoAnswers) {
    for (const std::string& language : Languages) {
        SCOPED_TRACE(language);
        const std::string sheet = Document(language, "worksheet.hlp");
        ASSERT_FALSE(sheet.empty());
        for (const Marked& m : MarkedElements(sheet))
            for (const char* answer : {"value", "status", "run", "settings", "input"})
                EXPECT_NE(m.kind, answer) << m.key << " in the worksheet";
        if (language != "en")
            continue;
        const std::string plain = PlainText(sheet);
        for (const auto& [key, text] : HelpKeys().text)
            if (key.rfind("st-", 0) == 0) {
                EXPECT_EQ(plain.find(text), std::string::npos) << key << ": " << text;
            }
    }
}

// Every lens system the worksheet and the key hand out (class="setup") is a link to the page
// in the document's language that the program reads without a problem and can set, written
// as the program writes it, and its focal lengths and positions are written out beside it.
TEST(help, TheWorksheetsLinksOpenTheLensSystemsTheyWriteOut) {
    for (const std::string& language : Languages) {
        for (const char* name : {"worksheet.hlp", "key.hlp"}) {
            SCOPED_TRACE(language + "/" + name);
            const std::string document = Document(language, name);
            int setups = 0;
            std::size_t links = 0;
            for (std::size_t at = document.find("href=\"index.html"); at != std::string::npos;
                 at = document.find("href=\"index.html", at + 1))
                ++links;
            for (const Marked& m : MarkedElements(document)) {
                if (m.kind != "setup")
                    continue;
                ++setups;
                const std::size_t open = m.html.find("href=\"") + 6;
                ASSERT_NE(open, std::string::npos + 6) << m.html;
                std::string href = m.html.substr(open, m.html.find('"', open) - open);
                for (std::size_t amp; (amp = href.find("&amp;")) != std::string::npos;)
                    href.replace(amp, 5, "&");
                const lab::LinkReading reading = lab::ReadLink(href);
                EXPECT_TRUE(reading.problems.empty()) << href;
                EXPECT_EQ(reading.setup.language, language) << href;
                EXPECT_EQ("index.html" + lab::WriteLink(reading.setup), href);
                lab::Activity activity;
                EXPECT_TRUE(lab::ApplySetup(activity, reading.setup)) << href;
                // The values written out: the setup without its link, holding f1 p1 f2 p2 f3 p3
                // in that order among its numbers.
                std::string written = m.html;
                const std::size_t link = written.find("<span class=\"link\"");
                ASSERT_NE(link, std::string::npos) << m.html;
                written.erase(link, written.find("</span>", link) + 7 - link);
                const std::vector<std::string> numbers = Numbers(PlainText(written));
                std::size_t next = 0;
                for (int n = 0; n < 3; ++n)
                    for (const int32_t value : {reading.setup.lenses[n].focal, reading.setup.lenses[n].position}) {
                        while (next < numbers.size() && numbers[next] != std::to_string(value))
                            ++next;
                        EXPECT_LT(next, numbers.size()) << value << " is not written out in " << PlainText(written);
                        ++next;
                    }
            }
            EXPECT_GE(setups, 4);
            EXPECT_EQ(links, std::size_t(setups)) << "a link to the page outside a setup";
        }
    }
}
