#pragma once

#include "builders/nation.h"
#include "engine/math/math.h"

namespace skyrend {

class Painter;

namespace paints {
inline constexpr Color kWhite = Color::hex(0xe6e4dc);
inline constexpr Color kBlack = Color::hex(0x17181a);
inline constexpr Color kRed = Color::hex(0xa8231f);
inline constexpr Color kBlue = Color::hex(0x1c2a55);
inline constexpr Color kYellow = Color::hex(0xd9ad1f);
}  // namespace paints

/// Upper surfaces wear the subdued form, without its bright rings or borders.
enum class InsigniaForm { Full, Subdued };

/// A nation's roundel, star or bar cross, upright in the picture.
void paintInsignia(Painter& painter, Nation nation, Vec2 centre, float radius,
                   InsigniaForm form = InsigniaForm::Full);

}  // namespace skyrend
