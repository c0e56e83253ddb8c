/*
 * Turns the name of a cue into the clip that the authored data assigns to it. A switch picks the
 * field for the cue, and only that field's reference is then resolved, so the other clips are not
 * touched by a lookup. The result may be null, and the caller has to check it before playing.
 */
#include "audio/AudioCollection.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Managers::AudioCollection)

namespace Managers {

// A new cue needs three things to be heard: a field in the struct, the same name in the struct's
// field list, and a case here.
const engine::AudioClip* AudioCollection::GetClip(SFXType type) const {
    const Clip* clip = nullptr;
    // There is no default case, so a compiler that checks switches over enums can warn when a new
    // SFXType value is left out.
    switch (type) {
        case SFXType::ExitDoor: clip = &exitDoor; break;
        case SFXType::Confirm: clip = &confirm; break;
        case SFXType::Click: clip = &click; break;
        case SFXType::ClickBack: clip = &clickBack; break;
        case SFXType::Show: clip = &show; break;
        case SFXType::Hide: clip = &hide; break;
        case SFXType::MenuClick: clip = &menuClick; break;
        case SFXType::MenuClickHover: clip = &menuClickHover; break;
        case SFXType::MenuClickRemove: clip = &menuClickRemove; break;
        case SFXType::MenuClose: clip = &menuClose; break;
        case SFXType::SearchComplete: clip = &searchComplete; break;
        case SFXType::MissionCancel: clip = &missionCancel; break;
        case SFXType::Popup: clip = &popup; break;
        case SFXType::PopupChoice: clip = &popupChoice; break;
        case SFXType::Cancel: clip = &cancel; break;
        case SFXType::LowBattery: clip = &lowBattery; break;
        case SFXType::PauseOn: clip = &pauseOn; break;
        case SFXType::PauseOff: clip = &pauseOff; break;
        case SFXType::MissionComplete: clip = &missionComplete; break;
        case SFXType::Breaking: clip = &breaking; break;
        case SFXType::BuildStart: clip = &buildStart; break;
        case SFXType::BuildFinish: clip = &buildFinish; break;
        case SFXType::Collect: clip = &collect; break;
        case SFXType::Drill: clip = &drill; break;
        case SFXType::MoveObject: clip = &moveObject; break;
        case SFXType::PlaceObject: clip = &placeObject; break;
        case SFXType::Repair: clip = &repair; break;
        case SFXType::InsertFuse: clip = &insertFuse; break;
        case SFXType::SwitchOn: clip = &switchOn; break;
        case SFXType::SwitchOff: clip = &switchOff; break;
        case SFXType::WalkFast: clip = &walkFast; break;
        case SFXType::WalkSlow: clip = &walkSlow; break;
        case SFXType::FullBattery: clip = &fullBattery; break;
        case SFXType::LastMissionFinish: clip = &lastMissionFinish; break;
        case SFXType::FinishMessage: clip = &finishMessage; break;
        case SFXType::BreakRock: clip = &breakRock; break;
        case SFXType::BreakGlass: clip = &breakGlass; break;
        // Listed although it does nothing, so that the switch names the silent cue on purpose
        // rather than by omission.
        case SFXType::Null: break;
    }
    // Two steps can give null: no case chose a field, or the chosen reference resolves to nothing.
    return clip ? clip->Get() : nullptr;
}

}  // namespace Managers
