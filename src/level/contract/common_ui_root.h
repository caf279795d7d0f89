// The root clip of the kit package "CommonUi1" (behaviour "CommonUi1Root"): on its first
// frame it fetches the bridge and offers it as `commonObj`, which the shell takes once the
// kit has loaded.
#pragma once

#include "level/contract/common_code.h"
#include "platform/display/clip.h"

namespace qv::level {

class CommonUiRoot : public display::Clip {
public:
    static constexpr const char* kBehaviour = "CommonUi1Root";

    CommonCode* commonObj = nullptr;

protected:
    void onConstruct() override;
};

}  // namespace qv::level
