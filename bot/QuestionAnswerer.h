#pragma once
// How the bot answers a robot's question, as a child does: it does not know the answer, so it
// picks the pictures one after the other along the row (from the right, as Arabic reads),
// confirms, and after the robot says it was wrong and asks to try again, says yes and picks the
// next one. It learns the right answer only from the robot's reply.
//
//   QuestionAnswerer answerer;
//   switch (answerer.Next(answersShown, tryAgainAsked)) {
//       case QuestionAnswerer::Act::Choose: tap(answer button answerer.answer()); break;
//       ...
//   }
//   answerer.Did(act);   // once the tap went through
namespace bot {

class QuestionAnswerer {
public:
    enum class Act {
        Wait,          // nothing to do on this screen (the robot thinks, a line runs)
        Choose,        // tap the answer at answer()
        Confirm,       // tap the window's confirm
        TryAgain,      // say yes to trying again
        OutOfAnswers,  // every answer was tried and none was right
    };

    // The act for this look: `answers` is how many answers the open question window shows (0
    // while it is closed); `tryAgainAsked` whether the robot's line asks to try again.
    Act Next(int answers, bool tryAgainAsked) const;
    // The place in the row of the answer to choose.
    int answer() const { return next_; }
    // The act was carried out.
    void Did(Act act);

private:
    int next_ = 0;
    bool chosen_ = false;
};

}  // namespace bot
