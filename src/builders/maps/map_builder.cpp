// Every sheet of content/maps is a template, named as its file is.

#include "builders/maps/airfield.h"
#include "builders/maps/drawing/ground_materials.h"
#include "builders/maps/drawing/ground_renderer.h"
#include "builders/maps/drawing/scenery.h"
#include "builders/maps/fleets.h"
#include "builders/maps/quay.h"
#include "builders/maps/shelter_belt.h"
#include "builders/maps/starts.h"
#include "engine/math/noise.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/modes/mission_loader.h"
#include "game/world/effects/dust.h"
#include "game/world/sky/cloud_field.h"
#include "game/world/sky/sky_texture_loader.h"
#include "game/world/terrain/terrain_detail.h"
#include "game/world/terrain/terrain_lib.h"
#include "game/world/terrain/terrain_loader.h"
#include "game/world/water/water.h"

namespace skyrend {
namespace {

using GeographyPointer = std::shared_ptr<const Geography>;

constexpr float kSize = MapSheet::kSize;
constexpr int kTiles = 8;  // along a side
constexpr float kSnowTraction = 0.8f;

void addLand(Object& ground, Vec2 center, std::shared_ptr<const HeightField> field, bool snow) {
  // The field starts at its south-west corner, so the object is moved back by half a side to
  // centre the land. For the map itself the collider shares the very field that
  // Geography::heightAt reads.
  Object& land = ground.addChild("Land", {center.x - kSize / 2, 0, center.y - kSize / 2});
  land.setLayer(layers::kTerrain);
  if (snow) land.setTag("SnowTerrain");
  land.add<HeightFieldCollider>().field = std::move(field);
  auto& dirt = land.add<TerrainDirtEffect>();
  dirt.contactDust = dirt.wheelDust = dirt.propellerDust =
      Template::get(snow ? "effects/snow_dust" : "effects/dust");
}

/// As it lies to the east or west (x), to the north or south (y), or across a corner.
std::shared_ptr<HeightField> mirrorImage(const HeightField& field, glm::ivec2 towards) {
  // The copy brings size and spacing, and its heights are then overwritten from the source. In an
  // east-west image column 0 takes the last column, so neighbouring edges carry equal heights and
  // meet without a step.
  auto image = std::make_shared<HeightField>(field);
  for (int row = 0; row < field.rows; ++row) {
    for (int column = 0; column < field.columns; ++column) {
      image->heights[row * field.columns + column] = field.sample(
          towards.x ? field.columns - 1 - column : column, towards.y ? field.rows - 1 - row : row);
    }
  }
  return image;
}

void addSurroundings(Object& ground, const HeightField& field, bool snow) {
  // Three images serve eight neighbours: one for east and west, one for north and south, one for
  // the corners. For i = 5 the neighbour is (1, 0), which takes the first. The middle, (0, 0),
  // matches none, since the map's own land lies there. The folding in Geography follows the same
  // mirroring.
  for (const glm::ivec2 towards : {glm::ivec2(1, 0), {0, 1}, {1, 1}}) {
    const auto image = mirrorImage(field, towards);
    for (int i = 0; i < 9; ++i) {
      const glm::ivec2 neighbour(i % 3 - 1, i / 3 - 1);
      if (glm::abs(neighbour) == towards) addLand(ground, Vec2(neighbour) * kSize, image, snow);
    }
  }
}

void addGround(Object& map, const GeographyPointer& geography, const GroundMaterials& materials) {
  Object& ground = map.addChild("Ground");
  ground.setLayer(layers::kTerrain);
  auto& renderer = ground.add<GroundRenderer>();
  renderer.geography = geography;
  renderer.material = materials.coast;
  renderer.inlandMaterial = materials.inland;
  ground.add<WaterAnimate2>();

  const MapSheet& sheet = geography->sheet();
  // The renderer takes the whole geography, while collisions go through the Land children: one for
  // the map, and eight more when it is endless.
  addLand(ground, {}, geography->heights(), sheet.cover.snow);
  if (sheet.endless) addSurroundings(ground, *geography->heights(), sheet.cover.snow);
  if (sheet.cover.snow) {
    ground.add<TerrainPhysicsFriction>().terrainPhysicsFrictionFactor = kSnowTraction;
  }
}

/// Rings that widen outwards, so that the water under the camera is drawn as precisely as the rest.
std::shared_ptr<Mesh> seaDisc() {
  constexpr int kSpokes = 16;
  const std::array radii{0.f, 30.f, 120.f, 500.f, 2000.f, 8000.f, 30000.f, 160000.f};
  auto mesh = std::make_shared<Mesh>();
  for (const float radius : radii) {
    // Each ring has 17 points, the last on top of the first, because the modulo brings spoke 16
    // back to angle 0. That closes the disc without a gap. The ring of radius 0 collapses into the
    // centre.
    for (int spoke = 0; spoke <= kSpokes; ++spoke) {
      const float angle = 360.f * static_cast<float>(spoke % kSpokes) / kSpokes;
      mesh->add({Vec3(cosDeg(angle), 0, sinDeg(angle)) * radius});
    }
  }
  mesh->joinGrid(kSpokes + 1, radii.size());
  return mesh;
}

void addSea(Object& map, const GroundMaterials& materials) {
  Object& sea = map.addChild("Sea");
  sea.add<PlaneCollider>();
  Object& surface = sea.addChild("Surface");
  MeshRenderer::addTo(surface, seaDisc(), materials.sea).castShadows = false;
  surface.add<WaterFollowPlayer>();
  surface.add<WaterAnimate2>();
  // Comes after Surface is added, so that it gets the water layer too.
  sea.setLayerBelow(layers::kWater);
}

void addTiles(Object& map, const GeographyPointer& geography,
              const std::shared_ptr<SceneryKit>& trees) {
  constexpr float kSide = kSize / kTiles;
  Object& tiles = map.addChild("Tiles");
  map.add<LODTerrainManager>().terrainParentGO = tiles;
  const auto houses = SceneryKit::houses(geography);
  for (int i = 0; i < kTiles * kTiles; ++i) {
    // Tiles run row by row from the south-west: i = 10 is column 2, row 1, so its corner lies a
    // quarter of the map's side west of the centre and three eighths south.
    const Vec2 corner = Vec2(i % kTiles, i / kTiles) * kSide - kSize / 2;
    Object& tile = tiles.addChild(fmt::format("Tile_{}_{}", i % kTiles, i / kTiles),
                                  {corner.x + kSide / 2, 0, corner.y + kSide / 2});
    tile.setLayer(layers::kTerrain);
    for (const auto& kit : {trees, houses}) {
      Object& part = tile.addChild(kit == trees ? "Trees" : "Houses");
      part.setLayer(kit == trees ? layers::kMiddle : layers::kFar);
      auto& renderer = part.add<SceneryRenderer>();
      renderer.kit = kit;
      // The tiles share the two kits, and the area picks out each tile's part. It is given in map
      // coordinates from the corner, whereas the tile object stands at its centre.
      renderer.area = {corner.x, corner.y, kSide, kSide};
    }
  }
}

std::shared_ptr<Texture> cirrus(float amount, int seed) {
  return Texture::generated(512, 512, [=](Vec2 uv) {
    const Vec2 combed = uv + 0.07f * Vec2(fractalNoise(uv * 3.f, 3, seed, 3),
                                          fractalNoise(uv * 3.f, 3, seed + 1, 3));
    // The noise runs four times finer along v than along u, which draws the wisps out along u.
    const float wisps = 0.5f + fractalNoise(combed * Vec2(6, 24), 5, seed + 2, 6);
    // A larger amount lowers both thresholds and so covers more sky: 0.2 fades in from 0.3 to 1.0,
    // 0.5 from 0 to 0.7.
    const float patches =
        smoothFraction(0.5f - amount, 1.2f - amount, fractalNoise(uv * 3.f, 3, seed + 3, 3));
    return colors::kWhite.withAlpha(clamp01(wisps) * patches);
  });
}

void addWeather(Object& map, const MapSheet& sheet) {
  auto& preset = map.add<SkyTextureLoader>();
  preset.skyTexture = cirrus(sheet.weather.cirrus, sheet.seed);
  preset.SunAltitudeAngle = 180 - sheet.weather.noonSun;  // the rig measures it from the north
  preset.modifyFogDensity = true;
  preset.fogDensity = sheet.weather.haze;

  auto& clouds =
      *Template::get("objects/Clouds").instantiate(&map).getBelow<CloudField>(Search::All);
  clouds.cover = sheet.weather.clouds;
  clouds.base = sheet.weather.cloudBase;
  clouds.seed = sheet.seed;

  // A sheet without wind gets no SimWind at all, so whatever must happen regardless belongs above
  // this line.
  if (!sheet.weather.wind) return;
  auto& wind = map.add<SimWind>();
  wind.windDir = *sheet.weather.wind;
  wind.vWindMin = sheet.weather.windSpeed.x;
  wind.vWindMax = sheet.weather.windSpeed.y;
}

void buildMap(Object& map, const GeographyPointer& geography) {
  map.setTag("Terrain");
  map.add<MissionLoader>().defaultMissionName = geography->sheet().battle;
  const GroundMaterials materials(geography);
  addGround(map, geography, materials);
  addSea(map, materials);
  // One kit of trees for the map: the tiles draw it and the shelter belts are given it as well, so
  // it is made before both.
  const auto trees = SceneryKit::trees(geography);
  addTiles(map, geography, trees);
  for (const AirfieldSite& site : geography->airfields()) {
    addAirfield(map, site, geography->sheet().cover.snow);
    addShelterBelt(map, site, *trees);
  }
  for (const MapPoint& near : geography->sheet().quays) addQuay(map, *geography, near);
  addStarts(map, *geography);
  addFleets(map, geography);
  addWeather(map, geography->sheet());
}

/// A variant names the map whose geography it shares as its `parent`, and gives only what differs.
Node sheetOf(const std::string& file, int depth = 0) {
  constexpr int kDeepest = 8;
  const Node& sheet = ContentFiles::read(file);
  const Node& parent = sheet["parent"];
  if (!parent) return sheet;
  const std::string path = "maps/" + parent.text();
  if (!ContentFiles::has(path)) parent.fail("there is no map \"" + parent.text() + "\"");
  // Eight ancestors are allowed. A sheet at depth 8 that still names a parent fails, which also
  // ends a circle of parents that would otherwise recurse without end.
  if (depth == kDeepest) parent.fail("the map is its own ancestor");
  // The oldest ancestor forms the base and each descendant is laid over it in turn, so the nearest
  // sheet wins.
  return sheetOf(path, depth + 1).overlaidWith(sheet.without("parent"));
}

}  // namespace

// Registers makers only; a sheet is read when its maker runs. File and name are captured by copy
// because the loop's variables are gone by then. The template goes through Geography::of, so the
// map is built from the same geography that missions ask for positions.
RESOURCES(maps) {
  for (const std::string& file : ContentFiles::below("maps")) {
    const std::string name = ContentFiles::stem(file);
    Library<Geography>::add(
        name, [file] { return std::make_shared<Geography>(sheetOf(file).as<MapSheet>()); },
        Lifetime::Scene);
    Template::define(
        TerrainLib::kFolder + name, [name](Object& map) { buildMap(map, Geography::of(name)); },
        Lifetime::Scene);
  }
}

}  // namespace skyrend
