#pragma once

#include "builders/aircraft/aircraft_sheet.h"

namespace skyrend {

class Material;

/// What the painted material of every aircraft and skin is called.
inline constexpr std::string_view kAircraftSkinName = "Skin";

/// The material of one of the sheet's skins: camouflage, panels, stains and markings, laid out by
/// the SkinAtlas. Its picture is painted when it is first drawn.
std::shared_ptr<Material> makeAircraftSkin(const AircraftSheet& sheet, std::size_t skin);

}  // namespace skyrend
