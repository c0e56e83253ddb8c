#pragma once
// A component whose state a NetworkView streams. On the client that controls the view the
// session asks WriteState several times a second; on the others ReadState gets the values in
// the order they were written. Both sides must write and read the same values in the same
// order; a reader that finds something else is told so (StateReader logs and skips it).
//
//   class Door : public engine::Behaviour, public engine::NetworkObservable {
//       void WriteState(engine::StateWriter& out) override { out.Write(open); }
//       void ReadState(engine::StateReader& in) override { if (auto v = in.Read<bool>()) open = *v; }
//   };
namespace engine {

class StateReader;
class StateWriter;

class NetworkObservable {
public:
    virtual ~NetworkObservable() = default;
    virtual void WriteState(StateWriter& out) = 0;
    virtual void ReadState(StateReader& in) = 0;
};

}  // namespace engine
