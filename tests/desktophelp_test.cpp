// What the desktop keeps of a help document written for both front ends.
#include "platform/desktophelp.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The desktop keeps what tests/shared/help_fronts.tsv says it keeps of a document written for
// both front ends (the page's build is held to the same table).
TEST(DesktopHelp, KeepsTheDesktopsPartsOfTheHelp) {
    std::ifstream in(ZOOMLENS_SHARED_DIR "/help_fronts.tsv");
    ASSERT_TRUE(in);
    const auto unescape = [](const QString& s) {
        QString out;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
                ++i;
                out += s[i] == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : s[i];
            } else {
                out += s[i];
            }
        }
        return out;
    };
    int cases = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const QStringList fields = QString::fromStdString(line).split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 4) << line;
        EXPECT_EQ(platform::DesktopHelp(unescape(fields[1])), unescape(fields[2]))
            << fields[0].toStdString();
        ++cases;
    }
    EXPECT_GE(cases, 5);
}

} // namespace
