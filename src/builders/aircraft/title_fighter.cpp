#include "builders/sounds/sources.h"
#include "engine/core.h"
#include "game/core/behaviours/transforms.h"
#include "game/core/vehicle_sheets.h"

namespace skyrend {
namespace {

/// The hangar's model as it looks in flight, and nothing that would act on the game.
void buildTitleFighter(Object& root) {
  const Template display = Template::get(VehicleSheets::templates("UK_SPIT_MK1A").displayPath());
  Object& model = display.root().findChild("Model")->clone(&root);
  model.setLocalPose({}, {});
  for (Object* part : model.subtree(Search::All)) {
    const std::string& name = part->name();
    if (name.ends_with("Leg") || name.ends_with("Blades")) part->setActive(false);
    if (name.ends_with("Disc") || name == "Pilot") part->setActive(true);
  }
  root.add<FormationSway>();

  // The formation is heard from the title's first moment, before its music begins, and under it.
  AudioSource& engine = addSource(root, "engine_inline");
  engine.loop = engine.playOnEnable = true;
  engine.group = "effects";
  engine.minDistance = 30;
  engine.maxDistance = 800;
  engine.fadeOut = 1.5f;
  engine.setVolume(0.3f);
}

}  // namespace

RESOURCES(titleFighter) { Template::define("objects/TitleFighter", buildTitleFighter); }

}  // namespace skyrend
