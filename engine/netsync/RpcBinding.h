#pragma once
// Turns a remote-call handler into the one form the registry keeps: a function of the call.
//
// A handler either takes the call itself (sender, view, method and the boxed arguments), or
// plain typed parameters that are checked against the arguments that arrived:
//
//   [](const engine::RemoteCallReceived& call) { ... }
//   [this](int onlineID, int robot) { SetQuest(onlineID, robot); }
//   [this](const std::string& reason) { MisstionFaild(reason); }
//
// A call whose arguments do not match the parameters in number or type is logged with both
// and not made: a peer sending something else never reaches the handler with wrong data.
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/net/messages/RemoteCallReceived.h"
#include "engine/netsync/NetValueCast.h"

namespace engine {

class RpcBinding {
public:
    using Handler = std::function<void(const RemoteCallReceived&)>;

    template <typename F>
    static Handler Bind(F handler) {
        if constexpr (std::is_invocable_v<F&, const RemoteCallReceived&>) {
            return Handler(std::move(handler));
        } else {
            using Params = typename Signature<decltype(&F::operator())>::Params;
            return [handler = std::move(handler)](const RemoteCallReceived& call) mutable {
                CallTyped<Params>(handler, call, std::make_index_sequence<std::tuple_size_v<Params>>{});
            };
        }
    }

    // "(int, string)" for the log lines of a mismatch.
    static std::string Describe(const std::vector<NetValueType>& types);
    static std::string Describe(const std::vector<NetValue>& values);

private:
    template <typename M>
    struct Signature;
    template <typename C, typename R, typename... A>
    struct Signature<R (C::*)(A...) const> {
        using Params = std::tuple<std::decay_t<A>...>;
    };
    template <typename C, typename R, typename... A>
    struct Signature<R (C::*)(A...)> {
        using Params = std::tuple<std::decay_t<A>...>;
    };

    template <typename Params, typename F, std::size_t... I>
    static void CallTyped(F& handler, const RemoteCallReceived& call, std::index_sequence<I...>) {
        constexpr std::size_t count = sizeof...(I);
        const bool matches = call.args.size() == count &&
                             (... && (NetValueCast<std::tuple_element_t<I, Params>>::From(call.args[I]) != nullptr));
        if (!matches) {
            const std::vector<NetValueType> expected{NetValueCast<std::tuple_element_t<I, Params>>::kType...};
            Debug::LogErrorf("remote call '{}' on view {} takes {} but came with {}; not made", call.method, call.viewId,
                             Describe(expected), Describe(call.args));
            return;
        }
        handler(*NetValueCast<std::tuple_element_t<I, Params>>::From(call.args[I])...);
    }
};

}  // namespace engine
