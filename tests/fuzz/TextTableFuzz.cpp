// The Arabic text table as the game loads it at start: whatever the resource holds, the table
// loads what it can and every lookup answers.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/storage/Resources.h"
#include "localization/LocalizationManager.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Quiet();
    static const bool root = (engine::Resources::SetRoot(fuzzing::Folder()), true);
    (void)root;
    using Managers::LocalizationManager;
    fuzzing::WriteFile(fuzzing::Folder() / (std::string(LocalizationManager::kResourcePrefix) + "arabic.json"),
                       fuzzing::Text(data, size));
    engine::World world;
    auto* manager = world.CreateGameObject("Localization")->AddComponent<LocalizationManager>();
    for (const char* key : {"mission_accomplished", "points_earned", "", "a"}) {
        (void)manager->GetLocalizedTextValue(std::string_view(key), "default");
        (void)manager->GetLocalizedTextValueArgs(key, {"12", "x"});
    }
    return 0;
}
