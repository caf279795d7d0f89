// The common ground of the kit's behaviours: each reaches the shell only through the bridge
// it was made with (the game's one CommonCode), keeps no state of its own and wires its
// controls under fixed keys, so wiring a control again replaces its handler instead of
// adding a second one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "level/contract/common_code.h"
#include "platform/display/clip.h"

namespace qv::level::kit {

using Action = std::function<void(const display::Event&)>;

class KitClip : public display::Clip {
public:
    explicit KitClip(CommonCode& bridge) : bridge_(bridge) {}

protected:
    CommonCode& bridge() const { return bridge_; }

    // Runs `action` when the finger goes down on `target` (press) or completes a tap on it.
    // The handler holds this clip weakly: a control kept after its panel went does nothing.
    void onPress(display::DisplayObject* target, Action action);
    void onTap(display::DisplayObject* target, Action action);

    // The level's scene clip for a kit class placed in one of its holders: the parent of the
    // holder. Null when the class is not (yet) inside a holder inside a clip.
    display::Clip* sceneOfHolder() const;

    // Shows the page labelled with the bridge's language, if the clip has one.
    void showBridgeLanguage();

private:
    void wire(display::DisplayObject* target, display::EventType type, Action action);

    CommonCode& bridge_;
};

// Sends a level's scene clip to its game screen ("game"); nothing for null.
void sendToGame(display::Clip* scene);

// The named clip at `path` below `holder` (a child, or "a.b" a child of a child), or null.
std::shared_ptr<display::Clip> clipOf(const display::Clip& holder, std::string_view path);

}  // namespace qv::level::kit
