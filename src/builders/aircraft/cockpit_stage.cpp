// The inside of the player's aircraft. Its frame and walls belong to the model.

#include "builders/aircraft/cockpit/instrument_panel.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/cockpit/gauges/air_data.h"
#include "game/cockpit/gauges/clocks.h"
#include "game/cockpit/gauges/flight_instruments.h"
#include "game/cockpit/gauges/gmeter.h"
#include "game/core/layers.h"
#include "game/flight/systems/sim_landing_gear.h"

namespace skyrend {
namespace {

template <class Gauge>
Ref<Object> holderOf(const Object& instruments) {
  // Sees just the gauges that addGauge has moved below `instruments` for being always on. For a
  // gauge that stayed in the cockpit, or that the panel lacks, the result is null.
  const Ref<Gauge> gauge = instruments.getBelow<Gauge>(Search::All);
  return gauge ? &gauge->object() : nullptr;
}

Light& addLamp(Object& parent, const std::string& name, Vec3 place, Color color, float range) {
  auto& lamp = parent.addChild(name, place).add<Light>();
  lamp.color = color;
  lamp.range = range;
  lamp.object().setActive(false);
  return lamp;
}

void addLights(AircraftBuild& build, Object& interior, Object& instruments,
               std::shared_ptr<Material> faces) {
  // Sits on `instruments` and not on `interior`, which the manager below receives as the part for
  // the cockpit view only.
  auto& lights = instruments.add<CockpitLightController>();
  lights.panelMaterial = std::move(faces);
  lights.simLandingGear = build.root.getBelow<SimLandingGear>(Search::All);
  lights.cockpitLight =
      addLamp(interior, "Cockpit Light", {0, -0.2f, 0.2f}, Color::hex(0xff9a55), 1.1f);
  lights.cockpitLight->intensity = 2;

  // Hangs on the root, so the layer given to the interior does not reach it.
  Light& taxi =
      addLamp(build.root, "Taxi Light", {0, -1, build.airframe.nose}, Color::hex(0xfff2d8), 120);
  taxi.kind = Light::Kind::Spot;
  taxi.spotAngle = 50;
  taxi.intensity = 3;
  taxi.object().setLocalEuler({build.airframe.parkedPitch + 4, 0, 0});
  lights.taxLight = taxi;
}

}  // namespace

void cockpitStage(AircraftBuild& build) {
  if (!build.isPlayer()) return;
  Object& instruments = build.root.addChild("Instruments");
  Object& interior = build.parts.fuselage->addChild("Cockpit", build.airframe.eye);
  addFurnishings(build, interior);
  // The panel is an argument here and so is finished before addLights begins, which needs the
  // material of its faces.
  addLights(build, interior, instruments, addInstrumentPanel(build, interior, instruments));
  // Has to follow the furnishings, the lamps and the panel, since it reaches what is there by now.
  // The same goes for the loop over the renderers.
  interior.setLayerBelow(layers::kCockpit);
  for (const auto renderer : interior.allBelow<MeshRenderer>(Search::All))
    renderer->castShadows = false;

  auto& manager = instruments.add<InstrumentManager>();
  manager.enableInCockpitOnly = interior;
  // These look-ups work only after addInstrumentPanel has placed the gauges.
  manager.ASI = holderOf<ASI>(instruments);
  manager.ALT = holderOf<ALT>(instruments);
  manager.GMeter = holderOf<Gmeter>(instruments);
  manager.isNoGMeterGauge = false;  // every panel shows it
}

}  // namespace skyrend
