// What the activity asks the user: the question's text (by its id; each front end shows it in
// the user's language), its kind and the answers it allows. While a question is pending the
// activity does nothing else; it goes on when a front end answers.
#pragma once

namespace lab {

// The texts of the activity's questions and refusals; each has its row in the table of texts
// (lab::NameOf gives its name there).
enum class Text {
    LensMissing,  // Start refuses: a lens is out of the system
    NotReal,      // Start refuses: the final image is not real
    NoRoom,       // Start refuses: lens 2 has no room to move in 25 mm steps
    SearchFailed, // the zoom search found no place for lens 3; Yes keeps the lens system
    ReallyChange, // after No: Yes enters the zoom page afresh, Cancel keeps the system
    RangeInvalid, // a typed range that is not a pair of numbers
    RangeNotAbove // a typed maximum not above the minimum
};

enum class Kind { Error, Warning };
enum class Buttons { Ok, YesNo, YesCancel };
enum class Reply { Ok, Cancel, Yes, No };

struct Question {
    Text text;
    Kind kind;
    Buttons buttons;
    bool operator==(const Question&) const = default;
};

// The question that asks `text`, with its kind and buttons.
Question QuestionOf(Text text);
// The English words of a text, from the table of texts (lab/texts.h).
const char* EnglishText(Text text);
// What a question takes `reply` as: a reply it does not offer counts as closing the box
// (No, Cancel or Ok).
Reply Allowed(Buttons buttons, Reply reply);

} // namespace lab
