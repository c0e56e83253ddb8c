#pragma once
// How the bot answers a robot's question, as a child does: it does not know the answer, so it
// first tries the place in the row where the right picture was the last time it was asked (at
// the very first question, the first picture, from the right as Arabic reads), confirms, and
// after the robot says it was wrong and asks to try again, says yes and goes along the row from
// its start, leaving out what it tried. It learns the right answer only from the robot's reply.
//
//   QuestionAnswerer answerer;
//   switch (answerer.Next(answersShown, tryAgainAsked)) {
//       case QuestionAnswerer::Act::Choose: tap(answer button answerer.answer()); break;
//       ...
//   }
//   answerer.Did(act);   // once the tap went through
//   answerer.NewQuestion();   // another robot, another question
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
    Act Next(int answers, bool tryAgainAsked);
    // The place in the row of the answer to choose.
    int answer() const;
    // The act was carried out.
    void Did(Act act);
    // The next question starts; what the last one taught (where its last answer was) is kept.
    void NewQuestion();

private:
    int guess_ = 0;    // the place tried first
    int wrong_ = 0;    // answers told wrong in this question
    int answers_ = 0;  // how many the window showed
    bool chosen_ = false;
    bool confirmed_ = false;
};

}  // namespace bot
