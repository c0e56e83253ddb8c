/*
 * Routes the three buttons of the join tab to the screens and the manager that do the work.
 * Inviting opens the code popup and requests a private room, while the other two buttons hide this
 * tab and show the private or the public one instead. Each reference is tested before use, and an
 * unset one is passed over.
 */
#include "multiplayer/JoinRoomTab.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "core/Utils.h"
#include "engine/data/ComponentRegistry.h"
#include "multiplayer/InviteCodePopup.h"
#include "multiplayer/JoinPrivateRoom.h"
#include "multiplayer/JoinPublicRoom.h"
#include "multiplayer/MultiPlayerManager.h"

MARVOLT_COMPONENT(UI::JoinRoomTab)
MARVOLT_METHODS(UI::JoinRoomTab, Invite, UseCode, JoinTeam)

namespace UI {

using Managers::AudioManager;
using Managers::SFXType;

void JoinRoomTab::SetMultiPlayerManager(Managers::MultiPlayerManager* manager) { multiPlayerManager_ = manager; }

std::string JoinRoomTab::NewInviteCode() {
    std::string code = std::to_string(Helpers::Utils::GetUnixTime());
    code.erase(std::remove(code.begin(), code.end(), '.'), code.end());
    return code;
}

void JoinRoomTab::Invite() {
    AudioManager::PlayCue(SFXType::Click);
    InviteCodePopup* popup = _inviteCodePopup.Get();
    // The spinner before the request: a request refused at once answers before it returns.
    if (popup) {
        popup->Show(true);
        popup->Loading();
    }
    if (Managers::MultiPlayerManager* manager = multiPlayerManager_.Get()) manager->CreatePrivateRoom(NewInviteCode());
}

void JoinRoomTab::UseCode() {
    AudioManager::PlayCue(SFXType::Click);
    // Hiding deactivates this tab's own object, yet the method runs on and can still open the next
    // tab.
    Show(false);
    if (JoinPrivateRoom* tab = _joinPrivateRoom.Get()) tab->Show(true);
}

void JoinRoomTab::JoinTeam() {
    AudioManager::PlayCue(SFXType::Click);
    Show(false);
    if (JoinPublicRoom* tab = _joinPublicRoom.Get()) tab->Show(true);
}

}  // namespace UI
