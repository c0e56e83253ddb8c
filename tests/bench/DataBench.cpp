// The cost of the data layer: parsing large texts (a large object must stay linear in its size,
// which nlohmann's own parser for ordered objects is not), and records written and read back.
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

Record RecordOfThousandEntries() {
    Record record;
    for (int i = 0; i < 1000; ++i) record.collectedItems.push_back({i});
    return record;
}

// A save-sized record of 1,000 entries written, and read back, straight from and to the text
// (ToJsonText, FromJsonText), and through a tree (ToJson + JsonText::Dump, JsonText::Parse +
// FromJson) for comparison: the two give the same text and the same record.
void BM_WriteRecordOfThousandEntries(benchmark::State& state) {
    const Record record = RecordOfThousandEntries();
    const bool throughTree = state.range(0) != 0;
    for (auto _ : state) {
        if (throughTree)
            benchmark::DoNotOptimize(engine::JsonText::Dump(engine::ToJson(record)));
        else
            benchmark::DoNotOptimize(engine::ToJsonText(record));
    }
    state.SetLabel(throughTree ? "through a tree" : "text");
}
BENCHMARK(BM_WriteRecordOfThousandEntries)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReadRecordOfThousandEntries(benchmark::State& state) {
    const std::string text = engine::ToJsonText(RecordOfThousandEntries());
    const bool throughTree = state.range(0) != 0;
    for (auto _ : state) {
        Record back;
        if (throughTree) {
            engine::Json json;
            benchmark::DoNotOptimize(engine::JsonText::Parse(text, json) && engine::FromJson(json, back));
        } else {
            benchmark::DoNotOptimize(engine::FromJsonText(text, back));
        }
    }
    state.SetLabel(throughTree ? "through a tree" : "text");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ReadRecordOfThousandEntries)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
