#pragma once
// The four room events that the online screens react to.
namespace Managers {

enum class OnlineEvent {
    OnJoin = 0,       // the local player joined a room
    OnOtherJoin = 1,  // the other player joined
    OnLeft = 2,       // the local player left
    OnOtherLeft = 3,  // the other player left
};

}  // namespace Managers
