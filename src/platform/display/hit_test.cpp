// Which object takes a touch at a stage point: the topmost visible one whose content
// contains it, as the rules in stage.h say. Points are mapped into each object's own
// coordinates, so rotated and scaled objects are hit exactly, not by their bounding boxes.
#include "platform/display/clip.h"

namespace qv::display {

namespace {
// Whether the point falls on visible content of `o`; for a clip, on any visible descendant.
// Alpha does not matter: a fully transparent object still takes touches.
bool outsideWindow(const Clip& clip, Point stagePoint) {
    return clip.clipRect() && !clip.clipRect()->contains(clip.globalToLocal(stagePoint));
}

bool hitsContent(const DisplayObject& o, Point stagePoint) {
    if (!o.visible()) return false;
    if (o.kind() == ObjectKind::Clip) {
        if (outsideWindow(static_cast<const Clip&>(o), stagePoint)) return false;
        for (const auto& c : static_cast<const Clip&>(o).children()) {
            if (hitsContent(*c, stagePoint)) return true;
        }
        return false;
    }
    return o.contentBounds().contains(o.globalToLocal(stagePoint));
}
}  // namespace

DisplayObject* Clip::hitTest(Point stagePoint) {
    if (!visible_ || outsideWindow(*this, stagePoint)) return nullptr;
    if (!mouseChildren_) return mouseEnabled_ && hitsContent(*this, stagePoint) ? this : nullptr;
    return hitTestChildren(stagePoint);
}

DisplayObject* Clip::hitTestChildren(Point stagePoint) {
    // Last drawn first. An object that does not take the touch lets it through to what lies
    // below it.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[static_cast<std::size_t>(i)].get();
        if (!c->visible()) continue;
        if (c->kind() == ObjectKind::Clip) {
            if (DisplayObject* hit = static_cast<Clip*>(c)->hitTest(stagePoint)) return hit;
        } else if (c->contentBounds().contains(c->globalToLocal(stagePoint))) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace qv::display
