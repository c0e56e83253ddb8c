#pragma once
// Binds the text label on its object to one key of the text table. The label fills itself once
// the table is ready (checked every 0.03 s from its first frame) and again whenever the table is
// replaced while the binding is enabled. A key the table lacks leaves the authored text in place.
#include <string>
#include <string_view>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"

namespace Localization {

class LocalizedText : public engine::Behaviour {
public:
    static constexpr float kReadyPollSeconds = 0.03f;

    std::string key;
    // The label's alignment follows the language's direction (right in Arabic).
    bool isAligned = false;
    MARVOLT_FIELDS(LocalizedText, key, isAligned)

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Fills the label from the table (the label's current text is the fallback).
    void PopulateText();
    // Sets the label's text directly, bypassing the table.
    void SetText(std::string_view otherText);

    engine::Text* label() const { return text_.Get(); }

private:
    engine::Routine WaitForTable();
    engine::Text* FindLabel();

    engine::Ref<engine::Text> text_;
};

}  // namespace Localization
