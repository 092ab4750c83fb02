/*
 * Gives each text its kind and buttons, and narrows a reply to one that those buttons offer.
 */
#include "lab/question.h"

#include "lab/texts.h"

namespace lab {

Question QuestionOf(Text text) {
    switch (text) {
    case Text::LensMissing:
    case Text::NotReal:
    case Text::NoRoom:
        return {text, Kind::Error, Buttons::Ok};
    case Text::SearchFailed:
        return {text, Kind::Warning, Buttons::YesNo};
    case Text::ReallyChange:
        return {text, Kind::Warning, Buttons::YesCancel};
    // These two share the final return, a warning with Ok alone, which also serves a value outside
    // the enumeration.
    case Text::RangeInvalid:
    case Text::RangeNotAbove:
        break;
    }
    return {text, Kind::Warning, Buttons::Ok};
}

const char* EnglishText(Text text) {
    return English(NameOf(text));
}

Reply Allowed(Buttons buttons, Reply reply) {
    switch (buttons) {
    case Buttons::YesNo:
        // Anything but Yes declines: Cancel or Ok becomes No here.
        return reply == Reply::Yes ? Reply::Yes : Reply::No;
    case Buttons::YesCancel:
        return reply == Reply::Yes ? Reply::Yes : Reply::Cancel;
    case Buttons::Ok:
        break;
    }
    return Reply::Ok;
}

} // namespace lab
