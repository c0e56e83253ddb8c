#pragma once
// Base of every world object the robot works with: a collectable rock, a sample to analyse, a
// robot character, a station, the drone pad. Stations register themselves in the game
// manager's station registry under their StationType.
//
// When the robot (a collider tagged "Player") walks into the object's trigger volume the object
// offers itself: its bubble shows, its outlined model lights up and the HUD's single interact
// button shows the icon of actionType; pressing the button runs OnBubbleClicked. A Quest object
// works through the offered mission with the avatar's progress bar (DoAction) and hands it to
// the mission manager; InteractionDone marks the object used up.
//
// Lifecycle: available -> offered (bubble and button while the robot is inside) -> busy (the
// progress routine) -> finished. Subclasses specialise the press and may bring an object back.
//
// At its first frame the object offers the first of its missions that the player has not done
// (the first of the list when all are done), then AfterStart() runs. While enabled it hears
// every completed mission through AQuestGotCompleted.
#include <string>
#include <vector>

#include "dialogue/Dialogue.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "gameplay/HighlightMaterial.h"
#include "gameplay/InteractionType.h"
#include "missions/QuestSO.h"
#include "ui/hud/ActionType.h"

namespace Managers {
class QuestsManager;
}
namespace engine {
class Collider;
}

namespace Gameplay {

class PlayerManager;

class Interactive : public engine::Behaviour {
public:
    // The fresnel power property of the objects' outline shader and of the robot characters'.
    static constexpr const char* kFresnelProperty = "Vector1_c28f28dd176145e69dd8b08ee74c5867";
    static constexpr const char* kRobotFresnelProperty = "Vector1_82b9692f8bb54a0e826fd44a062308dd";
    static constexpr float kLitFresnel = 1;
    static constexpr float kPlainFresnel = 4;
    // Seconds of work on a mission by its type (DoAction); any other type takes kOtherWorkSeconds.
    static constexpr float kBuildWorkSeconds = 5;
    static constexpr float kFixWorkSeconds = 3;
    static constexpr float kQuestionWorkSeconds = 0;
    static constexpr float kOtherWorkSeconds = 1;

    ~Interactive() override = default;

    InteractionType interactionType = InteractionType::None;
    // The icon of the interact button while this object is offered.
    Managers::ActionType actionType = Managers::ActionType::Collect;
    // The world-space marker above the object.
    engine::Ref<engine::Image> bubbleImage;
    // The outlined model (optional); its highlight materials light up while offered.
    engine::Ref<engine::GameObject> outliner;
    // What the object says when the robot works with it (a station's offer, a character's lines).
    Dialogues::Dialogue mainDialogue;
    // The missions this object offers, in order.
    std::vector<engine::AssetRef<Missions::QuestSO>> quests;
    MARVOLT_FIELDS(Interactive, interactionType, actionType, bubbleImage, outliner, mainDialogue, quests)

    // The mission offered now, or null.
    const Missions::QuestSO* quest = nullptr;
    // Used up: no bubble, no button.
    bool finished = false;
    // Taken at the first frame.
    engine::Ref<Managers::QuestsManager> questsManager;
    engine::Ref<PlayerManager> myPlayer;
    // The highlight material on the outliner's object, if any.
    engine::Ref<HighlightMaterial> meshRenderer;

    const Dialogues::Dialogue& MainDialoge() const { return mainDialogue; }
    const Missions::QuestSO* Quest() const { return quest; }
    const std::vector<engine::AssetRef<Missions::QuestSO>>& QuestList() const { return quests; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Hook after the first-frame set-up; empty here.
    virtual void AfterStart() {}
    // Offers another mission; empty here (stations and robots take it).
    virtual void SetNewQuest(const Missions::QuestSO* newQuest) {}
    // The interact button's action: here, only the offer goes away.
    virtual void OnBubbleClicked();
    // Shows or hides the bubble, the interact button and the highlight. Nothing happens on a
    // finished object or while the joystick drives a building being placed. The robot's
    // re-check of what it still touches calls it too.
    virtual void EnableBubble(bool show);
    // Works on the offered mission with the avatar's progress bar (the work time of its type,
    // hammering for builds and repairs), then hands it to the mission manager, whose completion
    // ends in InteractionDone. Only Quest objects with a mission do this.
    virtual void DoAction();
    // The object is used up: its canvas hides, the offer goes, the dialogue box closes.
    virtual void InteractionDone();
    // A rover's hint: the re-check never offers it again.
    virtual bool IsRoverHint() const { return false; }

    // Closes the dialogue box; an object not yet used up is offered again.
    void Close();
    // The work time of a mission of the type.
    static float WorkSeconds(Missions::QuestType type);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Hook for every completed mission while enabled; empty here.
    virtual void AQuestGotCompleted(const Missions::QuestSO& completed) {}

    // The interact button: offered with this object's action and OnBubbleClicked, or hidden.
    void OfferInteractButton(bool show);
    // Sets the highlight property on a material, or logs that the shader lacks it.
    static void SetHighlight(HighlightMaterial* material, const char* property, bool lit);
    // The child with the name (searched by path) shown or hidden, if present.
    void SetChildActive(std::string_view path, bool active);
    bool IsDone(const Missions::QuestSO& mission) const;
    // "Canvas-Object" and "Gui-QuestIndicator" shown and the trigger volume enabled, or neither:
    // the quest markers of a sample or a character that can (or can no longer) be touched.
    void ShowMarkersAndVolume(bool show);
};

}  // namespace Gameplay
