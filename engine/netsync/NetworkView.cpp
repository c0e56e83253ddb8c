/*
 * Connects a game object to the room's remote calls and state stream. The session pointer arrives
 * either through BecomeNetworkObject, which has to run before Awake, or from Awake itself for
 * authored views; until then the ownership queries answer as they do outside a room. Incoming
 * calls pass through Dispatch to the handler registry. State travels as one flat list that
 * ReadState shares out by position in observed_, so the order of that list is part of what two
 * clients must agree on.
 */
#include "engine/netsync/NetworkView.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/net/RoomProtocol.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/netsync/StateReader.h"
#include "engine/netsync/StateWriter.h"
#include "engine/runtime/GameObject.h"

MARVOLT_COMPONENT(engine::NetworkView)

namespace engine {

// The test for a positive id is needed because 0 would pass the upper bound by itself.
bool NetworkView::IsSceneView() const { return viewId > 0 && ViewId() < RoomProtocol::kViewIdsPerActor; }

bool NetworkView::IsMine() const {
    const ClientRoom* room = session_ ? session_->Client().Room() : nullptr;
    if (!room || viewId <= 0) return false;
    // Scene views ask the room each time, so control follows whichever actor is master now; owner_
    // counts only for networked objects.
    return IsSceneView() ? room->IsMasterClient() : owner_ == room->LocalActor();
}

std::uint32_t NetworkView::OwnerActor() const {
    const ClientRoom* room = session_ ? session_->Client().Room() : nullptr;
    if (!room || viewId <= 0) return 0;
    return IsSceneView() ? room->MasterActor() : owner_;
}

const RoomPlayer* NetworkView::Owner() const {
    const ClientRoom* room = session_ ? session_->Client().Room() : nullptr;
    return room ? room->FindPlayer(OwnerActor()) : nullptr;
}

bool NetworkView::RPC(const std::string& method, RpcTarget target, std::vector<NetValue> args) {
    if (viewId <= 0) {
        Debug::LogErrorf("{}: remote call '{}' not sent: the view has no id", Label(), method);
        return false;
    }
    if (!session_ || !session_->Client().InRoom()) {
        Debug::LogWarningf("{}: remote call '{}' not sent: not in a room", Label(), method);
        return false;
    }
    return session_->Client().RemoteCall(ViewId(), method, target, std::move(args));
}

void NetworkView::AddObserved(NetworkObservable& observable) {
    // NetworkObservable is not itself a Component, so this cross-cast finds the component whose
    // lifetime the Ref follows.
    auto* component = dynamic_cast<Component*>(&observable);
    if (!component) {
        Debug::LogErrorf("{}: only a component can be observed", Label());
        return;
    }
    // A component added by hand before Awake is met again by CollectOwnObservables; it keeps its
    // first position and is not streamed twice.
    const bool known = std::any_of(observed_.begin(), observed_.end(), [&](const Observed& o) { return o.observable == &observable; });
    if (!known) observed_.push_back({Ref<Component>(component), &observable});
}

void NetworkView::RemoveObserved(NetworkObservable& observable) {
    // Later entries move up one place, and with them the group that each one reads.
    std::erase_if(observed_, [&](const Observed& o) { return o.observable == &observable; });
}

std::size_t NetworkView::ObservedCount() const {
    return std::count_if(observed_.begin(), observed_.end(), [](const Observed& o) { return bool(o.component); });
}

void NetworkView::Awake() {
    // Comes before the early returns so that networked objects collect their components too.
    CollectOwnObservables();
    if (networkObject_) return;  // registered when the session made it
    session_ = &NetworkSession::Of(gameObject().world());
    if (viewId == 0) return;
    if (!IsSceneView()) {
        Debug::LogErrorf("{}: an authored view id must be 1 to {}; the view stays off the network", Label(),
                         RoomProtocol::kViewIdsPerActor - 1);
        return;
    }
    session_->RegisterView(*this);
}

void NetworkView::OnDestroy() {
    // Awake sets session_ before it checks the id, so this also runs for views that Awake left
    // unregistered.
    if (session_) session_->UnregisterView(*this);
}

void NetworkView::CollectOwnObservables() {
    for (const auto& component : gameObject().components()) {
        if (auto* observable = dynamic_cast<NetworkObservable*>(component.get())) AddObserved(*observable);
    }
}

void NetworkView::BecomeNetworkObject(const NetworkObject& object, NetworkSession& session) {
    viewId = static_cast<int>(object.viewId);
    owner_ = object.owner;
    // Makes Awake return early; otherwise it would judge the session's id by the range for
    // authored ones.
    networkObject_ = true;
    session_ = &session;
}

void NetworkView::Dispatch(const RemoteCallReceived& call) {
    // A handler that refuses mismatched arguments still counts as run, because its wrapper has
    // already logged the mismatch.
    if (rpcs_.Dispatch(call) == 0) {
        Debug::LogErrorf("{}: nothing here answers the remote call '{}'", Label(), call.method);
    }
}

std::vector<NetValue> NetworkView::WriteState() {
    std::vector<NetValue> values;
    StateWriter writer;
    for (const Observed& o : observed_) {
        if (!o.component) continue;
        writer.Clear();
        o.observable->WriteState(writer);
        // The count precedes its values: components writing 3 and 1 values give 3, a, b, c, 1, d.
        // A component that writes nothing still sends a 0 and so keeps its place.
        values.emplace_back(static_cast<std::int32_t>(writer.Values().size()));
        values.insert(values.end(), writer.Values().begin(), writer.Values().end());
    }
    // The counts use up the limit as well. A state that is too large is dropped whole, since a cut
    // one would end inside a group.
    if (values.size() > RoomProtocol::kMaxArguments) {
        Debug::LogErrorf("{}: its state has {} values, more than the {} a message carries; not sent", Label(), values.size(),
                         RoomProtocol::kMaxArguments);
        return {};
    }
    return values;
}

void NetworkView::ReadState(const StateReceived& state) {
    const std::vector<NetValue>& values = state.values;
    std::size_t at = 0;
    for (std::size_t k = 0; k < observed_.size() && at < values.size(); ++k) {
        const std::optional<std::int32_t> count = values[at].AsInt();
        // The sign is checked before the cast to an unsigned size. With 6 values and at = 4, a
        // count of 1 ends exactly at 6 and passes, while 2 would need 7 and is refused. Groups
        // before the damaged one have already been applied.
        if (!count || *count < 0 || at + 1 + static_cast<std::size_t>(*count) > values.size()) {
            Debug::LogErrorf("{}: damaged state from actor {} (group {} of {} values); skipped", Label(), state.sender, k + 1,
                             values.size());
            return;
        }
        const std::span<const NetValue> group(values.data() + at + 1, static_cast<std::size_t>(*count));
        // Moves on by the sent count, not by what the component reads, so one that reads too
        // little does not shift the next.
        at += 1 + static_cast<std::size_t>(*count);
        const Observed& o = observed_[k];
        if (!o.component) continue;
        const std::string& type = o.component->TypeName();
        StateReader reader(group, Label() + ", " + (type.empty() ? "component " + std::to_string(k + 1) : type));
        o.observable->ReadState(reader);
    }
}

std::string NetworkView::Label() const {
    return "NetworkView " + std::to_string(viewId) + " ('" + gameObject().name + "')";
}

}  // namespace engine
