#pragma once
// A label that shows which build is running (GameVersion::Label), set when it starts. Without
// an asset it shows the build's own version and revision.
#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "ui/GameVersion.h"

namespace UI {

class VersionText : public engine::Behaviour {
public:
    engine::AssetRef<GameVersion> gameVersion;
    engine::Ref<engine::Text> textField;
    MARVOLT_FIELDS(VersionText, gameVersion, textField)

    void Start() override;
};

}  // namespace UI
