#pragma once
// Rebuilds the planet from the player's finished missions when the planet HUD starts: the
// flag and the greenhouse at the places the save record keeps, the stations built (each where
// its building site's template stands), the areas of the missions that are open now (not done,
// their required mission done) and the samples of the open analyses, and the building site of a
// station being built. Areas and samples are registered with the HUD so that later steps can
// remove them. (The mission manager places a sample when its mission opens; without this row a
// planet loaded later, after a visit to the base or a restart, would have none to analyse.)
//
//   PlanetSetup(*hud, *quests).Run();
#include <string>

#include "engine/runtime/GameObject.h"
#include "missions/QuestID.h"
#include "missions/QuestLevel.h"

namespace Missions {
struct QuestSO;
}

namespace Managers {

class GameCanvasManager;
class QuestsManager;

class PlanetSetup {
public:
    // The donation area needs this much currency in hand.
    static constexpr int kDonationMarvoltites = 20;

    PlanetSetup(GameCanvasManager& hud, QuestsManager& quests) : hud_(hud), quests_(quests) {}
    void Run();

private:
    // Sample: a copy of the mission's object in the object template's own place.
    enum class Placed { Area, Station, Sample };
    const Missions::QuestSO* Quest(Missions::QuestID id, Missions::QuestLevel level) const;
    bool IsDone(const Missions::QuestSO* quest) const;
    bool IsOpen(const Missions::QuestSO* quest) const;
    void PlaceFlag();
    void PlaceGreenhouse();
    void PlaceRow(Missions::QuestID id, Missions::QuestLevel level, Placed placed);
    void PlaceBuildingSite();
    // A copy of the mission's area template in the template's own place.
    engine::GameObject* Area(const Missions::QuestSO& quest) const;
    // A copy of the mission's object where its area template stands, with the object's rotation.
    engine::GameObject* Station(const Missions::QuestSO& quest) const;

    GameCanvasManager& hud_;
    QuestsManager& quests_;
};

}  // namespace Managers
