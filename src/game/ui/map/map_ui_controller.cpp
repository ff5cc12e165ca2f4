/*
 * Draws the tactical map's symbols and keeps them readable at every zoom. Each frame it limits the
 * camera's size, shares it in mapCameraOrthoSize and moves the player's and the target's icons.
 * Every four seconds it discards the other markers and builds them anew from the units, bases and
 * places in the scene. MapTextItemController scales the markers by the shared size, so zooming
 * needs no rebuild.
 */
#include "game/ui/map/map_ui_controller.h"

#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/theme.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/core/behaviours/owner_info.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/rows.h"
#include "game/core/tagged.h"
#include "game/modes/base_management.h"
#include "game/net/spawn/spawn_location.h"

namespace skyrend {
namespace {

// Metres below the marker layer's object.
constexpr float kMarkerDepth = 500;
// Deeper than the markers, so that a base's flag lies beneath its name.
constexpr float kFlagDepth = 1000;

enum class Allegiance { Neutral, Friend, Enemy };

Allegiance allegianceOf(int side) {
  const int ours = Global::playerSide;
  // A player who is on neither side sees everything as neutral.
  if (side == kNoSide || (ours != kAllies && ours != kAxis)) return Allegiance::Neutral;
  return side == ours ? Allegiance::Friend : Allegiance::Enemy;
}

Color colorOf(Allegiance allegiance) {
  if (allegiance == Allegiance::Neutral) return colors::kBlack;
  return Style::color(allegiance == Allegiance::Friend ? "blue" : "red");
}

// A unit's side is read from its layer. One on another layer has no side and is drawn in black.
int sideOfLayer(int layer) {
  return layer == layers::kAlliedUnits ? kAllies : layer == layers::kAxisUnits ? kAxis : kNoSide;
}

Material& iconMaterial(const Object& marker) {
  return marker.get<MapTextItemController>()->icon_Renderer->ownMaterial();
}

/// Shows the icon above the target, if there is one.
void track(Object& icon, Ref<Object> target, float size) {
  icon.setActive(static_cast<bool>(target));
  if (!target) return;
  icon.setLocalScale(Vec3(size));
  // The icon keeps its own height, so it stays in its place above the map however high the target
  // flies.
  icon.setPosition({target->position().x, icon.position().y, target->position().z});
}

}  // namespace

COMPONENT(MapUIController,
          FIELDS(translateCamera, mapCamera, playerIcon, mainTargetIcon, tMapTextGroup, textMarker,
                 flagIcon, blip, maxZoomOut, maxZoomIn, translateSpeed),
          MESSAGES(UpdateTextOnMap));
STATICS(MapUIController, mapCameraOrthoSize);
COMPONENT(MapTextItemController, FIELDS(textSize, icon_Renderer), ORDER(10));

void MapUIController::onCreate() {
  // Begins at half the widest view: a maxZoomOut of 30000 opens at 15000.
  mapCamera->orthographicSize = static_cast<float>(maxZoomOut) / 2;
}

void MapUIController::onEnable() {
  UpdateTextOnMap();
  // The first repeat comes after four seconds, hence the direct call above. The check keeps a
  // second series from starting beside one still pending.
  if (!isPending("UpdateTextOnMap")) repeat("UpdateTextOnMap", 4, 4);
  RenderSettings::ambience().fog = false;
}

void MapUIController::onDisable() {
  cancel("UpdateTextOnMap");
  RenderSettings::ambience().fog = true;
}

void MapUIController::onFrame() {
  float& size = mapCamera->orthographicSize;
  // A small size is a near view, so maxZoomIn is the lower bound. Limiting it here also covers
  // sizes set by other classes.
  size = clamp(size, static_cast<float>(maxZoomIn), static_cast<float>(maxZoomOut));
  // Panning speeds up as the view widens, so that it crosses the screen at a similar pace at every
  // zoom.
  translateCamera->translateSpeed = size * translateSpeed;
  mapCameraOrthoSize = size;

  if (!player_) player_ = findPlayer();
  // Scaling with the view keeps the icon the same size on screen: 2000 at a size of 10000, 200 at
  // 1000.
  track(*playerIcon, player_, size / 5);
  if (player_) playerIcon->setEuler({0, player_->euler().y, 0});
  track(*mainTargetIcon, mainTarget_, size / 10);
}

Object& MapUIController::addMarker(const Template& marker, Vec3 position, float depth) {
  // The given height is dropped, so that all markers of one depth lie in a single plane.
  position.y = object().position().y - depth;
  return marker.instantiate(position, {}, tMapTextGroup.get());
}

void MapUIController::RenderTextOnMap(const std::string& text, Vec3 position, Color color) {
  TextMesh& label = *addMarker(textMarker, position, kMarkerDepth).getBelow<TextMesh>();
  label.text = text;
  label.color = color;
}

void MapUIController::UpdateTextOnMap() {
  // Clearing first removes the markers of units that are gone. Those of moving units can be up to
  // four seconds behind. Anything else placed in this group would be cleared as well.
  removeRows(*tMapTextGroup);
  markUnits();
  markBases();
  markPlaces();
  mainTarget_ = Scene::findTagged("MainTargetSide" + toText(Global::playerSide));
}

void MapUIController::markUnits() {
  const bool hideEnemies = playingRealistic();
  for (const Ref<OwnerInfo> owner : Scene::all<OwnerInfo>()) {
    const Object& unit = owner->object();
    if (unit.tag() != "Aircraft" && unit.tag() != "GroundVehicle") continue;
    const Allegiance allegiance = allegianceOf(sideOfLayer(unit.layer()));
    // Realistic play hides enemies only; neutral units are still marked.
    if (allegiance == Allegiance::Enemy && hideEnemies) continue;
    iconMaterial(addMarker(blip, unit.position(), kMarkerDepth))
        .setColor("_Color", colorOf(allegiance));
  }
}

void MapUIController::markBases() {
  for (const Ref<BaseManagement> base : Scene::all<BaseManagement>()) {
    if (!base->refSpawnLocation) continue;
    // The sign of ownerHealth tells who holds the base and its size how firmly: -40 is an Axis
    // base at 40%, and 0 is held by no one. At 0.3 the Allies hold it, though the label rounds to
    // 0%.
    const int holder = base->ownerHealth > 0 ? kAllies : base->ownerHealth < 0 ? kAxis : kNoSide;
    const Vec3 position = base->object().position();
    RenderTextOnMap(fmt::format("{} ({}%)", base->refSpawnLocation->locationName,
                                std::abs(roundToInt(base->ownerHealth))),
                    position, colorOf(allegianceOf(holder)));
    if (holder == kNoSide) continue;
    iconMaterial(addMarker(flagIcon, position, kFlagDepth))
        .setTexture("_MainTex", holder == kAllies ? base->team_1_flag : base->team_2_flag);
  }
}

void MapUIController::markPlaces() {
  for (const Ref<SpawnLocation> place : Scene::all<SpawnLocation>()) {
    // Only the player's type is put in lower case, so the names of the spawn types must be in
    // lower case to match.
    const bool fits = enumName(place->spawnType) == toLower(Global::PlayerAircraftType);
    if (!fits || place->hideFromMap || place->team_id != Global::playerSide) continue;
    RenderTextOnMap(place->locationName, place->object().position(), colorOf(Allegiance::Friend));
  }
  for (const Ref<OwnerInfo> owner : Scene::all<OwnerInfo>()) {
    // No side is checked here: the flag alone decides, even for an enemy in realistic play.
    if (!owner->appearOnMap) continue;
    RenderTextOnMap(owner->ownerName, owner->object().position(), Style::color("green"));
  }
}

void MapTextItemController::onCreate() {
  // Kept before the first scaling, since onFrame overwrites the object's scale and has to start
  // from the original each time.
  orgScale_ = object().localScale();
  // Scales the marker at once, so that a new one is not seen at its template's size.
  onFrame();
}

void MapTextItemController::onFrame() {
  const float size = MapUIController::mapCameraOrthoSize * textSize;
  // With an original x of 2, a view of 10000 and a textSize of 0.01, x becomes 200. The original y
  // is ignored and counts as 1, giving 100.
  object().setLocalScale(Vec3(orgScale_.x, 1, orgScale_.z) * size);
}

}  // namespace skyrend
