// The web service's own work per request, without the network: a getSave answer of a 10 KB save
// made through a JSON document (the way it once was) and written straight into the body, and
// action logs handed to the log writer and answered (by wall time: the writer works on its own
// thread).
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

#include "services/web/ActionLogWriter.h"
#include "services/web/ApiEnvelope.h"
#include "services/web/JsonText.h"
#include "services/web/Storage.h"
#include "support/TempFolder.h"

namespace {

using Json = web::ApiEnvelope::Json;

// A game save: JSON text with Arabic, quotes and line breaks, about 10 KB once escaped.
std::string TenKilobyteSave() {
    const std::string line = "اللاعب جمع \"بطارية\" في المرحلة ٣\n";
    std::string notes;
    while (notes.size() < 9000) notes += line;
    return Json{{"level", 3}, {"notes", notes}}.dump();
}

void BM_GetSaveAnswerThroughDocument(benchmark::State& state) {
    const std::string save = TenKilobyteSave();
    for (auto _ : state) {
        Json result = Json::array();
        result.push_back({{"key", "gameData"}, {"data", save}});
        benchmark::DoNotOptimize(web::ApiEnvelope::Ok(std::move(result), "Save entries"));
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(save.size()));
}
BENCHMARK(BM_GetSaveAnswerThroughDocument)->Unit(benchmark::kMicrosecond);

void BM_GetSaveAnswerWrittenInPlace(benchmark::State& state) {
    const std::string save = TenKilobyteSave();
    for (auto _ : state) {
        benchmark::DoNotOptimize(web::ApiEnvelope::Ok("Save entries", [&](std::string& body) {
            body += "[{\"key\":";
            web::JsonText::AppendString(body, "gameData");
            body += ",\"data\":";
            web::JsonText::AppendString(body, save);
            body += "}]";
        }));
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(save.size()));
}
BENCHMARK(BM_GetSaveAnswerWrittenInPlace)->Unit(benchmark::kMicrosecond);

// 1000 one-log requests from 64 devices, submitted at once and all answered.
void BM_LogWriterAnswersRequestsOnSqlite(benchmark::State& state) {
    testing_support::TempFolder folder;
    auto storage = web::Storage::Open((folder / "bench.sqlite3").string());
    web::ActionLogWriter writer(*storage);
    constexpr int kRequests = 1000;
    for (auto _ : state) {
        std::mutex mutex;
        std::condition_variable allDone;
        int answered = 0;
        for (int i = 0; i < kRequests; ++i) {
            std::vector<web::ActionLogRecord> records(1);
            records[0].device = "device-" + std::to_string(i % 64);
            records[0].type = "CollectItem";
            records[0].data = R"({"itemId":3,"name":"Battery"})";
            records[0].requestTime = 638500000000000000;
            writer.Submit(std::move(records), [&](bool) {
                std::lock_guard lock(mutex);
                if (++answered == kRequests) allDone.notify_one();
            });
        }
        std::unique_lock lock(mutex);
        allDone.wait(lock, [&] { return answered == kRequests; });
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(BM_LogWriterAnswersRequestsOnSqlite)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
