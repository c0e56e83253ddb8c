// The cost of the data layer: parsing large texts (a large object must stay linear in its size,
// which nlohmann's own parser for ordered objects is not), and a record's round trip.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace {

std::string ObjectOfKeys(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

// bytes_per_second stays flat as the object grows: building it is linear.
void BM_ParseObjectOfManyKeys(benchmark::State& state) {
    const std::string text = ObjectOfKeys(int(state.range(0)));
    for (auto _ : state) {
        engine::Json json;
        benchmark::DoNotOptimize(engine::JsonText::Parse(text, json));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseObjectOfManyKeys)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);

// The same texts through nlohmann's parser of ordered objects, for comparison: quadratic.
void BM_NlohmannOrderedParseOfManyKeys(benchmark::State& state) {
    const std::string text = ObjectOfKeys(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::parse(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_NlohmannOrderedParseOfManyKeys)->RangeMultiplier(10)->Range(1'000, 10'000)->Unit(benchmark::kMillisecond);

// A 10 MB array of numbers.
void BM_ParseTenMegabyteArray(benchmark::State& state) {
    std::string text = "[0";
    while (text.size() < 10'000'000) text += ",0";
    text += "]";
    for (auto _ : state) {
        engine::Json json;
        benchmark::DoNotOptimize(engine::JsonText::Parse(text, json));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseTenMegabyteArray)->Unit(benchmark::kMillisecond);

struct Entry {
    int collectableID = 0;
    std::string completedAt = "638412345678901234";
    MARVOLT_FIELDS(Entry, collectableID, completedAt)
};

struct Record {
    bool welcomed = true;
    engine::Vector3 flagLocation{1.5f, 0, -3.25f};
    std::vector<Entry> collectedItems;
    std::vector<int> onlineDoneLevels{1, 2, 3};
    std::string selectedRobotPrimaryColor = R"({"r":0.3686275,"g":0.6,"b":0.9058824,"a":1.0})";
    MARVOLT_FIELDS(Record, welcomed, flagLocation, collectedItems, onlineDoneLevels, selectedRobotPrimaryColor)
};

// A save-sized record (100 collected items) written and read back.
void BM_RecordRoundTrip(benchmark::State& state) {
    Record record;
    for (int i = 0; i < 100; ++i) record.collectedItems.push_back({i});
    for (auto _ : state) {
        const std::string text = engine::ToJsonText(record);
        Record back;
        benchmark::DoNotOptimize(engine::FromJsonText(text, back));
    }
}
BENCHMARK(BM_RecordRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
