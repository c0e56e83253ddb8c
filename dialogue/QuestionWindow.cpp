/*
 * Asks a robot character's question and acts on the answer. SetQuestion stores the asker, fills
 * the window and opens it; ChooseAnswer only records an index, and Confirm hides the window and
 * passes CheckAnswer to the player's progress wait. CheckAnswer hands a copied dialogue to the
 * dialogue box, with the next step attached as a callback, so the robot's action or TryAgain runs
 * later, after this window has closed. The asker therefore has to stay set after Close, since the
 * question is looked up through it each time.
 */
#include "dialogue/QuestionWindow.h"

#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameObjExt.h"
#include "dialogue/DialogueSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "localization/LocalizationManager.h"
#include "missions/QuestsManager.h"
#include "ui/RowLayout.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Dialogues::QuestionWindow)
MARVOLT_METHODS(Dialogues::QuestionWindow, Confirm, Close)

namespace Dialogues {
namespace {

using Managers::AudioManager;
using Managers::SFXType;

Gameplay::PlayerManager* Player() {
    return Managers::GameManager::instance ? Managers::GameManager::instance->GetCurrentPlayer() : nullptr;
}
Gameplay::PlayerMover* Mover() { return Player() ? Player()->PlayerMover() : nullptr; }
DialogueSystem* DialogueBox() {
    return Managers::CanvasManager::instance ? Managers::CanvasManager::instance->GetDialogueSystem() : nullptr;
}

}  // namespace

// Follows asker, quest and question afresh on each call. A result that is not null has at least
// one answer, which SetQuestion relies on when it takes the first picture.
const QuestionSO* QuestionWindow::Question() const {
    const Missions::QuestSO* mission = asker ? asker->quest : nullptr;
    const QuestionSO* question = mission ? mission->question.Get() : nullptr;
    if (!question || question->answers.empty())
        engine::Debug::LogErrorf("The question window has no question with answers for {}",
                                 mission ? mission->id : std::string("no mission"));
    return question && !question->answers.empty() ? question : nullptr;
}

void QuestionWindow::SetQuestion(Gameplay::Interactive_Robot& robot) {
    // Set before the lookup, which reads it. If no usable question is found, the window stays
    // closed and the player is not made busy.
    asker = &robot;
    const QuestionSO* question = Question();
    if (!question) return;
    if (titleText)
        titleText->text = Managers::LocalizationManager::instance
                              ? Managers::LocalizationManager::instance->GetLocalizedTextValue(question->questionTitle, "")
                              : std::string();
    MakeAnswerButtons(*question);
    // The first answer counts as chosen from the start, so confirming without a tap submits index
    // 0, the picture shown large.
    chosenAnswer = 0;
    if (displayImage) displayImage->sprite = question->answers.front().sprite;
    AudioManager::PlayCue(SFXType::Show);
    Show();
    if (Gameplay::PlayerMover* mover = Mover()) mover->PlayerBusy(true, robot.transform().position());
}

void QuestionWindow::MakeAnswerButtons(const QuestionSO& question) {
    if (!answersListParent) return;
    // The buttons of the previous question go first; otherwise reopening the window would add a
    // second row.
    Helpers::GameObjExt::RemoveAllChildren(*answersListParent);
    std::vector<engine::GameObject*> made;
    for (size_t i = 0; i < question.answers.size(); ++i) {
        engine::GameObject* answer = engine::Instantiate(answerPrefab, &answersListParent->transform());
        auto* button = answer ? answer->GetComponentInChildren<engine::Button>(true) : nullptr;
        if (!button) {
            engine::Debug::LogErrorf("The answer prefab \"{}\" has no button", answerPrefab);
            // Every answer uses the same prefab, so one failure ends the loop and is logged once.
            // Buttons already made are still laid out.
            break;
        }
        made.push_back(answer);
        if (button->transform().childCount() > 0)
            if (auto* picture = button->transform().GetChild(0)->gameObject().GetComponent<engine::Image>())
                picture->sprite = question.answers[i].sprite;
        engine::Ref<QuestionWindow> self = this;
        // Copied into the handler, so each button keeps its own index after the loop has moved on.
        const int index = int(i);
        button->onClick.AddListener([self, index] {
            if (self) self->ChooseAnswer(index);
        });
    }
    UI::RowLayout::RightToLeft(made, kAnswerGap);
}

void QuestionWindow::Show() {
    UI::Window::Show();
    AudioManager::PlayCue(SFXType::Popup);
}

void QuestionWindow::ChooseAnswer(int answerIndex) {
    AudioManager::PlayCue(SFXType::PopupChoice);
    const QuestionSO* question = Question();
    // With four answers, 0 to 3 are accepted; anything else leaves the earlier choice and picture
    // as they were.
    if (!question || answerIndex < 0 || size_t(answerIndex) >= question->answers.size()) return;
    chosenAnswer = answerIndex;
    if (displayImage) displayImage->sprite = question->answers[size_t(answerIndex)].sprite;
}

// Hides without calling Close, so the player stays busy while the robot thinks; CheckAnswer
// releases it. Without a player there is nobody to show the wait on, and the answer is checked at
// once.
void QuestionWindow::Confirm() {
    AudioManager::PlayCue(SFXType::Confirm);
    Hide();
    engine::Ref<QuestionWindow> self = this;
    auto check = [self] {
        if (self) self->CheckAnswer();
    };
    if (Gameplay::PlayerManager* player = Player())
        player->StartRoutine(player->ProgressWait(kThinkingSeconds, transform().position(), check));
    else
        check();
}

void QuestionWindow::CheckAnswer() {
    const QuestionSO* question = Question();
    if (!question) {
        Close();
        return;
    }
    engine::Ref<Gameplay::Interactive_Robot> robot = asker;
    engine::Ref<QuestionWindow> self = this;
    // With a correct index of 2, choosing the third picture is right and the untouched default of
    // 0 is wrong.
    const bool right = chosenAnswer == question->correctAnswerIndex;
    if (right) {
        AudioManager::PlayCue(SFXType::SearchComplete);
        // The asset stays as authored: the closing call goes on a copy.
        Dialogue correct = question->correctDialog;
        correct.afterHide.RemoveAllListeners();
        // The mission's action hangs on the closing of the dialogue, not on this check, so the
        // player reads the praise first.
        correct.afterHide.AddListener([robot] {
            if (robot) robot->DoAction();
        });
        if (DialogueSystem* box = DialogueBox()) box->SetDialogue(std::move(correct));
        if (robot) robot->ShowQuestIndicator(false);
    } else {
        AudioManager::PlayCue(SFXType::MissionCancel);
        Dialogue wrong = question->wrongDialog;
        // The yes and no calls go on the first line only, which must therefore be the question. A
        // dialogue without lines is passed on unbound, and the dialogue box logs and closes it.
        if (!wrong.conversations.empty()) {
            Conversation& ask = wrong.conversations.front();
            // Both kinds of registered calls are cleared from the copy, leaving TryAgain as the
            // one response to each button.
            ask.answerYes.RemoveAllListeners();
            ask.answerYes.ClearPersistent();
            ask.answerNo.RemoveAllListeners();
            ask.answerNo.ClearPersistent();
            ask.answerYes.AddListener([self] {
                if (self) self->TryAgain(true);
            });
            ask.answerNo.AddListener([self] {
                if (self) self->TryAgain(false);
            });
        }
        if (DialogueSystem* box = DialogueBox()) box->SetDialogue(std::move(wrong));
    }
    Api::API_Handler::LogActionObj(right ? "CorrectAnswer" : "WrongAnswer", *question);
    Close();
}

// The question is needed only for the logs: if it is gone, the window request or the recording of
// the mission still goes ahead.
void QuestionWindow::TryAgain(bool again) {
    const QuestionSO* question = Question();
    if (again) {
        if (asker) asker->ShowQuestion();
        if (question) Api::API_Handler::LogActionObj("TryAgain", *question);
        return;
    }
    if (question) Api::API_Handler::LogActionObj("DontTryAgain", *question);
    if (asker) asker->RecordDone();
}

// Also the way out without answering: nothing is checked or logged, and the player is released.
void QuestionWindow::Close() {
    Hide();
    if (Gameplay::PlayerMover* mover = Mover()) mover->PlayerBusy(false);
}

}  // namespace Dialogues
