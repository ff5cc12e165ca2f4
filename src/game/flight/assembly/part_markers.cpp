/*
 * Registers the marks and lists the fields through which their data is reached by name. A field
 * added to a mark's struct needs adding to its list here too, and BASE has to match the struct's
 * parent.
 */
#include "game/flight/assembly/part_markers.h"

#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace skyrend {

COMPONENT(PartMarker, UNSENT(RemovePMScript));
COMPONENT(PM_Aircraft, BASE(PartMarker),
          FIELDS(upgradeCode, propAnimationClip, defaultEngine, engineUpgrades, propStrikeClip,
                 engineSoundNear, engineSoundInternal, engineSoundFar));
COMPONENT(PM_Cockpit, BASE(PartMarker), FIELDS(LOD));
COMPONENT(PM_Engine, BASE(PartMarker),
          FIELDS(LOD, damagedPropeller, propSpinRenderer, propStaticRenderer, propDamageRenderer,
                 propDamageCollider, propAnimationClip));
COMPONENT(PM_FuelTank, BASE(PartMarker), FIELDS(childParts));
COMPONENT(PM_Fuse, BASE(PartMarker), FIELDS(LOD, childParts, isMainFuse));
// Has no BASE because it derives straight from Component, so it lacks RemovePMScript.
COMPONENT(PM_Turret, FIELDS(tYaw, tPitch));
COMPONENT(PM_Wheel, BASE(PartMarker), FIELDS(wheelRender));
COMPONENT(PM_Wing, BASE(PartMarker), FIELDS(NACA, WingArea, LOD, controlSurfacePivot, childParts));

}  // namespace skyrend
