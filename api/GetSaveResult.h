#pragma once
// Every cloud-save entry of the signed-in player, as the JSON array "home/getSave" returns.
#include <map>
#include <string>
#include <vector>

#include "api/GetSaveResultEntry.h"
#include "engine/data/JsonCodec.h"

namespace Api {

class GetSaveResult : public std::vector<GetSaveResultEntry> {
public:
    using std::vector<GetSaveResultEntry>::vector;

    // Key -> data. The service sends each key once; were one sent twice, the later entry wins.
    std::map<std::string, std::string> AsDictionary() const;
};

}  // namespace Api

// Its JSON form is the array's.
template <>
struct engine::JsonCodec<Api::GetSaveResult> {
    using Entries = std::vector<Api::GetSaveResultEntry>;
    static Json Write(const Api::GetSaveResult& value, const WriteContext& ctx) {
        return JsonCodec<Entries>::Write(value, ctx);
    }
    static bool Read(const Json& json, Api::GetSaveResult& out, ReadContext& ctx) {
        return JsonCodec<Entries>::Read(json, out, ctx);
    }
};
