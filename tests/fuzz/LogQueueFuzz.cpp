// The persisted log queue (queuedLogs.txt): an array whose items the queue reads one by one,
// skipping the unreadable. Every item it keeps must write and read back to the same text.
#include "api/LogQueueItem.h"
#include "engine/data/Json.h"
#include "engine/data/JsonText.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Quiet();
    engine::Json json;
    if (!engine::JsonText::Parse(fuzzing::Text(data, size), json) || !json.is_array()) return 0;
    for (const engine::Json& element : json) {
        Api::LogQueueItem item;
        if (!engine::FromJson(element, item, {.strict = true})) continue;
        const std::string written = engine::ToJsonText(item);
        Api::LogQueueItem again;
        if (!engine::FromJsonText(written, again, nullptr, {.strict = true})) std::abort();
        fuzzing::RequireSameText(written, engine::ToJsonText(again));
    }
    return 0;
}
