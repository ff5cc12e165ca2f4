/*
 * Prepares the menu in two steps: the platform and title are published on creation, before other
 * components start, and the version and the saved settings follow on start. The device's
 * orientation is free for as long as this component lives and is locked again when it is
 * destroyed.
 */
#include "game/core/startup/platform_preference.h"

#include "engine/core.h"
#include "engine/render/render_settings.h"
#include "engine/ui/text.h"
#include "game/core/controls/device_orientation.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/settings/global_game_play.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/settings/global_input.h"

namespace skyrend {

// Early, so that the rest of the menu starts with the settings loaded.
COMPONENT(PlatformPreference,
          FIELDS(platformDist, gameTitle, gameVersion, gameVersionBundleCode, versionText,
                 quitButton),
          ORDER(-90));

void PlatformPreference::onCreate() {
  GlobalDist::platDist = platformDist;
  Global::gameTitle = gameTitle;
}

void PlatformPreference::onStart() {
  freeDeviceOrientation();
  RenderSettings::ambience().fog = true;
  // The default fields would give "Version 1.0.0 (6)".
  versionText->text = fmt::format("Version {} ({})", gameVersion, gameVersionBundleCode);
  Global::gameVersion = gameVersion;
  Global::gameBundleVersionCode = gameVersionBundleCode;

  GlobalGraphics::_LoadSettings();
  GlobalInput::_LoadSettings();
  GlobalPilotProfile::_LoadSettings();
  GlobalGamePlay::_LoadSettings();
  quitButton->setActive(true);
}

void PlatformPreference::onDestroy() { lockDeviceOrientation(); }

}  // namespace skyrend
