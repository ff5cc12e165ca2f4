// The sights and scopes of the player's aircraft, which serve the weapons that it has by now.

#include "builders/aircraft/aircraft_build.h"
#include "engine/content/object_reader.h"
#include "engine/render/camera.h"
#include "game/cockpit/scopes/fire_radar_display.h"
#include "game/cockpit/scopes/tele_scope_manager.h"
#include "game/cockpit/sensors/tfr_display.h"
#include "game/combat/sights/auto_drop_bombs.h"
#include "game/combat/sights/player_bombardier_computer.h"
#include "game/combat/weapons_manager.h"
#include "game/core/layers.h"
#include "game/flight/sim_plane_auto_pilot.h"

namespace skyrend {
namespace {

constexpr float kTelescopeRest = 45;  // degrees down

void addTelescope(AircraftBuild& build) {
  // Its parent is the root, so that its call for the autopilot reaches the whole aircraft.
  const Vec3 window = build.airframe.bellyAt(0.08f * build.sheet.length);
  Object& scope = build.root.addChild("Telescope", window, fromEuler(kTelescopeRest, 0, 0));
  auto& camera = scope.add<Camera>();
  camera.setEnabled(false);
  // Every layer but these two is drawn, so neither the cockpit nor the scopes that addAvionics
  // moves to kScopes can block the telescope's view.
  camera.layers = ~(layerBit(layers::kCockpit) | layerBit(layers::kScopes));
  // This search and the next cover the aircraft as it stands now, so the bombardier computer and
  // the weapons managers have to be attached before this stage runs.
  scope.add<TeleScopeManager>().bombardierComp =
      build.root.getBelow<PlayerBombardierComputer>(Search::All);
  scope.add<AutoDropBombs>().weaponMans = build.root.allBelow<WeaponsManager>(Search::All);
}

void addAvionics(AircraftBuild& build) {
  Object& avionics = build.root.addChild("Avionics", build.airframe.eye);
  readObject(ContentFiles::read("vehicles/avionics/" + build.sheet.avionics), avionics);
  // Layers are set only after the content file has been read into the object, since its children
  // come from there. A set of avionics may lack either child.
  if (const auto scopes = avionics.findChild("Scopes")) scopes->setLayerBelow(layers::kScopes);
  if (const auto screens = avionics.findChild("Screens")) screens->setLayerBelow(layers::kCockpit);
  if (const auto autopilot = build.root.getBelow<SimPlaneAutoPilot>(Search::All)) {
    autopilot->TFR_Radar = avionics.getBelow<TFR_Display>(Search::All);
  }
  if (const auto autopilot = build.root.getBelow<SimPlaneAutoPilot>(Search::All))
    autopilot->TFR_Radar = avionics.getBelow<TFR_Display>(Search::All);
  // Without a fire radar there is nothing to tell about the loadouts.
  const auto scope = avionics.getBelow<FireRadarDisplay>(Search::All);
  if (!scope) return;
  // Adds one entry per weapons manager, behind those the list already holds: three managers make
  // three more entries.
  for (const auto loadout : build.root.allBelow<WeaponsManager>(Search::All)) {
    scope->missilePod_more.emplace_back(loadout->object());
  }
}

}  // namespace

void sightsStage(AircraftBuild& build) {
  if (!build.isPlayer()) return;
  const AircraftKind kind = build.sheet.kind;
  // The two steps are independent: a bomber without avionics still gets its telescope, and a
  // fighter with avionics gets only those.
  if (kind == AircraftKind::Bomber || kind == AircraftKind::HeavyBomber) addTelescope(build);
  if (!build.sheet.avionics.empty()) addAvionics(build);
}

}  // namespace skyrend
