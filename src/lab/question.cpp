#include "lab/question.h"

#include "optics/solve.h"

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
    case Text::RangeInvalid:
    case Text::RangeNotAbove:
        break;
    }
    return {text, Kind::Warning, Buttons::Ok};
}

const char* EnglishText(Text text) {
    switch (text) {
    case Text::LensMissing:
        return "Cannot do these experiments with a lens missing!!";
    case Text::NotReal:
        return "Cannot do these experiments while the final image is not real!!";
    case Text::NoRoom:
        return "Cannot do these experiments without room for lens 2 to move in 25 mm steps!!";
    case Text::SearchFailed:
        return optics::SolveFailedText;
    case Text::ReallyChange:
        return optics::ReallyChangeText;
    case Text::RangeInvalid:
        return "Invalid numbers entered!";
    case Text::RangeNotAbove:
        break;
    }
    return "The maximum must be greater than the minimum!";
}

Reply Allowed(Buttons buttons, Reply reply) {
    switch (buttons) {
    case Buttons::YesNo:
        return reply == Reply::Yes ? Reply::Yes : Reply::No;
    case Buttons::YesCancel:
        return reply == Reply::Yes ? Reply::Yes : Reply::Cancel;
    case Buttons::Ok:
        break;
    }
    return Reply::Ok;
}

} // namespace lab
