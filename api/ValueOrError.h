#pragma once
// The typed result of a request to the web service, handed to the caller's completion callback.
// A fresh record says ConnectionError with nothing else: that is what a request that was never
// sent reports.
#include <optional>
#include <string>

#include "api/RequestResult.h"

namespace Api {

template <typename T>
struct ValueOrError {
    // The decoded answer; none when the request failed or its body could not be decoded.
    std::optional<T> Value;
    RequestResult UwrResult = RequestResult::ConnectionError;
    // The "Time" header sent with the request; none when nothing was sent.
    std::optional<std::string> RequestTime;
    // None on success.
    std::optional<std::string> Error;
};

}  // namespace Api
