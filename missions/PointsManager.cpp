/*
 * Changes a counter by reading the preference store, writing the new value back, sending it to the
 * cloud and then refreshing the fields and the HUD through UpdateUI. The cloud saves read the
 * store and not the fields, so the store must be written before they are called. Loading from a
 * text sets store and field together, but neither sends anything nor redraws the HUD.
 */
#include "missions/PointsManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/API_Handler.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Managers::PointsManager)

namespace Managers {
namespace {

// The whole text must be one int: "120" gives 120 and "-5" gives -5, while "12a", " 12", "+5", an
// empty text and "3000000000" (beyond 32 bits) give nothing.
std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void PointsManager::Start() { SaveLoad::pointsManager = this; }

void PointsManager::AddPoints(int n) {
    const int old = engine::PlayerPrefs::GetInt(PointsKey);
    // The field holds the old total until UpdateUI rereads the store: with 50 stored and n = 20,
    // it ends at 70.
    points = old;
    engine::PlayerPrefs::SetInt(PointsKey, old + n);
    SavePointsToCloud();
    UpdateUI();
}

void PointsManager::RemovePoints(int n) {
    const int old = engine::PlayerPrefs::GetInt(PointsKey);
    points = old;
    // Removing 80 from a stored 50 would give -30, so 0 is stored.
    engine::PlayerPrefs::SetInt(PointsKey, std::max(0, old - n));
    SavePointsToCloud();
    UpdateUI();
}

void PointsManager::AddMarvoltites(int n) {
    const int old = engine::PlayerPrefs::GetInt(MarvoltitesKey);
    marvoltites = old;
    engine::PlayerPrefs::SetInt(MarvoltitesKey, old + n);
    SaveMarvoltitesToCloud();
    // The log entry carries the signed change and the balance after it: spending 30 of 100 logs
    // -30 and 70.
    Api::API_Handler::LogActionDictionary(n > 0 ? "AddMarvoltites" : "ConsumeMarvoltites",
                                          std::vector<std::pair<std::string, int>>{{"newMarvoltites", n},
                                                                                   {"PlayerMarvoltites", old + n}});
    UpdateUI();
}

void PointsManager::LoadPoints(std::string_view text) {
    const auto value = ParseDecimal(text);
    if (!value) {
        engine::Debug::LogWarningf("The points value \"{}\" is not a whole number; the stored points stay", text);
        return;
    }
    engine::PlayerPrefs::SetInt(PointsKey, *value);
    // The field is set here because UpdateUI is not called; the HUD shows the new value at its
    // next refresh.
    points = *value;
}

void PointsManager::LoadMarvoltites(std::string_view text) {
    const auto value = ParseDecimal(text);
    if (!value) {
        engine::Debug::LogWarningf("The Marvoltites value \"{}\" is not a whole number; the stored value stays", text);
        return;
    }
    engine::PlayerPrefs::SetInt(MarvoltitesKey, *value);
    marvoltites = *value;
}

void PointsManager::SavePointsToCloud(std::function<void(bool)> onDone) {
    Api::API_Handler::SendSave(std::string(PointsKey), std::to_string(engine::PlayerPrefs::GetInt(PointsKey)),
                               std::move(onDone));
}

void PointsManager::SaveMarvoltitesToCloud(std::function<void(bool)> onDone) {
    Api::API_Handler::SendSave(std::string(MarvoltitesKey), std::to_string(engine::PlayerPrefs::GetInt(MarvoltitesKey)),
                               std::move(onDone));
}

void PointsManager::UpdateUI() {
    // The fields are refreshed before the HUD is looked up, so they match the store even in a
    // scene without one.
    points = engine::PlayerPrefs::GetInt(PointsKey);
    marvoltites = engine::PlayerPrefs::GetInt(MarvoltitesKey);
    CanvasManager* hud = CanvasManager::instance.Get();
    if (hud == nullptr) return;
    hud->WriteCounters(points, marvoltites);
}

// Nothing is sent to the cloud and the HUD is not redrawn; a caller that needs either must ask for
// it separately.
void PointsManager::Clear() {
    points = 0;
    marvoltites = 0;
    engine::PlayerPrefs::SetInt(PointsKey, 0);
    engine::PlayerPrefs::SetInt(MarvoltitesKey, 0);
}

}  // namespace Managers
