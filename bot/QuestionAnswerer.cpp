#include "bot/QuestionAnswerer.h"

namespace bot {

QuestionAnswerer::Act QuestionAnswerer::Next(int answers, bool tryAgainAsked) {
    if (tryAgainAsked) return Act::TryAgain;
    if (answers <= 0) return Act::Wait;
    answers_ = answers;
    if (wrong_ >= answers) return Act::OutOfAnswers;
    return chosen_ ? Act::Confirm : Act::Choose;
}

int QuestionAnswerer::answer() const {
    // A row shorter than the place that was right last time: along the row from its start.
    const int guess = guess_ < answers_ ? guess_ : 0;
    if (wrong_ == 0) return guess;
    const int along = wrong_ - 1;
    return along < guess ? along : along + 1;
}

void QuestionAnswerer::Did(Act act) {
    switch (act) {
        case Act::Choose: chosen_ = true; break;
        case Act::Confirm:
            chosen_ = false;
            confirmed_ = true;
            break;
        // The confirmed answer was wrong: the next one comes.
        case Act::TryAgain: ++wrong_; break;
        case Act::Wait:
        case Act::OutOfAnswers: break;
    }
}

void QuestionAnswerer::NewQuestion() {
    if (confirmed_) guess_ = answer();
    wrong_ = 0;
    chosen_ = false;
    confirmed_ = false;
}

}  // namespace bot
