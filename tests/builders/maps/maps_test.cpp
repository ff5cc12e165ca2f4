/*
 * Loads real maps into an empty scene and checks them with rays, with the height map and with
 * rendered pictures. The first tests ask whether the runways are level, the approaches clear and
 * the starts usable. Others let a fleet sail, sink a carrier, and place pieces by name. The
 * fixture at the end compares captured images to find jumps and cracks in the terrain. Positions
 * from Geography are map coordinates, so they need the shift added once the origin has moved.
 */
#include "builders/maps/geography.h"
#include "engine/device/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/display.h"
#include "engine/render/render_settings.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/settings/global_graphics.h"
#include "game/modes/mission_loader.h"
#include "game/net/spawn/spawn_location.h"
#include "game/world/terrain/terrain_lib.h"
#include "support/test.h"

namespace skyrend {
namespace {

// Begins with an empty scene, so that nothing from the map before can answer a ray or a search by
// name. References into an earlier scene must not be used after this call.
std::shared_ptr<const Geography> loadMap(const std::string& name) {
  Scene::load("empty");
  Scene::settle();
  spawnYaml("tag: SeaLevel");
  Template::get(TerrainLib::kFolder + name).instantiate();
  return Geography::of(name);
}

// Starts 5000 m above the point, so the point itself may lie on or under the surface. What comes
// back is the topmost surface there, be it ground, paving, deck or water.
RayHit below(Vec3 point) {
  return Physics::raycast(point + kUp * 5000.f, -kUp, kInfinity, layers::kSurfaceMask).value();
}

void expectSoundAirfield(const Geography& map, const AirfieldSite& site) {
  SCOPED_TRACE(site.name);
  // One metre short of the runway's end, so that the ray lands on the paving and not on its edge.
  const Vec3 end(0, 0, site.length / 2 - 1);
  for (const Vec3 point : {-end, Vec3(), end, AirfieldSite::kApron}) {
    const RayHit hit = below(site.toMap(point));
    EXPECT_EQ(hit.collider->tag().view(), "PavedSurface");
    EXPECT_NEAR(hit.point.y, site.center.y, 0.1f);
  }
  // Sixty metres beside the centre the paving must be over and the map's own ground showing.
  EXPECT_EQ(below(site.toMap({-60, 0, 0})).collider->tag().view(),
            map.sheet().cover.snow ? "SnowTerrain" : "GrassSurface");
  for (float out = 200; out < 2500; out += 100) {
    for (const float way : {-1.f, 1.f}) {
      const Vec3 point = site.toMap(way * (end + kForward * out));
      // The ground must stay under a slope of three degrees from either end: 200 m out it may rise
      // about 10.5 m above the field, 2400 m out about 126 m.
      EXPECT_LT(map.heightAt({point.x, point.z}), site.center.y + out * tanDeg(3))
          << "the glide path runs into the ground " << way * out << " m out";
    }
  }
}

void expectSoundStarts(const Geography& map) {
  for (const int side : {kAllies, kAxis}) {
    for (const char* difficulty : {"easy", "hard"}) {
      for (const char* type : {"land_fighter", "carrier_fighter", "bomber", "heavy_bomber", "aa",
                               "tank", "infantry"}) {
        const std::string name = fmt::format("side_{}_{}_{}", side, difficulty, type);
        // EXPECT and not ASSERT, so that one run lists every start that is missing among the 28
        // names.
        EXPECT_TRUE(Scene::find(name)) << name;
      }
    }
  }
  // Two Arcade pilots who fly straight on from their starts meet.
  const Ref<Object> allies = Scene::find("side_1_easy_land_fighter");
  const Ref<Object> axis = Scene::find("side_2_easy_land_fighter");
  // A start that is missing was reported above; without this check it would be used here all the
  // same.
  if (allies && axis) {
    // The height is dropped from the direction, as the two starts may differ in altitude and only
    // the heading counts.
    const Vec3 way = axis->position() - allies->position();
    EXPECT_LT(angleBetween(allies->forward(), {way.x, 0, way.z}), 5);
    EXPECT_LT(angleBetween(axis->forward(), {-way.x, 0, -way.z}), 5);
  }
  for (const auto location : Scene::all<SpawnLocation>()) {
    // Builds the name from the location's own fields, so a prefix or team without a matching spot
    // is found here.
    const std::string name = fmt::format("{}side_{}_hard_{}", location->spawnSpotNamePrefix,
                                         location->team_id, enumName(location->spawnType));
    EXPECT_TRUE(Scene::find(name)) << name;
  }
  for (const auto spot : Scene::allTagged("spawnSpot")) {
    const RayHit ground = below(spot->position());
    const float height = spot->position().y - ground.point.y;
    // A spot is either an air start, more than 500 m up, or stands just above the surface.
    // Anything between would drop the vehicle, and zero or less would bury it.
    EXPECT_TRUE(height > 500 || (height > 0 && height < 3.1f)) << spot->name();
    if (spot->name().ends_with("naval")) {
      // The ray stops at the water, so the depth is taken from the height map.
      EXPECT_LT(map.heightAt({ground.point.x, ground.point.z}), -3) << spot->name();
    } else if (spot->name().starts_with("carrier_")) {
      EXPECT_EQ(ground.collider->object().name(), "DeckSurface");
    } else if (height < 3) {
      EXPECT_EQ(ground.collider->layer(), layers::kTerrain) << spot->name();
      EXPECT_LT(map.coverAt({ground.point.x, ground.point.z}).woods, 0.5f) << spot->name();
    }
  }
}

TEST(Maps, HaveLevelRunwaysClearApproachesAndAStartForEveryone) {
  for (const std::string& name : Library<Geography>::paths()) {
    SCOPED_TRACE(name);
    const auto map = loadMap(name);
    for (const AirfieldSite& site : map->airfields()) expectSoundAirfield(*map, site);
    expectSoundStarts(*map);
  }
}

TEST(LongVoyage, AFleetThatHeadsForTheShoreStopsInDeepWater) {
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Easy;
  const auto map = loadMap("Terrain_Oahu2");
  Object& fleet = *Scene::find("American Fleet");
  fleet.setPose(map->place("South Anchorage") + kForward * 2000.f, {});
  const Body& carrier = *fleet.getBelow<Body>();
  Scene::runFor(40);
  // Proves that the fleet was under way; otherwise a fleet that never sailed would pass the check
  // for stopping.
  EXPECT_GT(carrier.velocity.z, 9);
  Scene::runFor(260);
  EXPECT_LT(carrier.speed(), 0.5f);
  // The depth is taken 300 m ahead of the carrier, in the direction it was sailing, so it must
  // have stopped with deep water still before it.
  const Vec3 bow = carrier.object().position() + kForward * 300.f;
  EXPECT_LT(map->heightAt({bow.x, bow.z}), -10);
}

TEST(Maps, OfferNoStartOnASinkingCarrier) {
  loadMap("Terrain_Midway");
  Scene::find("Japanese Fleet")->getBelow<SimDamagablePart>()->health = 0;
  // The loss is acted on while the scene runs, so the locations are asked only afterwards.
  Scene::runFor(0.1f);
  const auto offered = [](int side) {
    return std::ranges::any_of(Scene::all<SpawnLocation>(), [&](auto location) {
      return location->locationName == "Carrier" && location->team_id == side;
    });
  };
  // The undamaged side is the control: it shows that the search does find a carrier when one is
  // offered.
  EXPECT_TRUE(offered(kAllies));
  EXPECT_FALSE(offered(kAxis));
}

TEST(Maps, SetAMissionsPiecesDownAtTheirPlaceAndKeepThemThereWhenCopied) {
  const auto map = loadMap("Terrain_BOB_London");
  Object& terrain = Scene::first<MissionLoader>()->object();
  Object& piece =
      spawnYaml("{position: [-1100, 2400, -9000], MapPlace: {place: Thames Estuary}}", &terrain);
  const Vec3 wanted = map->place("Thames Estuary") + Vec3(-1100, 0, -9000);
  // Multiplying by (1, 0, 1) leaves the height out. The comparison is in the terrain's own space,
  // where the map's places are given.
  EXPECT_NEAR(
      distance(terrain.pointToLocal(piece.position()) * Vec3(1, 0, 1), wanted * Vec3(1, 0, 1)), 0,
      1);
  // If the copy were moved to the place a second time, it would land away from the original by the
  // place's whole offset.
  const Object& copy = piece.clone(&terrain);
  EXPECT_NEAR(distance(copy.position(), piece.position()), 0, 0.01f);
}

TEST(Maps, AreSolidWhereTheirGeographySaysAlsoBeyondTheEdge) {
  const auto map = loadMap("Terrain_NewGuinea_v3_1943");
  const Vec3 shift(-7000, -900, 3000);
  Scene::shiftOrigin(shift);
  for (const Vec2 point : {Vec2(1234, 17891), {-20020, -11111}, {-40000, 21000}, {40000, 45000}}) {
    // The map keeps its coordinates while the world moves: x 1234 on the map is now at -5766 in
    // the world, and z 17891 at 20891.
    const Vec3 expected = map->surfaceAt(point) + shift;
    EXPECT_TRUE(isNear(below(expected).point, expected, 0.05f));
  }
  const RayHit sea = below(map->place("Huon Gulf") + shift);
  EXPECT_EQ(sea.collider->layer(), layers::kWater);
  EXPECT_FALSE(sea.collider->isTrigger());
  EXPECT_THROW(map->place("Atlantis"), ContentError);
}

class LongMapPicture : public testing::Test {
 protected:
  LongMapPicture() {
    Screen::setSize(320, 180);
    GlobalGraphics::isRenderCloud = 1;
    Template::get("objects/Sky").instantiate();
  }

