/*
 * Turns a few stored choices into the draw distances, quality and shadows in force. _LoadSettings
 * is the path to that: it starts from the defaults, lays the stored group over them, derives the
 * distances, tells the cameras and sets the renderer. SaveSettings reads the panel, stores the
 * choices and then runs that same path. LoadDefault changes just the choices and the controls, so
 * the derived distances stay as they were until a save.
 */
#include "game/core/settings/global_graphics.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/render/render_settings.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/settings/camera_layer_culling.h"
#include "game/core/settings/rear_view_mirror.h"
#include "game/core/settings/view_zoom.h"

namespace skyrend {
namespace {

// Its presence says that the group is stored. A new suffix makes old values count as absent.
constexpr const char* kVisibilityKey = "visibility_2";

// Loading and saving both walk this table, so a choice added here is stored and read back under
// the same key. It also needs a default in _LoadDefault, for devices with nothing stored.
constexpr std::pair<const char*, int*> kStoredChoices[] = {
    {"realtimeShadow", &GlobalGraphics::realtimeShadow},
    {"isRenderCloud", &GlobalGraphics::isRenderCloud},
    {"qualityLevel", &GlobalGraphics::qualityLevel},
    {"simplifyGraphic", &GlobalGraphics::simplifyGraphic},
};

constexpr float kLeastVisibility = 0.25f;
constexpr float kMostVisibility = 4;
constexpr float kLeastFieldOfView = 0.1f;
constexpr float kMostFieldOfView = 1.5f;
constexpr int kLowMemory = 512;  // MB

// The distances are plain statics and do not follow visibility by themselves, so this must run
// after a change to it. At the usual 0.75 the background ends at 11250 m and the closest layer at
// 198.75 m.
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

COMPONENT(GlobalGraphics,
          FIELDS(visibilitySlider, fovSlider, qualitySlider, realtimeShadowToggle,
                 volumetricCloudToggle, simplifyGraphicsToggle),
          MESSAGES(SaveSettings, LoadDefault, DisplayRequireToQuitGamePlay), CALLED(LoadSettings));
STATICS(GlobalGraphics, visibility, fieldOfView, realtimeShadow, isRenderCloud, qualityLevel,
        simplifyGraphic, isLowMemoryDevice, BackgroundMaxDistance, FarMaxDistance,
        MiddleMaxDistance, CloseMaxDistance, VeryCloseMaxDistance, SuperCloseMaxDistance,
        TerrainLOD0MaxDistance, TerrainLOD1MaxDistance, TerrainLOD2MaxDistance,
        TerrainLOD3MaxDistance);

void GlobalGraphics::_LoadSettings() {
  // The defaults come first, so the visibility and field of view passed below as fallbacks are the
  // usual ones and not what an earlier load left behind.
  _LoadDefault();
  if (Preferences::has(kVisibilityKey)) {
    visibility =
        Preferences::getFloatWithin(kVisibilityKey, kLeastVisibility, kMostVisibility, visibility);
    fieldOfView = Preferences::getFloatWithin("fieldOfView", kLeastFieldOfView, kMostFieldOfView,
                                              fieldOfView);
    // SaveSettings writes the group as a whole, so the one key tested above vouches for these too.
    for (const auto& [key, choice] : kStoredChoices) *choice = Preferences::getInt(key);
  }
  isLowMemoryDevice = Device::memoryMegabytes() <= kLowMemory;
  deriveDistances();
  // Each camera holds its own copy of the distances, so new ones must be handed over.
  for (const auto culling : Scene::all<CameraLayerCulling>(Search::All))
    culling->ApplyDistSettings();
  // Only the renderer's value is clamped, as the stored integer is read without bounds; the static
  // keeps the number as it was read.
  RenderSettings::qualityLevel = std::clamp(qualityLevel, 0, RenderSettings::kQualityLevels - 1);
  RenderSettings::shadows = realtimeShadow != 0;
}

void GlobalGraphics::_LoadDefault() {
  visibility = kUsualVisibility;
  fieldOfView = 0.65f;
  realtimeShadow = 0;
  isRenderCloud = 1;
  // Without a graphics card only the lowest quality keeps the pictures coming.
  qualityLevel = RenderSettings::softwareRenderer ? 0 : 2;
  simplifyGraphic = 0;
}

void GlobalGraphics::onStart() { LoadSettings(); }

void GlobalGraphics::LoadSettings() {
  _LoadSettings();
  SetSliderToggleValue();
}

void GlobalGraphics::SaveSettings() {
  // The panel must be read first, because the lines below store and apply the statics, not the
  // controls.
  SetValue();
  Preferences::setFloat(kVisibilityKey, visibility);
  Preferences::setFloat("fieldOfView", fieldOfView);
  for (const auto& [key, choice] : kStoredChoices) Preferences::setInt(key, *choice);
  // The setting is in hundreds of degrees, so 0.65 becomes 65.
  ViewZoom::currentFOV = ViewZoom::defaultFOV = fieldOfView * 100;
  // This has to follow the writes: it resets the statics to the defaults and reads them back from
  // the preferences, so run any earlier it would bring back the previous choices.
  _LoadSettings();
  if (const auto mirror = Scene::first<RearViewMirror>()) {
    mirror->broadcast("OnBecameVisible");
  }
}

void GlobalGraphics::LoadDefault() {
  _LoadDefault();
  SetSliderToggleValue();
}

void GlobalGraphics::DisplayRequireToQuitGamePlay() {
  if (!contains(Scene::name(), "MainGamePlay")) return;
  MessageBoxCaller::notice(object(), "This option is only affected on the next gameplay!");
}

void GlobalGraphics::SetValue() {
  // The lower bounds match those used in loading. A slider at 0 gives a visibility of 0.25, which
  // still draws the background to 3750 m instead of shrinking every distance to nothing.
  visibility = std::max(visibilitySlider->value, kLeastVisibility);
  fieldOfView = std::max(fovSlider->value, kLeastFieldOfView);
  qualityLevel = roundToInt(qualitySlider->value);
  realtimeShadow = realtimeShadowToggle->on;
  isRenderCloud = volumetricCloudToggle->on;
  simplifyGraphic = simplifyGraphicsToggle->on;
}

void GlobalGraphics::SetSliderToggleValue() {
  visibilitySlider->setValue(visibility);
  fovSlider->setValue(fieldOfView);
  qualitySlider->setValue(static_cast<float>(qualityLevel));
  // Silently, or merely opening the panel in a battle would raise the toggles' notice.
  realtimeShadowToggle->on = realtimeShadow > 0;
  volumetricCloudToggle->on = isRenderCloud > 0;
  simplifyGraphicsToggle->on = simplifyGraphic > 0;
}

}  // namespace skyrend
