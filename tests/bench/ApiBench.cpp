// The bulk log queue's file: 100,000 queued actions written to "queuedLogs.txt" and read back,
// as a long offline session leaves it. Also the cost of choosing what one bulk request carries.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "api/API_Handler.h"
#include "api/BatchLog.h"
#include "engine/log/Debug.h"
#include "engine/runtime/World.h"
#include "engine/services/DeviceId.h"
#include "engine/storage/DataFolder.h"
#include "support/TempFolder.h"

namespace {

constexpr int kEntries = 100'000;

// A queue as the game fills it (through AddEntry): record texts (escaped quotes), maps, empty
// data, an Arabic choice. All Queued, as they are whenever no bulk is under way.
void FillQueue(Api::BatchLog& queue) {
    queue.queue.clear();
    queue.queue.reserve(kEntries);
    const std::string record = R"({"id":"q12","questID":12,"questType":3,"points":50,"marvoltites":5})";
    const std::string feeling = R"x({"Choice" : "سعيد","Time(seconds)" : "12.5"})x";
    for (int i = 0; i < kEntries; ++i) {
        const std::string& data = i % 3 == 0 ? record : i % 3 == 1 ? feeling : std::string("{}");
        queue.AddEntry({"CollectItem", data}, std::to_string(638400000000000000LL + i * 10'000'000LL));
    }
}

struct QueueRig {
    QueueRig() {
        engine::Debug::SetEchoToStderr(false);
        engine::DataFolder::Set(folder.Path());
        engine::DeviceId::Override("bench-device");  // the id's file is not what is measured
        api = world.CreateGameObject("API")->AddComponent<Api::API_Handler>();
        world.Tick(1.0f / 60);  // the queue reads its (missing) file
    }
    ~QueueRig() {
        engine::DeviceId::ClearOverride();
        engine::DataFolder::Set({});
    }
    Api::BatchLog& Queue() { return *api->batchLog; }

    testing_support::TempFolder folder;
    engine::World world;
    Api::API_Handler* api = nullptr;
};

// PersistQueue then LoadPersistedQueue of 100,000 entries (about 9 MB of JSON); the write is
// atomic with a flush to the disk, done by the writer thread, waited for here.
void BM_BatchLogWriteAndReadHundredThousand(benchmark::State& state) {
    QueueRig rig;
    Api::BatchLog& queue = rig.Queue();
    for (auto _ : state) {
        state.PauseTiming();
        FillQueue(queue);
        queue.persistentIsOutdated = true;
        state.ResumeTiming();
        queue.PersistQueue();
        queue.FlushQueueFile();
        queue.queue.clear();
        queue.LoadPersistedQueue();
    }
    if (queue.queue.size() != kEntries) state.SkipWithError("the queue did not come back whole");
    state.counters["file_MB"] = double(std::filesystem::file_size(queue.SaveFilePath())) / 1e6;
}
BENCHMARK(BM_BatchLogWriteAndReadHundredThousand)->Unit(benchmark::kMillisecond);

// The two halves on their own. The write as the frame sees it: PersistQueue hands the writer
// thread a snapshot of the file's text (the previous write is waited for outside the timing).
void BM_BatchLogWriteHundredThousand(benchmark::State& state) {
    QueueRig rig;
    Api::BatchLog& queue = rig.Queue();
    FillQueue(queue);
    for (auto _ : state) {
        queue.persistentIsOutdated = true;
        queue.PersistQueue();
        state.PauseTiming();
        queue.FlushQueueFile();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BatchLogWriteHundredThousand)->Unit(benchmark::kMillisecond);

// The whole write, on the writer thread: until the file is on the disk.
void BM_BatchLogWriteHundredThousandToDisk(benchmark::State& state) {
    QueueRig rig;
    Api::BatchLog& queue = rig.Queue();
    FillQueue(queue);
    for (auto _ : state) {
        queue.persistentIsOutdated = true;
        queue.PersistQueue();
        queue.FlushQueueFile();
    }
}
BENCHMARK(BM_BatchLogWriteHundredThousandToDisk)->Unit(benchmark::kMillisecond);

void BM_BatchLogReadHundredThousand(benchmark::State& state) {
    QueueRig rig;
    Api::BatchLog& queue = rig.Queue();
    FillQueue(queue);
    queue.persistentIsOutdated = true;
    queue.PersistQueue();
    queue.FlushQueueFile();
    for (auto _ : state) {
        queue.queue.clear();
        queue.LoadPersistedQueue();
    }
    if (queue.queue.size() != kEntries) state.SkipWithError("the queue did not come back whole");
}
BENCHMARK(BM_BatchLogReadHundredThousand)->Unit(benchmark::kMillisecond);

// One SendBulk over 100,000 queued entries: the items a request can carry are chosen and marked
// (the request itself fails at once here, since no service address is known). A fresh queue
// each time: a failed bulk halves the next one, which would measure ever smaller bulks.
void BM_BatchLogChooseBulkFromHundredThousand(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<QueueRig>();
        FillQueue(rig->Queue());
        state.ResumeTiming();
        rig->Queue().SendBulk();
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BatchLogChooseBulkFromHundredThousand)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
