/*
 * Logs each problem and keeps it in one list: Error, Warning, AddFrom and CheckAssets all end in
 * Report, so the log and the list get the same texts in the same order.
 */
#include "engine/data/DataProblems.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/AssetRegistry.h"

namespace engine {

void DataProblems::Error(std::string text) { Report(LogLevel::Error, std::move(text)); }

void DataProblems::Warning(std::string text) { Report(LogLevel::Warning, std::move(text)); }

void DataProblems::AddFrom(const ReadContext& ctx, std::string_view where) {
    const std::string prefix = std::string(where) + ": ";
    // All errors come before the warnings, not in the order the read met them.
    for (const std::string& error : ctx.Errors()) Error(prefix + error);
    for (const std::string& warning : ctx.Warnings()) Warning(prefix + warning);
}

void DataProblems::CheckAssets(const std::vector<ReadContext::AssetReference>& references, const AssetDatabase& assets,
                               std::string_view where) {
    // One warning per reference, so an asset missing from two places is reported twice.
    for (const ReadContext::AssetReference& reference : references) {
        // A type that is not registered itself (a base of asset types) is told by its id alone.
        const AssetRegistry::AssetType* type = AssetRegistry::FindByKey(reference.type);
        if (!assets.Contains(reference.id, type ? type->matches : nullptr))
            Warning(std::string(where) + ": " + ReadContext::MissingAsset(reference));
    }
}

std::string DataProblems::Describe() const {
    std::string text;
    for (const Problem& problem : problems_)
        text.append(LogLevelName(problem.level)).append(": ").append(problem.text).append("\n");
    return text;
}

void DataProblems::Report(LogLevel level, std::string text) {
    // Written first, because the next line moves the text into the list.
    Debug::Write(level, text);
    problems_.push_back({level, std::move(text)});
}

}  // namespace engine
