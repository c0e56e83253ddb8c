#include "api/GetSaveResult.h"

namespace Api {

std::map<std::string, std::string> GetSaveResult::AsDictionary() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : *this) entries.insert_or_assign(entry.key, entry.data);
    return entries;
}

}  // namespace Api
