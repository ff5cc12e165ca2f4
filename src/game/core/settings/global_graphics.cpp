#include "game/core/settings/global_graphics.h"

#include "engine/core.h"
#include "engine/device/preferences.h"

namespace skyrend {
namespace {

// Its presence says that the group is stored. A new suffix makes old values count as absent.
constexpr const char* kVisibilityKey = "visibility_2";

void deriveDistances() {
  const float visibility = GlobalGraphics::visibility;
  GlobalGraphics::BackgroundMaxDistance = visibility * 15000;
  GlobalGraphics::FarMaxDistance = visibility * 7500;
  GlobalGraphics::MiddleMaxDistance = visibility * 2500;
  GlobalGraphics::CloseMaxDistance = visibility * 1000;
  GlobalGraphics::VeryCloseMaxDistance = visibility * 500;
  GlobalGraphics::SuperCloseMaxDistance = visibility * 265;
  GlobalGraphics::TerrainLOD0MaxDistance = visibility * 10000;
  GlobalGraphics::TerrainLOD1MaxDistance = visibility * 20000;
  GlobalGraphics::TerrainLOD2MaxDistance = visibility * 60000;
  GlobalGraphics::TerrainLOD3MaxDistance = visibility * 80000;
}

}  // namespace

STATICS(GlobalGraphics, visibility, fieldOfView, realtimeShadow, isRenderCloud, qualityLevel,
        simplifyGraphic, isLowMemoryDevice, BackgroundMaxDistance, FarMaxDistance,
        MiddleMaxDistance, CloseMaxDistance, VeryCloseMaxDistance, SuperCloseMaxDistance,
        TerrainLOD0MaxDistance, TerrainLOD1MaxDistance, TerrainLOD2MaxDistance,
        TerrainLOD3MaxDistance);

void GlobalGraphics::_LoadSettings() {
  if (Preferences::has(kVisibilityKey)) {
    visibility = Preferences::getFloat(kVisibilityKey);
    fieldOfView = Preferences::getFloat("fieldOfView");
    realtimeShadow = Preferences::getInt("realtimeShadow");
    isRenderCloud = Preferences::getInt("isRenderCloud");
    qualityLevel = Preferences::getInt("qualityLevel");
    simplifyGraphic = Preferences::getInt("simplifyGraphic");
  } else {
    _LoadDefault();
  }
  deriveDistances();
}

void GlobalGraphics::_LoadDefault() {
  visibility = 0.75f;
  fieldOfView = 0.65f;
  realtimeShadow = 0;
  isRenderCloud = 1;
  qualityLevel = 2;
  simplifyGraphic = 0;
}

}  // namespace skyrend
