// The web service's answers as the game's client reads them: the first byte picks the request
// whose answer this is, the rest is the body. Whatever comes, reading gives a value or the
// client's error text, and an accepted answer reads again from what the game makes of it.
#include "api/API_Handler.h"
#include "api/CreateUserResponse.h"
#include "api/GetPlayerScoreResponse.h"
#include "api/GetSaveResponse.h"
#include "api/LogActionResponse.h"
#include "api/LogBulkResponse.h"
#include "api/LoginResponse.h"
#include "api/SendSaveResponse.h"
#include "engine/data/Json.h"
#include "support/FuzzInput.h"

namespace {

template <typename T>
void Read(const std::string& body) {
    Api::ValueOrError<T> result;
    Api::API_Handler::Decode(body, result);
    if (result.Value && result.Error) std::abort();
    if (!result.Value) return;
    Api::ValueOrError<T> again;
    Api::API_Handler::Decode(engine::ToJsonText(*result.Value), again);
    if (!again.Value) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Quiet();
    if (size == 0) return 0;
    const std::string body(fuzzing::Text(data + 1, size - 1));
    switch (data[0] % 7) {
        case 0: Read<Api::LoginResponse>(body); break;
        case 1: Read<Api::CreateUserResponse>(body); break;
        case 2: Read<Api::GetPlayerScoreResponse>(body); break;
        case 3: Read<Api::GetSaveResponse>(body); break;
        case 4: Read<Api::SendSaveResponse>(body); break;
        case 5: Read<Api::LogActionResponse>(body); break;
        default: Read<Api::LogBulkResponse>(body); break;
    }
    return 0;
}
