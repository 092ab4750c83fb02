// Prints where the help lookup finds the help document when this program stands in an
// installed tree's bin/ folder; install_test.cmake puts it there and reads the answer.
#include "platform/helpviewer.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString path = platform::FindHelpFile(QStringLiteral("quolt.hlp"));
    std::printf("%s\n", qPrintable(path));
    return path.isEmpty() ? 1 : 0;
}
