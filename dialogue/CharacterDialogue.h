#pragma once
// A character of the colony who has something to say: a speech bubble shows while the robot
// stands near it (an object tagged "Player" in its trigger volume). The bubble's button, the
// trigger and the dialogue's closing calls are bound in the scene data: a tap hides the bubble
// and plays mainDialogue in the HUD's dialogue box; ConversationDone brings the bubble back.
#include <string>

#include "dialogue/Dialogue.h"
#include "dialogue/DialogueSO.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Dialogues {

class CharacterDialogue : public engine::Behaviour {
public:
    static constexpr std::string_view kPlayerTag = "Player";

    engine::Ref<engine::Image> bubbleImage;
    Dialogue mainDialogue;
    MARVOLT_FIELDS(CharacterDialogue, bubbleImage, mainDialogue)

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Both the bubble's image and its button.
    void EnableBubble(bool b);
    void OnBubbleClicked();
    void ConversationDone();
    // Plays mainDialogue in the HUD's dialogue box.
    void PlayMainDialogue();
    // The branch's dialogue spoken by this character (its name and portrait). Assets are
    // read-only, so the branch comes back as a copy to play.
    Dialogue Branch(const DialogueSO& dialogue) const;
    // A diagnostic line; it changes no balance.
    void GiveMoney(int amount);

    const Dialogue& MainDialoge() const { return mainDialogue; }
    engine::Button* bubbleButton() const { return bubbleButton_.Get(); }

private:
    engine::Ref<engine::Button> bubbleButton_;
};

}  // namespace Dialogues
