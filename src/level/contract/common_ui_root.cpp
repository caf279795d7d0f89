// The kit root's first frame; see common_ui_root.h.
#include "level/contract/common_ui_root.h"

namespace qv::level {

void CommonUiRoot::onConstruct() {
    addFrameScript(1, [this] { commonObj = &CommonCode::getInstance(); });
}

}  // namespace qv::level
