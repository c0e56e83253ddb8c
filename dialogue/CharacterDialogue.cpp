/*
 * Shows and hides a character's speech bubble and hands its dialogue to the HUD's box. The trigger
 * callbacks, the bubble's click and the end of a conversation all switch the bubble through
 * EnableBubble, so image and button change together. Playing the dialogue is a separate call from
 * hiding the bubble.
 */
#include "dialogue/CharacterDialogue.h"

#include "dialogue/DialogueSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Dialogues::CharacterDialogue)
MARVOLT_METHODS(Dialogues::CharacterDialogue, OnBubbleClicked, ConversationDone, PlayMainDialogue)

namespace Dialogues {

void CharacterDialogue::Awake() {
    // The button is looked up on the image's own object; without an image it stays null and
    // EnableBubble skips it.
    if (bubbleImage) bubbleButton_ = bubbleImage->gameObject().GetComponent<engine::Button>();
}

void CharacterDialogue::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(kPlayerTag)) EnableBubble(true);
}

void CharacterDialogue::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(kPlayerTag)) EnableBubble(false);
}

void CharacterDialogue::EnableBubble(bool b) {
    if (bubbleImage) bubbleImage->SetEnabled(b);
    if (bubbleButton_) bubbleButton_->SetEnabled(b);
}

void CharacterDialogue::OnBubbleClicked() { EnableBubble(false); }

void CharacterDialogue::ConversationDone() { EnableBubble(true); }

void CharacterDialogue::PlayMainDialogue() {
    Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get();
    DialogueSystem* box = hud ? hud->GetDialogueSystem() : nullptr;
    if (!box) {
        engine::Debug::LogWarningf("'{}' has no dialogue box to speak in", gameObject().name);
        return;
    }
    box->SetDialogue(mainDialogue);
}

Dialogue CharacterDialogue::Branch(const DialogueSO& dialogue) const {
    // Copies the whole dialogue first, then overrides only the speaker, so the lines remain the
    // branch's own.
    Dialogue branch = dialogue.dialogue;
    branch.characterName = mainDialogue.characterName;
    branch.characterAvatar = mainDialogue.characterAvatar;
    return branch;
}

void CharacterDialogue::GiveMoney(int amount) { engine::Debug::Logf("Giving the player {} coins", amount); }

}  // namespace Dialogues
