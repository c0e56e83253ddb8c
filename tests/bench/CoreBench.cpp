// The cost of the game core's hot paths: one frame of the world with many ticking behaviours,
// one headless frame of the shipped planet scene, and writing and reading back a large save
// record.
#include <benchmark/benchmark.h>

#include <string>

#include "core/SaveLoad.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneFileSource.h"
#include "engine/log/Debug.h"
#include "engine/runtime/World.h"
#include "engine/storage/DataFolder.h"
#include "support/TempFolder.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

// One frame (World::Tick at 60 frames per second) with 1,000 active behaviours that override
// Update; ns_per_behaviour is the frame's time divided among them.
void BM_FrameWithThousandUpdatingBehaviours(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < count; ++i) world.CreateGameObject("spinner")->AddComponent<Spinner>();
    world.Tick(1.0f / 60);  // the first frame runs every Start
    for (auto _ : state) world.Tick(1.0f / 60);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(double(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithThousandUpdatingBehaviours)->Arg(1000);

// One headless frame of the planet as shipped (its hundreds of shapes, colliders and the
// player): what the world costs the game loop when nothing is drawn.
void BM_HeadlessPlanetFrame(benchmark::State& state) {
    engine::Assets::SetRoot(MARVOLT_SOURCE_ASSETS);
    engine::SceneFileSource scenes(MARVOLT_SOURCE_ASSETS);
    engine::World world;
    world.SetSceneSource(&scenes);
    world.LoadScene("Planet");
    for (int i = 0; i < 3; ++i) world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
    state.counters["objects"] = double(world.ActiveScene().objects().size());
    engine::Assets::SetRoot({});
}
BENCHMARK(BM_HeadlessPlanetFrame)->Unit(benchmark::kMicrosecond);

Managers::GameData RecordWithCollectedItems(int count) {
    Managers::GameData data;
    data.player = {"مريم", 42, "maryam@example.com", ""};
    for (int i = 0; i < count; ++i) data.collectedItems.push_back({i, std::to_string(-8584664371316543117LL + i)});
    return data;
}

// SaveLoad::Save then SaveLoad::Load of a record holding 1,000 collected items, in the
// scrambled form (arg 1) or the plain one (arg 0). The file is written atomically, with a flush
// to the disk, into a temporary folder.
void BM_SaveAndLoadThousandCollectedItems(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    testing_support::TempFolder folder;
    engine::DataFolder::Set(folder.Path());
    Managers::SaveLoad::scrambleSaves = state.range(0) != 0;
    Managers::SaveLoad::gameData = RecordWithCollectedItems(1000);
    for (auto _ : state) {
        Managers::SaveLoad::Save(false);
        Managers::SaveLoad::Load();
    }
    if (Managers::SaveLoad::gameData.collectedItems.size() != 1000) state.SkipWithError("the record did not come back");
    engine::DataFolder::Set({});
}
BENCHMARK(BM_SaveAndLoadThousandCollectedItems)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The parts without the file: serialising and scrambling; unscrambling and parsing.
void BM_SerializeThousandCollectedItems(benchmark::State& state) {
    Managers::SaveLoad::scrambleSaves = true;
    const Managers::GameData data = RecordWithCollectedItems(1000);
    for (auto _ : state) benchmark::DoNotOptimize(Managers::SaveLoad::SerializeGameData(data));
}
BENCHMARK(BM_SerializeThousandCollectedItems)->Unit(benchmark::kMicrosecond);

void BM_DeserializeThousandCollectedItems(benchmark::State& state) {
    Managers::SaveLoad::scrambleSaves = true;
    const std::string text = Managers::SaveLoad::SerializeGameData(RecordWithCollectedItems(1000));
    for (auto _ : state) benchmark::DoNotOptimize(Managers::SaveLoad::DeserializeGameData(text));
}
BENCHMARK(BM_DeserializeThousandCollectedItems)->Unit(benchmark::kMicrosecond);

void BM_ScrambleThousandCollectedItems(benchmark::State& state) {
    Managers::SaveLoad::scrambleSaves = false;
    const std::string text = Managers::SaveLoad::SerializeGameData(RecordWithCollectedItems(1000));
    for (auto _ : state) benchmark::DoNotOptimize(Managers::SaveLoad::Scramble(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ScrambleThousandCollectedItems)->Unit(benchmark::kMicrosecond);

}  // namespace
