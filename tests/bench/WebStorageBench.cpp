// How fast the service's storage takes action logs, by the number of logs per transaction: one
// request alone, a busy moment's group commit, and the writer's batch limit.
#include <benchmark/benchmark.h>

#include "services/web/Storage.h"
#include "support/TempFolder.h"

namespace {

void BM_StoreActionLogsOnSqlite(benchmark::State& state) {
    testing_support::TempFolder folder;
    auto storage = web::Storage::Open((folder / "bench.sqlite3").string());
    std::int64_t account = *storage->CreateAccount("bench@example.org", "Bench", "$argon2id$unused");
    storage->BindDevice("bench-device", account, 0);
    std::vector<web::ActionLogRecord> batch(static_cast<std::size_t>(state.range(0)));
    for (auto& record : batch) {
        record.device = "bench-device";
        record.type = "CollectItem";
        record.data = R"({"itemId":3,"name":"Battery"})";
        record.actionTime = record.requestTime = 638500000000000000;
    }
    for (auto _ : state) storage->AppendLogs(batch);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StoreActionLogsOnSqlite)->Arg(1)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
