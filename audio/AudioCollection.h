#pragma once
// The clips of the named cues, one field per cue (authored data). GetClip gives none for Null,
// for a cue without a field and for an empty field.
#include "audio/SFXType.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"

namespace Managers {

struct AudioCollection : engine::Asset {
    using Clip = engine::AssetRef<engine::AudioClip>;
    Clip exitDoor, confirm, click, clickBack, show, hide, menuClick, menuClickHover, menuClickRemove, menuClose,
        searchComplete, missionCancel, popup, popupChoice, cancel, lowBattery, pauseOn, pauseOff, missionComplete,
        breaking, buildStart, buildFinish, collect, drill, moveObject, placeObject, repair, insertFuse, switchOn,
        switchOff, walkFast, walkSlow, fullBattery, lastMissionFinish, finishMessage, breakRock, breakGlass;

    const engine::AudioClip* GetClip(SFXType type) const;

    MARVOLT_FIELDS_WITH_BASE(AudioCollection, engine::Asset, exitDoor, confirm, click, clickBack, show, hide, menuClick,
                             menuClickHover, menuClickRemove, menuClose, searchComplete, missionCancel, popup,
                             popupChoice, cancel, lowBattery, pauseOn, pauseOff, missionComplete, breaking, buildStart,
                             buildFinish, collect, drill, moveObject, placeObject, repair, insertFuse, switchOn,
                             switchOff, walkFast, walkSlow, fullBattery, lastMissionFinish, finishMessage, breakRock,
                             breakGlass)
};

}  // namespace Managers
