#pragma once
// A developer tool that pages through the whole text table on its label: 0.2 s after its first
// frame it shows the first value; the down arrow shows the next one and the up arrow the
// previous one, as "<index>: <value>", stopping at both ends.
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"

namespace Localization {

class TextTester : public engine::Behaviour {
public:
    static constexpr float kStartDelaySeconds = 0.2f;

    engine::Ref<engine::Text> myTextMesh;
    std::vector<std::string> localizedText;
    int counter = 0;
    MARVOLT_FIELDS(TextTester, myTextMesh)

    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine CopyTable();
    void ShowCounter();
};

}  // namespace Localization
