// What the promotion package may hold, beyond what the package loader checks for every
// package: it is a campaign's art beside the game's own classes, so it names no behaviour,
// imports nothing, and names its classes and sounds so that they can never take a name a
// package of the game uses ("newgame1", or under "newGamepromotionsize1new.").
#pragma once

#include <span>
#include <variant>

#include "platform/packages/package.h"
#include "platform/result.h"

namespace qv::promotion {

// The bytes as the promotion package, checked by the package loader and by the rule above.
Result<packages::Package> loadPromotionPackage(std::span<const std::uint8_t> bytes);

}  // namespace qv::promotion
