#pragma once
// The join tab: invite a friend (a private room with a fresh invite code), use a friend's
// code, or join a team (the public rooms of the chosen level). Its fourth button opens the
// older room window (MultiPlayerWindow: quick play, rooms by name).
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "multiplayer/LobbyPanel.h"

namespace Managers {
class MultiPlayerManager;
}

namespace UI {

class InviteCodePopup;
class JoinPrivateRoom;
class JoinPublicRoom;

class JoinRoomTab : public LobbyPanel {
public:
    engine::Ref<InviteCodePopup> _inviteCodePopup;
    engine::Ref<JoinPrivateRoom> _joinPrivateRoom;
    engine::Ref<JoinPublicRoom> _joinPublicRoom;
    MARVOLT_FIELDS(JoinRoomTab, _inviteCodePopup, _joinPrivateRoom, _joinPublicRoom)

    void SetMultiPlayerManager(Managers::MultiPlayerManager* manager);
    void Invite();
    void UseCode();
    void JoinTeam();

    // The invite code of a room made now: the Unix time in whole seconds, digits only.
    static std::string NewInviteCode();

private:
    engine::Ref<Managers::MultiPlayerManager> multiPlayerManager_;
};

}  // namespace UI
