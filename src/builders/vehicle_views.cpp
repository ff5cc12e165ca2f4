/*
 * Adds the objects through which a vehicle is seen and through which it sees: camera mounts, the
 * spectator's details, gunsight and radar. Each camera view is a chain of tagged objects, a pivot
 * that turns above a mount that holds the camera's place. The chase and orbit views use the same
 * three tags, so a root that had both would carry each of those tags twice. Every function except
 * makeKnown returns a part of what it built, for the caller to adjust.
 */
#include "builders/vehicle_views.h"

#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/followers.h"
#include "game/cockpit/cameras/spectator_controller.h"
#include "game/cockpit/hud/gunsight_controller.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/cockpit/sensors/sim_range_display.h"
#include "game/core/behaviours/observer_side_switcher.h"
#include "game/core/behaviours/owner_info.h"
#include "game/core/layers.h"

namespace skyrend {
namespace {

Object& addTagged(Object& parent, const std::string& name, Name tag, Vec3 position = {}) {
  Object& child = parent.addChild(name, position);
  child.setTag(tag);
  return child;
}

}  // namespace

Object& addHeadMount(Object& root, Vec3 eye) {
  // The offset sits on the pivot and the mount stays at its origin, so turning the mount turns the
  // view about the eye without moving it.
  Object& mount =
      addTagged(addTagged(root, "PilotEye", "CamPivot3", eye), "CockpitCamMount", "CamMount1");
  auto& look = mount.add<CameraMountZoomPan>();
  look.maxX = 85;
  look.maxY = 165;
  return mount;
}

Object& addChaseView(Object& root, Vec3 camera) {
  Object& pivot = addTagged(root, "ChasePivot", "CamPivot1");
  // The guide is given the swing, while zoom and pan sit on the orbit below it. With an object
  // each, neither overwrites the other's pose.
  Object& swing = pivot.addChild("ChaseSwing");
  auto& guide = pivot.add<CameraTailGuideController>();
  guide.target = root;
  guide.tAimSpot = swing;
  guide.factor = -10;  // it lags, and so shows the top of the wings in a pull
  guide.smooth = 4;

  Object& orbit = addTagged(swing, "ChaseOrbit", "CamPivot2");
  orbit.add<CameraMountZoomPan>();
  // Set last, because the mount hangs below the orbit and does not exist earlier. The function
  // returns the orbit, not this mount.
  guide.eye = addTagged(orbit, "TailCamMount", "CamMount2", camera);
  return orbit;
}

Object& addOrbitView(Object& root, Vec3 pivot, Vec3 camera) {
  Object& orbit = addTagged(root, "OrbitPivot", "CamPivot1", pivot);
  orbit.add<CameraMountZoomPan>().groundMode = true;
  auto& follower = orbit.add<SmoothFollowCS>();
  // The target is a second object at the same place, a direct child of the root. The orbit cannot
  // be its own target, since following moves it.
  follower.target = root.addChild("OrbitCentre", pivot);
  // The target is given directly, so there is no tag to find it by.
  follower.targetTag = {};
  follower.hardMountMode = true;
  addTagged(addTagged(orbit, "OrbitBoom", "CamPivot2"), "TailCamMount", "CamMount2", camera);
  return orbit;
}

void makeKnown(Object& root, const std::string& name, float zoom) {
  // An OwnerInfo that is already there is kept and renamed, while ZoomInfo is added anew, so call
  // this once per root.
  root.getOrAdd<OwnerInfo>().ownerName = name;
  root.add<ZoomInfo>().defaultZoom = zoom;
}

Object& addGunsight(Object& root, Ref<Object> gunAim) {
  Object& sight = root.addChild("GunsightController");
  sight.add<GunsightController>().tGunAim = gunAim;
  return sight;
}

SimRangeDisplay& addRadar(Object& parent, const RadarSheet& sheet) {
  Object& antenna = parent.addChild("Radar");
  auto& radar = antenna.add<SimRadar>();
  radar.radarRange = sheet.range;
  // One figure serves both ways, so the field is as high as it is wide.
  radar.maxYawFOV = radar.maxPitchFOV = sheet.fieldOfView;
  radar._scanFreq = sheet.scanRate;
  radar.targetTag = sheet.targetTag;
  radar.radarBlockLayer = layerBit(layers::kTerrain);

  auto& sides = antenna.add<ObserverSideSwitcher>();
  // Each side's gunner gets the other side's units: side 1 the Axis layer, side 2 the Allied one.
  sides.side_1_gunner_target_layer = layerBit(layers::kAxisUnits);
  sides.side_2_gunner_target_layer = layerBit(layers::kAlliedUnits);
  sides.gunnerRadars = {radar};

  auto& range = antenna.add<SimRangeDisplay>();
  // The display is what the caller gets back, and it reaches the radar through this reference.
  range.radar = radar;
  return range;
}

}  // namespace skyrend
