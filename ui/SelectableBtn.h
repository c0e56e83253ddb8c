#pragma once
// A toggle cell of a list of choices (an analysis option): a click flips its check mark and
// tells onSelectionChanged. No sound; the list plays its own.
#include <functional>
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {

class SelectableBtn : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> check;
    engine::Ref<engine::Image> mainImage;
    bool isChecked = false;
    int ID = 0;
    std::string choiceName;
    MARVOLT_FIELDS(SelectableBtn, nameText, check, mainImage, isChecked, ID, choiceName)

    std::function<void(SelectableBtn&)> onSelectionChanged;

    void Start() override;

    void SetID(int id) { ID = id; }
    int GetID() const { return ID; }
    void OnClick();
    void SetImage(const std::string& sprite);

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace UI
