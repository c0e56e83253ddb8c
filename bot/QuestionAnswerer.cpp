#include "bot/QuestionAnswerer.h"

namespace bot {

QuestionAnswerer::Act QuestionAnswerer::Next(int answers, bool tryAgainAsked) const {
    if (tryAgainAsked) return Act::TryAgain;
    if (answers <= 0) return Act::Wait;
    if (next_ >= answers) return Act::OutOfAnswers;
    return chosen_ ? Act::Confirm : Act::Choose;
}

void QuestionAnswerer::Did(Act act) {
    switch (act) {
        case Act::Choose: chosen_ = true; break;
        case Act::Confirm: chosen_ = false; break;
        // The confirmed answer was wrong: the next one in the row comes.
        case Act::TryAgain: ++next_; break;
        case Act::Wait:
        case Act::OutOfAnswers: break;
    }
}

}  // namespace bot
