/*
 * Lays out an airfield in the space of one field object, which carries the site's position and
 * rotation. In that space the runway runs along z through the origin, with the taxiway and the
 * apron set off from it, so the code that draws needs no world coordinates. What is seen and what
 * is touched are made separately: shapes are gathered into a few meshes, while plain boxes serve
 * as colliders. Layers and surface tags on the parts tell other code what it has met. The service
 * area is added only for a site that belongs to a side.
 */
#include "builders/maps/airfield.h"

#include "builders/maps/drawing/lamp_row.h"
#include "builders/maps/structures.h"
#include "engine/loop/seen_line.h"
#include "engine/math/noise.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "game/combat/crew/receive_center.h"
#include "game/combat/service/reload.h"
#include "game/world/sky/night_lights.h"

namespace skyrend {
namespace {

// Each surface lies a little above the one around it, so that wheels find the right one.
constexpr float kGrassTop = 0.02f;   // m
constexpr float kPavingTop = 0.04f;  // m
constexpr float kSlabTile = 40;      // m, of the concrete's texture
constexpr float kTaxiwayWidth = 22;  // m
constexpr float kHalfWidth = AirfieldSite::kRunwayWidth / 2;
constexpr Vec3 kApron = AirfieldSite::kApron;
constexpr Vec2 kApronSize = AirfieldSite::kApronSize;
constexpr Color kWhitePaint = Color::hex(0xe6e4da);
constexpr Color kYellowPaint = Color::hex(0xd9b53a);

/// Rectangles on the ground are given as x and z.
Rect around(float x, float z, float width, float length) {
  return {x - width / 2, z - length / 2, width, length};
}

/// In pieces, since one triangle a mile long is drawn with unsteady depths.
void addPatch(Mesh& mesh, Rect area, Color color) {
  // There are always at least two rows, so the division below is by 1 or more. A length of 28
  // gives one piece, and 250 gives three of about 83 m.
  const int rows = floorToInt(area.height / 100) + 2;
  for (int row = 0; row < rows; ++row) {
    const float z =
        area.y + area.height * (1 - static_cast<float>(row) / static_cast<float>(rows - 1));
    for (const float x : {area.x, area.x + area.width}) {
      // The texture follows the place in the field and not the patch, so the concrete runs on from
      // one patch to the next. Paint gets the same height as the paving under it, so height does
      // not decide which of them shows.
      mesh.add({{x, kPavingTop, z}, kUp, Vec2(x, z) / kSlabTile, color});
    }
  }
  mesh.joinGrid(2, rows);
}

Object& addPart(Object& parent, std::string name, int layer, Vec3 position = {},
                Quat rotation = {}) {
  Object& part = parent.addChild(std::move(name), position, rotation);
  part.setLayer(layer);
  return part;
}

void addSlab(Object& object, Rect area, float top) {
  constexpr float kThickness = 4;
  // The box hangs down from the given height: addBox is handed the foot, so the thickness comes
  // off first.
  addBox(object, {area.center().x, top - kThickness, area.center().y},
         {area.width, kThickness, area.height});
}

void addPaving(Object& field, float length) {
  constexpr float kTaxiwayX = AirfieldSite::kTaxiwayX;
  constexpr float kLinkLength = kTaxiwayX - kTaxiwayWidth / 2 - kHalfWidth;
  // The runway must stay first, as the loop below knows it by its address.
  std::vector areas{around(0, 0, 2 * kHalfWidth, length),
                    around(kTaxiwayX, 0, kTaxiwayWidth, length),
                    around(kApron.x, kApron.z, kApronSize.x - 2, kApronSize.y)};
  for (const float share : {-0.5f, -0.17f, 0.17f, 0.5f}) {
    // The outer links end level with the runway: for a length of 1000 their centres are at 489
    // either way, and half their width makes up the other 11.
    areas.push_back(around(kHalfWidth + kLinkLength / 2, share * (length - kTaxiwayWidth),
                           kLinkLength, kTaxiwayWidth));
  }
  Object& paving = addPart(field, "Paving", layers::kTerrain);
  paving.setTag("PavedSurface");
  // The runway stands apart from the rest of the paving, for a lesson to tell a landing on it from
  // one on a taxiway.
  Object& runway = addPart(field, "Runway", layers::kTerrain);
  runway.setTag("PavedSurface");
  auto mesh = std::make_shared<Mesh>();
  // This has to be a reference, since a copy would never have the address of the first element.
  // All areas share one mesh, and only the colliders are divided between the runway and the rest.
  for (const Rect& area : areas) {
    const bool isRunway = &area == &areas.front();
    addPatch(*mesh, area, isRunway ? Color::hex(0x74746f) : Color::hex(0x8e8c82));
    addSlab(isRunway ? runway : paving, area, kPavingTop);
  }
  MeshRenderer::addTo(paving, mesh, Library<Material>::get("materials/Paving")).castShadows = false;
  // The runway's centre line, which a pilot lines up on.
  auto& line = field.add<SeenLine>();
  line.what = "runway";
  line.from = {0, kPavingTop, -length / 2};
  line.to = {0, kPavingTop, length / 2};
}

// The strips are centred on the edges of the area, so half of their width lies outside it.
void addOutline(Mesh& mesh, Rect area, float width, Color color) {
  for (const float side : {0.f, 1.f}) {
    addPatch(mesh, around(area.x + side * area.width, area.center().y, width, area.height), color);
    addPatch(mesh, around(area.center().x, area.y + side * area.height, area.width, width), color);
  }
}

void addMarkings(Object& field, float length) {
  auto mesh = std::make_shared<Mesh>();
  addOutline(*mesh, around(0, 0, 2 * kHalfWidth - 3, length - 3), 0.7f, kWhitePaint);
  // Dashes are counted out from the middle, 50 m apart. A length of 2000 gives 17 each way, the
  // last centred at 850. No centre is nearer than 110 m to an end, which leaves room for the
  // stripes and the number there, and below 220 m no dash is drawn.
  for (int dash = floorToInt((length / 2 - 110) / 50), i = -dash; i <= dash; ++i) {
    addPatch(*mesh, around(0, 50 * static_cast<float>(i), 0.9f, 28), kWhitePaint);
  }
  for (const float end : {-1.f, 1.f}) {
    for (const float side : {-1.f, 1.f}) {
      for (const float x : {3.f, 7.f, 11.f, 15.f, 19.f}) {
        addPatch(*mesh, around(side * x, end * (length / 2 - 24), 2, 30), kWhitePaint);
      }
      addPatch(*mesh, around(side * 12, end * (length / 2 - 280), 6, 45), kWhitePaint);
    }
  }
  // It stops at the middle of the two outer links, where a turn onto the runway begins.
  addPatch(*mesh, around(AirfieldSite::kTaxiwayX, 0, 0.4f, length - kTaxiwayWidth), kYellowPaint);
  addOutline(*mesh, around(kApron.x, kApron.z, kApronSize.x - 10, kApronSize.y - 10), 1.2f,
             kYellowPaint);
  MeshRenderer::addTo(addPart(field, "Markings", layers::kTerrain), mesh,
                      Library<Material>::get("materials/PavingPaint"))
      .castShadows = false;
}

/// To be read by a pilot who looks along `yaw`.
void addLettering(Object& field, const std::string& text, Vec3 center, float yaw, float height,
                  Color color) {
  const int letters = characterCount(text);
  // A copy, because the texture set next belongs to this text alone and the library's material is
  // shared.
  auto material = std::make_shared<Material>(*Library<Material>::get("materials/PavingPaint"));
  // Everything is captured by value, the text included, so the painting does not depend on this
  // call's arguments staying alive. The picture allows 96 by 128 a letter, but the quad is half as
  // wide as it is high, so the letters come out narrow.
  material->setTexture("_MainTex", Texture::painted(96 * letters, 128, [=](Painter& painter) {
                         painter.text({0, 0, painter.size().x, painter.size().y}, text,
                                      {135, color, TextAlign::Center, Typeface::MonoBold});
                       }));
  Object& lettering =
      addPart(field, text, layers::kTerrain, center + kUp * kPavingTop, fromEuler(90, yaw, 0));
  lettering.setLocalScale({0.5f * height * static_cast<float>(letters), height, 1});
  MeshRenderer::addTo(lettering, Library<Mesh>::get("meshes/quad"), material).castShadows = false;
}

void addSigns(Object& field, const AirfieldSite& site) {
  for (const float yaw : {0.f, 180.f}) {
    // The heading in tens of degrees, with north written as 36. A field turned by 90 gets 09 for
    // one direction and 27 for the other.
    const int tens = roundToInt((toEuler(site.rotation).y + yaw) / 10) % 36;
    addLettering(field, fmt::format("{:02}", tens == 0 ? 36 : tens),
                 {0, 0, cosDeg(yaw) * (68 - site.length / 2)}, yaw, 30, kWhitePaint);
  }
  if (site.side != kNoSide) addLettering(field, "SERVICE", kApron, 90, 40, kYellowPaint);
}

// Each block's foot is the sum of the heights below it, so a change to one moves all those above.
void addControlTower(Mesh& mesh, Vec3 base) {
  constexpr Color kPlaster = Color::hex(0xcfc8b4);
  addBlock(mesh, base, {12, 4, 18}, kPlaster);
  addBlock(mesh, base, {7, 11, 7}, kPlaster);
  addBlock(mesh, base + kUp * 11.f, {9, 1, 9}, Color::hex(0x8c4a3a));
  addBlock(mesh, base + kUp * 12.f, {6.5f, 2.2f, 6.5f}, Color::hex(0x27363d));
  addBlock(mesh, base + kUp * 14.2f, {8, 0.4f, 8}, kPlaster);
  addBlock(mesh, base + kUp * 14.6f, {0.2f, 7, 0.2f}, colors::kGrey);
}

void addBuildings(Object& field) {
  constexpr Vec3 kHangar{42, 13, 46};
  constexpr Vec3 kHut{9, 3.2f, 26};
  Object& buildings = addPart(field, "Buildings", layers::kBackground);
  auto mesh = std::make_shared<Mesh>();
  for (const float z : {-135.f, -70.f, 70.f, 135.f}) {
    // Half the apron plus half the hangar puts the hangar's near wall exactly on the apron's edge.
    const Vec3 base(kApron.x + (kApronSize.x + kHangar.x) / 2, 0, z);
    addHangar(*mesh, base, kHangar, Color::hex(0x747c6a));
    addBox(buildings, base, kHangar * Vec3(1, 0.9f, 0.9f));
  }
  const Vec3 tower(kApron.x + kApronSize.x / 2 + 14, 0, 0);
  addControlTower(*mesh, tower);
  addBox(buildings, tower, {9, 15, 9});
  for (int i = 0; i < 12; ++i) {
    // Three rows of four: the remainder picks the column and the quotient the row.
    const Vec3 base(190 + 32 * (i % 4), 0, 240 + 44 * (i / 4));
    addHouse(*mesh, base, kHut, 2, Color::hex(0xb5ad94), Color::hex(0x6b4a3c));
    // One metre is added to the height so that the box takes in part of the roof.
    addBox(buildings, base, kHut + kUp);
  }
  for (int i = 0; i < 4; ++i) {
    const Vec3 base(240 + 30 * (i % 2), 0, -260 - 30 * (i / 2));
    addTank(*mesh, base, 16, 9, Color::hex(0xc4c6c0));
    addBox(buildings, base, {14, 9, 14});
  }
  MeshRenderer::addTo(buildings, mesh, Material::lit({}, 0.15f));
}

void addLights(Object& field, float length) {
  Object& edges = addPart(field, "EdgeLights", layers::kBackground);
  Object& ends = addPart(field, "EndLights", layers::kBackground);
  auto& edgeLamps = edges.add<LampRow>();
  auto& endLamps = ends.add<LampRow>();
  edgeLamps.color = Color::hex(0xffd9a0);
  endLamps.color = Color::hex(0x5cff8a);
  for (const float side : {-1.f, 1.f}) {
    // Lamps stand 60 m apart from the middle outwards, and rounding down keeps them from passing
    // the runway's end. A length of 2000 gives 16 each way, the last at 960.
    for (int last = floorToInt(length / 120), i = -last; i <= last; ++i) {
      edgeLamps.points.emplace_back(side * (kHalfWidth + 1.5f), 0.5f, 60 * i);
    }
    for (int i = -4; i <= 4; ++i)
      endLamps.points.emplace_back(6 * i, 0.5f, side * (length / 2 + 2));
  }
  auto& controller = field.add<RunwayLightController>();
  // The controller sits on the field and not on the rows, so it stays active while they are
  // switched off here.
  controller.lights = {edges, ends};
  edges.setActive(false);
  ends.setActive(false);
  Template::get("objects/Searchlight").instantiate(&field).setLocalPosition({300, 0, -420});
}

void addServiceArea(Object& field, int side) {
  Object& area = addPart(field, "ServiceArea", layers::kWaypoint, kApron);
  // A trigger notices what enters without stopping it, so vehicles can drive onto the apron.
  addBox(area, {}, {kApronSize.x, 12, kApronSize.y}).setTrigger(true);
  area.add<Reload>().mySide = side;
  area.add<ReceiveCenter>();
}

Color concrete(Vec2 uv) {
  constexpr float kSlabs = 8;
  const Vec2 slab = glm::floor(uv * kSlabs);
  const Vec2 within = uv * kSlabs - slab;
  // Only the low edges of a slab are darkened, as the next slab brings the line for the other
  // side. The texture is 512 wide, or 64 a slab, so the joint is about one texel.
  const float joint = std::min(within.x, within.y) < 0.016f ? 0.8f : 1;
  const float shade = 0.9f + 0.07f * cellNoise(floorToInt(slab.x), floorToInt(slab.y)) +
                      0.09f * fractalNoise(uv * 4.f, 7, 1, 4) +
                      0.03f * smoothNoise(uv * 200.f, 2, 200);
  return colors::kWhite.scaled(joint * shade);
}

}  // namespace

void addAirfield(Object& map, const AirfieldSite& site, bool snow) {
  Object& field = addPart(map, site.name, layers::kTerrain, site.center, site.rotation);
  // The grass gets a collider and a tag here but no mesh.
  Object& grass = addPart(field, "Grass", layers::kTerrain);
  grass.setTag(snow ? Name("SnowTerrain") : Name("GrassSurface"));
  addSlab(grass, site.grounds(), kGrassTop);
  addPaving(field, site.length);
  addMarkings(field, site.length);
  addSigns(field, site);
  addBuildings(field);
  addLights(field, site.length);
  if (site.side != kNoSide) addServiceArea(field, site.side);
}

RESOURCES(airfields) {
  Library<Texture>::add("textures/concrete", [] { return Texture::generated(512, 512, concrete); });
}

}  // namespace skyrend
