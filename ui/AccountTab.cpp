/*
 * Carries a field's verdict from AccountFields to the form: Judge stores the value and shows or
 * hides the error label. End-of-edit listeners are registered under the tab itself, which is how
 * ForgetEndEdit finds them again. The helpers that take a label or field accept null, so a tab can
 * leave one unassigned.
 */
#include "ui/AccountTab.h"

#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "localization/LocalizationManager.h"
#include "engine/net/RoomClient.h"
#include "multiplayer/MultiPlayerManager.h"
#include "ui/CloudSaveFlow.h"

namespace UI {

bool AccountTab::Judge(const AccountFields::Check& check, engine::Text* label, std::string& value) {
    // Written before the verdict is looked at, so a refusal also wipes a value accepted earlier.
    value = check.value;
    if (check.ok) {
        HideError(label);
        return true;
    }
    engine::Debug::LogWarning(check.warning);
    ShowError(label, check.key);
    return false;
}

void AccountTab::ShowError(engine::Text* label, std::optional<std::string_view> key) {
    if (!label) return;
    // Without a key or a localization manager the label keeps the text it has.
    if (key)
        if (auto* texts = Managers::LocalizationManager::instance.Get())
            label->text = texts->GetLocalizedTextValue(*key, label->text);
    label->gameObject().SetActive(true);
}

void AccountTab::HideError(engine::Text* label) {
    if (label) label->gameObject().SetActive(false);
}

std::string AccountTab::ShownText(const engine::InputField* field) { return field ? field->DisplayText() : std::string(); }

std::string AccountTab::Value(const engine::InputField* field) { return field ? field->text : std::string(); }

void AccountTab::Clear(engine::InputField* field) {
    if (field) field->SetTextWithoutNotify("");
}

void AccountTab::OnEndEdit(engine::InputField* field, std::function<void(engine::InputField&)> submit) {
    if (!field) return;
    // The listener captures the bare field pointer and hands the field itself to submit, not the
    // text it is given.
    field->onEndEdit.AddListener(this, [field, submit = std::move(submit)](const std::string&) { submit(*field); });
}

void AccountTab::ForgetEndEdit(engine::InputField* field) {
    if (field) field->onEndEdit.RemoveListener(this);
}

CloudSaveFlow* AccountTab::Flow() {
    // Looked up again on each call until one is found, then kept.
    if (!flow_) flow_ = gameObject().GetComponentInParent<CloudSaveFlow>();
    if (!flow_) engine::Debug::LogError("No CloudSaveFlow above the account tab: the saves are not compared");
    return flow_.Get();
}

void AccountTab::SetNickname(const std::string& name) {
    if (auto* rooms = Managers::MultiPlayerManager::instance.Get()) rooms->Client().SetNickname(name);
}

}  // namespace UI
