#pragma once
// The outcome of one exchange with the web service, as the HTTP client reports it (InProgress,
// Success, ConnectionError, ProtocolError, DataProcessingError); written in log lines by its name.
#include "engine/net/HttpResponse.h"

namespace Api {

using RequestResult = engine::HttpResult;

inline const char* RequestResultName(RequestResult result) { return engine::HttpResultName(result); }

}  // namespace Api