  Image look(Vec3 position, Vec3 degrees) {
    // Takes a position on the map and adds where the map's zero now lies, so the same arguments
    // give the same view before and after an origin shift.
    eye.setPose(position + RenderSettings::worldZero(), fromEuler(degrees));
    Scene::runFrame();
    return display.capture();
  }

  /// The mean difference of their pixels.
  static float difference(const Image& a, const Image& b) {
    float sum = 0;
    for (int i = 0; i < a.width() * a.height(); ++i) {
      const int x = i % a.width();
      const int y = i / a.width();
      sum += distance(toVector(a.at(x, y)), toVector(b.at(x, y)));
    }
    return sum / static_cast<float>(a.width() * a.height());
  }

  // Must stay the first member: its initialiser empties the scene, and a camera spawned earlier
  // would be lost with it.
  std::shared_ptr<const Geography> map = loadMap("Terrain_Oahu2");
  Display display{Display::Mode::Offscreen};
  Object& eye = spawnYaml("{tag: MainCamera, Camera: {}}");
};

TEST_F(LongMapPicture, DoesNotJumpWhenTheOriginShifts) {
  Scene::runFor(6);
  // Time stands still from here on, so that moving things such as clouds cannot make two pictures
  // differ.
  Clock::setScale(0);
  for (const Vec3 place : {map->airfields()[0].threshold() + kUp * 3.f, Vec3(9000, 300, -13000)}) {
    const Image before = look(place, {10, 0, 0});
    // Brings the camera to the world's zero, the largest shift that this view would ask for.
    Scene::shiftOrigin(-eye.position());
    EXPECT_LT(difference(before, look(place, {10, 0, 0})), 0.003f);
    // The control: a step of 20 m aside must show, or the small difference above would prove
    // nothing.
    EXPECT_GT(difference(before, look(place + kRight * 20.f, {10, 0, 0})), 0.01f);
  }
}

TEST_F(LongMapPicture, ShowsNoCrackBetweenLevelsOfDetail) {
  constexpr Color kVoid{1, 0, 1};
  eye.get<Camera>()->clear = Camera::Clear::Color;
  eye.get<Camera>()->background = kVoid;
  // The sea would fill a gap in the terrain and hide the background colour behind it.
  Scene::find("Sea/Surface")->setActive(false);
  RenderSettings::qualityLevel = 0;
  for (const float yaw : {20.f, 50.f, 290.f}) {
    const Image image = look({-3000, 2500, 7000}, {55, yaw, 0});
    for (int i = 0; i < image.width() * image.height(); ++i) {
      // ASSERT ends the test at the first hole; EXPECT could print a message for each of 57600
      // pixels.
      ASSERT_NE(image.at(i % image.width(), i / image.width()), kVoid) << yaw;
    }
  }
}

}  // namespace
}  // namespace skyrend
