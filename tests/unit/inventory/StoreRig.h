#pragma once
// The base as the player meets it: the game's root, the shipped avatar and base HUD with its
// inventory and robot windows, a tools store selling the hammer and an upgrades store selling
// two batteries and two bags. Controls are pressed through UiQuery, as a player's finger does.
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "inventory/ui/CharacterPickerWindow.h"
#include "inventory/ui/InventoryWindow.h"
#include "ui/hud/BaseCanvasManager.h"
#include "unit/gameplay/AvatarRig.h"

namespace store_tests {

inline constexpr std::string_view kStoreAssets = R"([
 {"type":"ItemDatabaseObject","id":"ToolsStoreDatabase","ItemObjects":[{"asset":"Hammer"}]},
 {"type":"ItemDatabaseObject","id":"UpgradesStoreDatabase","ItemObjects":[{"asset":"Battery1"},{"asset":"Bag1"},
   {"asset":"Battery2"},{"asset":"Bag2"}]},
 {"$type":"InventoryObject","id":"ToolsStore","savePath":"/tools_store.save","database":{"asset":"ToolsStoreDatabase"},"type":2},
 {"$type":"InventoryObject","id":"UpgradesStore","savePath":"/upgrades_store.save","database":{"asset":"UpgradesStoreDatabase"},"type":2}
])";

class StoreRig : public avatar_tests::AvatarRig {
protected:
    void SetUp() override {
        AvatarRig::SetUp();
        Managers::SaveLoad::gameData.welcomed = true;  // no welcome window over the screens
    }

    void AddRootAssets() override {
        AddAssets(mission_tests::kItems);
        AddAssets(kStoreAssets);
    }

    // The avatar and the base HUD; one frame runs their Start.
    void MakeBase() {
        world.BeginBatch();
        player = engine::Instantiate("prefabs/player/Player")->GetComponent<Gameplay::PlayerManager>();
        base = dynamic_cast<Managers::BaseCanvasManager*>(
            engine::Instantiate("prefabs/hud/BaseHUD")->GetComponent<Managers::CanvasManager>());
        world.EndBatch();
        ASSERT_NE(base, nullptr);
        mover = player->PlayerMover();
        Frames(1);
        picker = dynamic_cast<Inventory::CharacterPickerWindow*>(base->customizeWindow.Get());
        ASSERT_NE(picker, nullptr);
    }

    // What the robot terminal does when pressed.
    void OpenPicker() {
        base->ShowPicker(true, picker);
        Frames(30);  // past the window's animation
    }
    void SetBalance(int marvoltites) { points->AddMarvoltites(marvoltites - points->GetMarvoltites()); }

    engine::GameObject* Child(engine::Transform& from, std::string_view path) {
        engine::Transform* found = from.Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    engine::GameObject* PickerChild(std::string_view path) { return Child(picker->transform(), path); }
    engine::Text* PickerText(std::string_view path) { return PickerChild(path)->GetComponent<engine::Text>(); }
    engine::Button* ButtonAt(std::string_view path) {
        engine::GameObject* found = PickerChild(path);
        return found ? found->GetComponent<engine::Button>() : nullptr;
    }
    // Presses like a finger; false when the press does not reach an interactable control.
    bool Press(std::string_view nameOrLabel) {
        const bool pressed = ui().Click(nameOrLabel);
        Frames(1);
        return pressed;
    }
    bool Press(engine::Button* button) {
        if (!button) return false;
        const bool pressed = ui().Click(*button);
        Frames(1);
        return pressed;
    }
    engine::UiQuery ui() { return engine::UiQuery(*events); }

    Managers::BaseCanvasManager* base = nullptr;
    Inventory::CharacterPickerWindow* picker = nullptr;
};

}  // namespace store_tests
