#pragma once
// The question window of a robot character: the question's title, a row of picture answers and
// the large picture of the chosen one. Confirming hides the window, lets the robot "think" for
// two seconds (the avatar's progress bar) and checks the answer:
//   right  -> the correct-answer dialogue, after which the robot carries out its mission;
//             logged "CorrectAnswer";
//   wrong  -> the wrong-answer dialogue, whose first line asks whether to try again: yes opens
//             the window again ("TryAgain"), no gives up ("DontTryAgain"), which also records
//             the mission as done; logged "WrongAnswer".
// Each log carries the question record. While the window is open the robot is busy and faces
// the asker.
#include <string>

#include "dialogue/QuestionSO.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/Interactive_Robot.h"
#include "ui/Window.h"

namespace Dialogues {

class QuestionWindow : public UI::Window {
public:
    // Seconds the robot thinks about a confirmed answer.
    static constexpr float kThinkingSeconds = 2;
    // Pixels between two answer buttons.
    static constexpr float kAnswerGap = 40;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> displayImage;
    engine::Ref<engine::GameObject> answersListParent;
    // The answer button; its button's first child is the picture.
    std::string answerPrefab;
    MARVOLT_FIELDS_WITH_BASE(QuestionWindow, UI::Window, titleText, displayImage, answersListParent, answerPrefab)

    engine::Ref<Gameplay::Interactive_Robot> asker;
    int chosenAnswer = 0;

    void SetQuestion(Gameplay::Interactive_Robot& robot);
    void Show() override;
    void ChooseAnswer(int answerIndex);
    void Confirm();
    void CheckAnswer();
    void TryAgain(bool again);
    void Close();

private:
    // The asker's question, or null (logged).
    const QuestionSO* Question() const;
    void MakeAnswerButtons(const QuestionSO& question);
};

}  // namespace Dialogues
