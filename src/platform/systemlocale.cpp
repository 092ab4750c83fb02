/*
 * Reads the system locale's decimal point on each call, accepting only codes 33 to 126, which fit
 * a char unchanged.
 */
#include "platform/systemlocale.h"

#include <QLocale>

namespace platform {

char SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > 32 && point.at(0).unicode() < 127) {
        return static_cast<char>(point.at(0).unicode());
    }
    return '.';
}

} // namespace platform
