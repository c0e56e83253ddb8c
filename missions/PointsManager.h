#pragma once
// The player's two counters, experience points and the currency (Marvoltites). The preference
// store holds the authoritative values under "PlayerPoints" and "PlayerMarvoltites" (32-bit, 0
// when absent); `points` and `marvoltites` mirror them and are refreshed by every change and by
// UpdateUI. Sits beside GameManager on the root object and registers itself in SaveLoad at Start.
#include <functional>
#include <string_view>

#include "engine/runtime/Behaviour.h"

namespace Managers {

class PointsManager : public engine::Behaviour {
public:
    static constexpr std::string_view PointsKey = "PlayerPoints";
    static constexpr std::string_view MarvoltitesKey = "PlayerMarvoltites";

    int points = 0;
    int marvoltites = 0;

    void Start() override;

    int GetPoints() const { return points; }
    int GetMarvoltites() const { return marvoltites; }
    void AddPoints(int n);
    // Never stores below 0.
    void RemovePoints(int n);
    // n < 0 spends; there is no lower bound here, spenders check the balance first.
    void AddMarvoltites(int n);
    // From a decimal text (the cloud save); a text that is not a decimal integer is logged and ignored.
    void LoadPoints(std::string_view text);
    void LoadMarvoltites(std::string_view text);
    void SavePointsToCloud(std::function<void(bool)> onDone = nullptr);
    void SaveMarvoltitesToCloud(std::function<void(bool)> onDone = nullptr);
    // Memory from the store, and the HUD's counters: "خبرة: " + points, and the currency alone.
    void UpdateUI();
    // Both counters 0, in memory and in the store.
    void Clear();
};

}  // namespace Managers
