// The pieces the desktop game-services client draws its dialogs with, in the game's palette:
// the veil that keeps touches from the screen below, a parchment card, text, buttons with a
// darker edge and a cream rim, and the round close button of the card's top right corner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace qv::gameservices::kit {

inline constexpr std::uint32_t kInk = 0x2A2433;
inline constexpr std::uint32_t kCream = 0xFFF7E6;
inline constexpr std::uint32_t kMistDark = 0x5A5F7A;
inline constexpr std::uint32_t kDusk = 0xFF243150, kDuskEdge = 0xFF161E33;
inline constexpr std::uint32_t kTeal = 0xFF36A597, kTealEdge = 0xFF237065;
inline constexpr std::uint32_t kCoral = 0xFFE0604F, kCoralEdge = 0xFF9E3B2F;

std::shared_ptr<display::Shape> veil();
std::shared_ptr<display::Shape> card(double x, double y, double w, double h);
std::shared_ptr<display::TextField> text(const std::string& value, const std::string& lang, double x, double y,
                                         double w, double h, double size, std::uint32_t rgb, bool bold,
                                         display::TextAlign align = display::TextAlign::Center);
// A control of one piece (its children take no touches of their own) at (x, y); `tapped`
// runs on a tap.
std::shared_ptr<display::Clip> button(const std::string& name, double x, double y, double w, double h,
                                      std::uint32_t face, std::uint32_t edge, std::function<void()> tapped);
// The round coral close button, centred on (cx, cy).
std::shared_ptr<display::Clip> closeButton(const std::string& name, double cx, double cy,
                                           std::function<void()> tapped);

}  // namespace qv::gameservices::kit
