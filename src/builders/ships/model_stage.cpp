/*
 * Shapes a ship's visible model and its collision shape from the figures of its sheet. Skin, deck
 * and rail all take their points from ShipHullSheet, so they meet along the same edges. drawHull
 * works on the starboard half alone and mirrors it as its last step, so a part meant for both
 * sides has to go in before that. modelStage mounts the mesh first, because the colliders belong
 * on the object this yields, and leaves the mounted guns in build.guns.
 */
#include "builders/ships/ship_build.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"

namespace skyrend {
namespace {

constexpr float kBootTop = 0.8f;  // m above the water, of the black band
constexpr float kRailHeight = 1.1f;
constexpr float kGunRange = 2500;  // m
constexpr Color kAntiFouling = Color::hex(0x6a2a22);

/// Shares of the length, closer towards the ends.
std::vector<float> stations(int steps) {
  std::vector<float> shares = evenly(0, 180, steps);
  // The cosine crowds the shares at both ends, where the hull curves most: 0, 60, 90 and 180
  // degrees become 0, 0.25, 0.5 and 1.
  for (float& share : shares) share = (1 - cosDeg(share)) / 2;
  return shares;
}

Vec3 deckEdge(const ShipHullSheet& hull, float along) {
  return hull.point(along, hull.sheerAt(along));
}

/// The starboard skin from one height to another; none is the deck.
Mesh strake(const ShipHullSheet& hull, float from, std::optional<float> to, int rows) {
  return patch(evenly(0, 1, rows), stations(40), [&](float up, float along) {
    return hull.point(clamp01(along), blend(from, to.value_or(hull.sheerAt(along)), up));
  });
}

void drawRail(Workpiece& side, const ShipHullSheet& hull) {
  constexpr float kGirth = 0.035f;  // m
  std::vector<Vec3> rail;
  for (const float along : stations(60)) {
    const Vec3 foot = deckEdge(hull, along);
    rail.push_back(foot + kUp * kRailHeight);
    side.paint(tube({foot, rail.back()}, kGirth, 3));
  }
  side.paint(tube(rail, kGirth, 3));
}

Workpiece drawHull(const ShipHullSheet& hull) {
  Workpiece side;
  // Neighbouring strakes share a limit, so no gap opens between them. A draught of 4 m leaves 3.2
  // m for this one; the draught must exceed kBootTop, or the strake would turn upside down.
  side.fit(strake(hull, -hull.draught, -kBootTop, 3), kAntiFouling);
  side.fit(strake(hull, -kBootTop, kBootTop, 1), finish::kShadow);
  side.paint(strake(hull, kBootTop, {}, 5));
  const auto deck = [&](float along, float out) {
    // Scaling x alone carries the edge inwards at its own height: out is 0 on the centreline and 1
    // at the skin.
    return deckEdge(hull, clamp01(along)) * Vec3(out, 1, 1);
  };
  side.fit(patch(stations(40), {0, 1}, deck), hull.deck);
  drawRail(side, hull);
  const Vec3 hawse = hull.point(0.94f, 0.75f * hull.freeboard.x);
  side.fit(ellipsoid(hawse, Vec3(0.04f, 0.08f, 0.08f) * hull.beam, 6), finish::kGunMetal);
  side.mirror();
  return side;
}

void addHullCollider(Object& object, const ShipHullSheet& hull) {
  const auto shape = std::make_shared<CollisionMesh>();
  for (const float along : stations(10)) {
    for (const float height : {-0.7f * hull.draught, hull.freeboard.y}) {
      const Vec3 corner = hull.point(along, height);
      shape->vertices.insert(shape->vertices.end(), {corner, corner * Vec3(-1, 1, 1)});
    }
  }
  MeshCollider& collider = object.add<MeshCollider>();
  collider.mesh = shape;
  // The mesh is given points but no faces, so its solid is the convex hull around them.
  collider.convex = true;
  collider.material = kMetalSurface;
}

void mountGuns(ShipBuild& build) {
  for (const auto& [type, places] : build.sheet.guns) {
    const MountingSheet& mounting = build.sheet.mountings.at(type);
    for (const Vec4 place : places) {
      for (const float side : {1.f, -1.f}) {
        // A place with x 3 and 90 degrees gets a twin at -3 and -90. With x exactly 0 the twin
        // would stand inside the first, so it is left out.
        if (side < 0 && place.x == 0) continue;
        const TurretParts parts = mountTurret(build.model, mounting, build.coat, kGunRange);
        parts.base->setLocalPose({side * place.x, place.y, place.z},
                                 aboutAxis(kUp, side * place.w));
        parts.pitch->setLocalEuler({-15, 0, 0});
        build.guns.push_back({mounting, parts});
      }
    }
  }
}

}  // namespace

void modelStage(ShipBuild& build) {
  const ShipSheet& sheet = build.sheet;
  Workpiece ship = drawHull(sheet.hull);
  ship.add(sheet.upperworks.draw());
  Object& hull = ship.mount(build.model, "Hull", {}, build.coat).addChild("HullSurface");
  hull.setLayer(layers::kBackground);  // scenery to what flies into it, and so clear of the sea
  addHullCollider(hull, sheet.hull);
  sheet.upperworks.addColliders(hull);
  mountGuns(build);

  Object& wake = Template::get("effects/wake").root().clone(&build.model);
  // The stern lies at -0.5 of the length, so the wake of a 100 m ship starts 5 m ahead of it.
  wake.setLocalPosition({0, 0.3f, -0.45f * sheet.hull.length});
}

}  // namespace skyrend
