// A free item; see item_clip.h.
#include "level/objects/item_clip.h"

namespace qv::level::objects {

void ItemClip::onConstruct() {
    addFrameScript(1, [this] {
        stop();
        if (!bind()) return;
        if (isView()) takeNoTouches();
        if (data_->variantA && !isView()) host_->holdInput(false);
        offerItems();
    });
}

}  // namespace qv::level::objects
