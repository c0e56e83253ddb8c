/*
 * Maps an HttpResult to its fixed log name; a value outside the enum comes out as "InProgress",
 * the same name an unfinished request has.
 */
#include "engine/net/HttpResponse.h"

namespace engine {

const char* HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress: return "InProgress";
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    return "InProgress";
}

}  // namespace engine
