// A scene file as the game loads it: built with its objects, components and prefab instances,
// woken, and run for a frame. Whatever the file holds, loading logs what it cannot use and the
// world goes on.
#include "engine/data/Assets.h"
#include "engine/data/SceneFileSource.h"
#include "engine/runtime/World.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Quiet();
    const auto& folder = fuzzing::Folder();
    static const bool list = (fuzzing::WriteFile(folder / "scenes" / "build.json", R"(["Fuzz"])"),
                              fuzzing::WriteFile(folder / "prefabs" / "Crate.json",
                                                 R"({"name":"Crate","components":[{"type":"Renderable"}]})"),
                              engine::Assets::SetRoot(folder), true);
    (void)list;
    fuzzing::WriteFile(folder / "scenes" / "Fuzz.json", fuzzing::Text(data, size));
    engine::World world;
    engine::SceneFileSource source(folder);
    world.SetSceneSource(&source);
    world.LoadScene("Fuzz");
    world.Tick(1.0f / 60.0f);
    world.Tick(1.0f / 60.0f);
    return 0;
}
