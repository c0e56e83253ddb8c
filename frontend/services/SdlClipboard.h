#pragma once
// The system clipboard through SDL (needs SDL's video subsystem, which the window starts).
#include "engine/services/Clipboard.h"

namespace frontend {

class SdlClipboard : public engine::Clipboard {
public:
    bool SetText(std::string_view text) override;
    std::string GetText() const override;
};

}  // namespace frontend
