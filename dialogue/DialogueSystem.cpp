/*
 * Runs the dialogue box as a small set of routines over shared handles. SetDialogue and
 * SetInteractionDialogue both enter through Play, which starts StartDialogue; that routine starts
 * the slide in and shows the first line a frame later. Taps go through NextConversation until the
 * index passes the last line, and BeginSlideOut then hands over to HideDialogueBox and
 * FinishSlideOut. A set handle in starting_, slideIn_ or slideOut_ means that step is still
 * pending, so each routine clears its own handle as it ends.
 */
#include "dialogue/DialogueSystem.h"

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Time.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "localization/LocalizationManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Dialogues::DialogueSystem)
MARVOLT_METHODS(Dialogues::DialogueSystem, OnDialogeBoxClicked, AnswerYes, AnswerNo, CloseDialogueBox)

namespace Dialogues {
void DialogueSystem::Awake() {
    SetBoxHeight(kHiddenY);
    if (answers) answers->SetActive(false);
}

// The two curves mirror each other over a 0 to 1 time range, so showTimeInSeconds can change
// without rebuilding them.
void DialogueSystem::Start() {
    showCurve = engine::AnimationCurve::EaseInOut(0, kHiddenY, 1, kShownY);
    hideCurve = engine::AnimationCurve::EaseInOut(0, kShownY, 1, kHiddenY);
    transform().SetAsFirstSibling();
}

void DialogueSystem::SetBoxHeight(float y) {
    if (dialogRect) dialogRect->anchoredPosition.y = y;
}

void DialogueSystem::SetDialogue(Dialogue dialogue) { Play(std::move(dialogue), nullptr); }

void DialogueSystem::SetInteractionDialogue(Gameplay::Interactive& interactive) {
    Play(interactive.mainDialogue, &interactive);
}

// A slide out still running is finished first, which may run closing calls that start a dialogue.
// Example: B arrives while A slides out and A's afterHide starts C; C plays now and B goes into
// waiting_ until C has closed.
void DialogueSystem::Play(Dialogue dialogue, Gameplay::Interactive* interactive) {
    if (slideOut_ && StartedBy([this] { FinishSlideOut(); })) {
        waiting_.push_back({std::move(dialogue), interactive});
        return;
    }
    ++plays_;
    // A dialogue replaced before its first line appeared must not show that line later, so its
    // pending start is stopped.
    if (starting_) StopRoutine(starting_);
    starting_ = {};
    currentInteractive_ = interactive;
    currentDialogue = std::move(dialogue);
    dialogueIndex = 0;
    if (currentDialogue.conversations.empty()) {
        engine::Debug::LogWarningf("The dialogue \"{}\" has no lines: the dialogue box closes", currentDialogue.characterName);
        CloseEmptyDialogue();
        return;
    }
    starting_ = StartRoutine(StartDialogue(true));
}

// Compares the play counter before and after the call, so a dialogue started deep inside nested
// callbacks is noticed too.
bool DialogueSystem::StartedBy(const std::function<void()>& call) {
    const std::uint64_t before = plays_;
    call();
    return plays_ != before;
}

// An open box slides out as usual. A hidden one has nothing to slide, so the closing steps run at
// once, with the empty dialogue as the closing one so that its afterHide still runs.
void DialogueSystem::CloseEmptyDialogue() {
    if (isConversating_) {
        BeginSlideOut();
        return;
    }
    isQuestioned_ = false;
    if (answers) answers->SetActive(false);
    closingDialogue_ = currentDialogue;
    FinishSlideOut();
}

engine::Routine DialogueSystem::StartDialogue(bool withShow) {
    if (withShow) {
        SetPlayerFrozen(true);
        if (slideIn_) StopRoutine(slideIn_);
        slideIn_ = StartRoutine(ShowDialogueBox());
        Managers::AudioManager::PlayCue(Managers::SFXType::Popup);
    }
    // The old text is cleared and the new line waits one frame, so the box never starts its slide
    // with the previous dialogue's last line.
    if (convText) convText->text.clear();
    co_await engine::NextFrame();
    starting_ = {};  // this routine is ending: nothing to stop
    if (!currentDialogue.conversations.empty()) SetConversation(currentDialogue.conversations.front());
}

engine::Routine DialogueSystem::ShowDialogueBox() {
    transform().SetAsLastSibling();
    isConversating_ = true;
    ShowSideButtons(false);
    // The elapsed time is divided by the duration to give the curve its 0 to 1 input: with 2
    // seconds, 0.5 s elapsed evaluates at 0.25. A duration of zero skips the loop, and so the
    // division.
    for (double elapsed = 0; elapsed < showTimeInSeconds;) {
        SetBoxHeight(showCurve.Evaluate(float(elapsed / showTimeInSeconds)));
        co_await engine::EndOfFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The last step in the loop lies short of 1, so the end height is set explicitly.
    SetBoxHeight(showCurve.Evaluate(1));
    slideIn_ = {};
}

// The line's text is a localization key. Only a yes/no line touches the events and the answer
// buttons; it copies its calls so that Answer does not depend on the line staying in place.
void DialogueSystem::SetConversation(const Conversation& conv) {
    if (avatarImage) avatarImage->sprite = conv.isCharacter ? currentDialogue.characterAvatar : myAvatar;
    if (convText)
        if (auto* texts = Managers::LocalizationManager::instance.Get())
            convText->text = texts->GetLocalizedTextValue(conv.sentance, "");
    CopyLayout(conv.isYNQuestion ? questionRect.Get() : sentanceRect.Get());
    if (conv.isYNQuestion) {
        yesEvent = conv.answerYes;
        noEvent = conv.answerNo;
        isQuestioned_ = true;
        if (answers) answers->SetActive(true);
    }
}

void DialogueSystem::CopyLayout(const engine::RectTransform* from) {
    if (!from || !textBoxRect) return;
    textBoxRect->anchoredPosition = from->anchoredPosition;
    textBoxRect->sizeDelta = from->sizeDelta;
}

void DialogueSystem::OnDialogeBoxClicked() {
    if (isConversating_ && !isQuestioned_) StartRoutine(NextConversation());
}

engine::Routine DialogueSystem::NextConversation() {
    ++dialogueIndex;
    if (dialogueIndex >= int(currentDialogue.conversations.size())) {
        BeginSlideOut();
        Managers::AudioManager::PlayCue(Managers::SFXType::Hide);
        co_return;
    }
    co_await engine::Wait(kAdvanceDelay);
    // A second tap during the wait may have gone past the last line and started the slide out.
    if (dialogueIndex >= int(currentDialogue.conversations.size())) co_return;
    Managers::AudioManager::PlayCue(Managers::SFXType::ClickBack);
    SetConversation(currentDialogue.conversations[size_t(dialogueIndex)]);
}

void DialogueSystem::Answer(bool yes) {
    // Copies: an answer may start another dialogue, which replaces the events.
    const engine::Callbacks chosen = yes ? yesEvent : noEvent;
    // The question is cleared before the calls run, so a call that raises a new question with
    // ShowAnswers is not undone afterwards. Answering does not advance the line by itself.
    isQuestioned_ = false;
    if (answers) answers->SetActive(false);
    chosen.Invoke();
}

void DialogueSystem::ShowAnswers(bool show) {
    isQuestioned_ = show;
    if (answers) answers->SetActive(show);
    CopyLayout(show ? questionRect.Get() : sentanceRect.Get());
}

void DialogueSystem::CloseDialogueBox() {
    if (isConversating_) BeginSlideOut();
}

void DialogueSystem::BeginSlideOut() {
    // A question left unanswered (the robot walked away) must not block the taps of the next
    // dialogue, which would leave the player frozen in it.
    isQuestioned_ = false;
    if (answers) answers->SetActive(false);
    yesEvent = {};
    noEvent = {};
    // Closed in its first frame: its first line (perhaps a question) must not show afterwards.
    if (starting_) StopRoutine(starting_);
    starting_ = {};
    // The slide in and the slide out move the same box: the later one wins.
    if (slideIn_) StopRoutine(slideIn_);
    slideIn_ = {};
    if (slideOut_) StopRoutine(slideOut_);
    // Remembers whose afterHide is due, apart from currentDialogue, which the next Play
    // overwrites.
    closingDialogue_ = currentDialogue;
    slideOut_ = StartRoutine(HideDialogueBox());
}

engine::Routine DialogueSystem::HideDialogueBox() {
    transform().SetAsFirstSibling();
    isConversating_ = false;
    for (double elapsed = 0; elapsed < showTimeInSeconds;) {
        SetBoxHeight(hideCurve.Evaluate(float(elapsed / showTimeInSeconds)));
        co_await engine::EndOfFrame();
        elapsed += engine::Time::deltaTime();
    }
    // Cleared first because FinishSlideOut stops whatever slideOut_ holds, which would be this
    // very routine.
    slideOut_ = {};  // this routine is ending: nothing to stop
    FinishSlideOut();
}

void DialogueSystem::FinishSlideOut() {
    if (slideOut_) StopRoutine(slideOut_);  // completed early: a new dialogue starts
    slideOut_ = {};
    // Not the curve's end: before Start the curves are not built yet.
    SetBoxHeight(kHiddenY);
    isConversating_ = false;
    SetPlayerFrozen(false);
    ShowSideButtons(true);
    // Moved to a local before the calls run: they may start and close another dialogue, which
    // writes closingDialogue_ again, and clearing the member keeps these calls from running twice.
    const Dialogue closed = std::move(closingDialogue_);
    closingDialogue_ = {};
    // A waiting dialogue gets its turn only if the closing calls started none; otherwise it stays
    // queued until that one closes.
    if (StartedBy([&closed] { closed.afterHide.Invoke(); }) || waiting_.empty()) return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    Play(std::move(next.dialogue), next.interactive.Get());
}

// Does nothing when the game manager, the player or its mover is absent.
void DialogueSystem::SetPlayerFrozen(bool frozen) {
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    Gameplay::PlayerManager* player = game ? game->GetCurrentPlayer() : nullptr;
    if (Gameplay::PlayerMover* mover = player ? player->PlayerMover() : nullptr) mover->freeze = frozen;
}

void DialogueSystem::ShowSideButtons(bool show) {
    if (auto* hud = Managers::CanvasManager::instance.Get()) hud->ShowHideSideButtons(show);
}

}  // namespace Dialogues
