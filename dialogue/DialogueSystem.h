#pragma once
// The dialogue box of the HUD (its child "Dialogue"). It slides up from below the screen, shows
// one line at a time with the speaker's portrait, advances when the player taps it, stops on a
// yes/no line until an answer is given, and slides away after the last line; then the
// dialogue's afterHide calls run. While it is open the robot cannot move and the HUD's side
// buttons are hidden.
//
// States: hidden (isConversating false, nothing running), sliding in and open (isConversating
// true; lines may show while it slides), sliding out (isConversating false). Taps advance only
// while it is conversating and no question waits. A tap during the 0.1 s wait of an advance
// starts a second advance, so the line in between is skipped; past the last line the box only
// slides out once.
//
// The slides follow y(t) = a + (b - a)(3t^2 - 2t^3) between -150 (off screen) and 150 over
// showTimeInSeconds, one step per frame at the end of the frame.
//
// Closing the box (the last line passed, or CloseDialogueBox) drops a question still waiting
// for its answer, so that it cannot block the taps of the next dialogue.
//
// Starting a dialogue while the previous one is still sliding out first completes that slide
// (the player is released and that dialogue's afterHide runs), so that every dialogue's closing
// calls run once and after its own lines. When those closing calls start a dialogue of their
// own, that one plays first and the new one waits for it to close. A dialogue without lines is
// bad data: it is logged, and the box closes at once (sliding out if it was open) and releases
// the player.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "dialogue/Dialogue.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Callbacks.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/Interactive.h"

namespace Dialogues {

class DialogueSystem : public engine::Behaviour {
public:
    static constexpr float kHiddenY = -150;
    static constexpr float kShownY = 150;
    static constexpr float kAdvanceDelay = 0.1f;

    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Text> convText;
    // The player's robot's portrait.
    std::string myAvatar;
    float showTimeInSeconds = 1;
    engine::Ref<engine::RectTransform> dialogRect, textBoxRect, sentanceRect, questionRect;
    engine::Ref<engine::GameObject> answers;
    MARVOLT_FIELDS(DialogueSystem, avatarImage, convText, myAvatar, showTimeInSeconds, dialogRect, textBoxRect,
                   sentanceRect, questionRect, answers)

    engine::AnimationCurve showCurve, hideCurve;
    Dialogue currentDialogue;
    int dialogueIndex = 0;

    void Awake() override;
    void Start() override;

    // Plays a dialogue that belongs to no interactive object.
    void SetDialogue(Dialogue dialogue);
    // Plays the mainDialogue of an interactive object (a station, a character).
    void SetInteractionDialogue(Gameplay::Interactive& interactive);
    // Puts one line on the box.
    void SetConversation(const Conversation& conv);
    // Bound to the tap on the box.
    void OnDialogeBoxClicked();
    // Bound to the yes and no buttons.
    void Answer(bool yes);
    void AnswerYes() { Answer(true); }
    void AnswerNo() { Answer(false); }
    // Shows or hides the answers and switches the text layout.
    void ShowAnswers(bool show);
    // Slides the box away at once, without a sound, if it is conversating.
    void CloseDialogueBox();

    bool isConversating() const { return isConversating_; }
    bool isQuestioned() const { return isQuestioned_; }
    bool IsSlidingOut() const { return bool(slideOut_); }
    Gameplay::Interactive* currentInteractive() const { return currentInteractive_.Get(); }

private:
    void Play(Dialogue dialogue, Gameplay::Interactive* interactive);
    engine::Routine StartDialogue(bool withShow);
    engine::Routine NextConversation();
    engine::Routine ShowDialogueBox();
    engine::Routine HideDialogueBox();
    void BeginSlideOut();
    // What the end of a slide out does: the player is free again, the side buttons come back,
    // and the closing dialogue's afterHide runs.
    void FinishSlideOut();
    void CloseEmptyDialogue();
    // Whether `call` started a dialogue.
    bool StartedBy(const std::function<void()>& call);
    void SetBoxHeight(float y);
    void CopyLayout(const engine::RectTransform* from);
    void SetPlayerFrozen(bool frozen);
    void ShowSideButtons(bool show);
    engine::Transform* Box();

    struct Waiting {
        Dialogue dialogue;
        engine::Ref<Gameplay::Interactive> interactive;
    };

    engine::Ref<Gameplay::Interactive> currentInteractive_;
    std::deque<Waiting> waiting_;  // started while the closing calls of another started theirs
    std::uint64_t plays_ = 0;      // dialogues played so far: tells whether a call started one
    engine::Callbacks yesEvent, noEvent;
    Dialogue closingDialogue_;  // the dialogue whose box is sliding out
    engine::RoutineHandle starting_, slideIn_, slideOut_;
    bool isQuestioned_ = false;
    bool isConversating_ = false;
};

}  // namespace Dialogues
