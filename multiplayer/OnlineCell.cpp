/*
 * Shows one online level as a cell and passes a press on it to whoever set the click callback. The
 * state is worked out from the save record whenever it is needed and is not stored, so setView has
 * to be called again for the lock and the mark to follow new progress.
 */
#include "multiplayer/OnlineCell.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "multiplayer/MultiPlayerManager.h"

MARVOLT_COMPONENT(UI::OnlineCell)
MARVOLT_METHODS(UI::OnlineCell, OnClick)

namespace UI {

OnlineCell::State OnlineCell::StateOf(const Missions::OnlineQuestSo& level) {
    // The lock is tested first, so a level listed as completed still shows as locked if it cannot
    // be played. For a playable level with OnlineID 3, the list {1, 3} gives Done and {1, 2} gives
    // Open.
    if (!Managers::MultiPlayerManager::CanPlay(level)) return State::Locked;
    const std::vector<int>& done = Managers::SaveLoad::gameData.onlineDoneLevels;
    const bool completed = std::find(done.begin(), done.end(), static_cast<int>(level.OnlineID)) != done.end();
    return completed ? State::Done : State::Open;
}

void OnlineCell::Awake() {
    if (engine::Button* b = button.Get()) b->onClick.AddListener([this] { OnClick(); });
}

void OnlineCell::setView(const Missions::OnlineQuestSo& shown) {
    // The cell keeps a pointer, so the level must outlive the cell's use of it.
    level = &shown;
    if (engine::Image* image = _image.Get()) {
        // A level without a picture leaves the sprite already on the image.
        if (!shown.image.empty()) image->sprite = shown.image;
    }
    if (engine::Text* label = nameText.Get()) label->text = shown.name;
    const State state = StateOf(shown);
    if (engine::Button* b = button.Get()) b->interactable = state != State::Locked;
    if (engine::GameObject* lock = Lock.Get()) lock->SetActive(state == State::Locked);
    if (engine::GameObject* mark = check.Get()) mark->SetActive(state == State::Done);
}

void OnlineCell::OnClick() {
    // A locked cell's button is not interactable; a call made some other way is refused too.
    if (!level || StateOf(*level) == State::Locked) return;
    if (click) click(*level);
    Managers::AudioManager::PlayCue(Managers::SFXType::Click);
}

}  // namespace UI
