/*
 * Renders small scenes offscreen and compares single pixels, or counts of pixels, with colours
 * worked out by hand. The fixture supplies a display of 100 by 100 pixels and a main camera with a
 * black background; a test adds cards, lights or overlay painting and then captures. Screen points
 * count up from the bottom and image rows count down from the top, which matters wherever the two
 * meet. Settings such as the quality level, the ambience and the overlay's top layer are global,
 * so they are set before the capture that depends on them.
 */
#include <fstream>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "support/test.h"

namespace skyrend {
namespace {

using namespace colors;

constexpr int kSide = 100;

// The distance is taken over the whole colour, so small errors in several channels add up. A
// failure prints the actual colour.
testing::AssertionResult looks(Color actual, Color expected) {
  if (distance(toVector(actual), toVector(expected)) < 0.05f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {})", actual.r, actual.g, actual.b);
}

/// Of the pages of the software rasteriser's code generator, in kB.
long codeGeneratorResident() {
  // Where there is no such file the loop does not run and the result is 0, as it is when the
  // library is not mapped.
  std::ifstream maps("/proc/self/smaps");
  long kilobytes = 0;
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    // A line with a permission field opens a new mapping; the lines up to the next such field
    // describe that mapping.
    if (line.find(" r-xp ") != std::string::npos || line.find(" rw-p ") != std::string::npos ||
        line.find(" r--p ") != std::string::npos || line.find(" ---p ") != std::string::npos) {
      inside =
          line.find(" r-xp ") != std::string::npos && line.find("libLLVM") != std::string::npos;
    } else if (inside && line.starts_with("Rss:")) {
      // What follows "Rss:" is padding, a number and "kB"; stol skips the padding and stops after
      // the number.
      kilobytes += std::stol(line.substr(4));
    }
  }
  return kilobytes;
}

// The plain mean of the channels, so pure red counts as a third.
float brightness(Color color) { return (color.r + color.g + color.b) / 3; }

/// A camera at the origin that sees 1 m to each side at 1 m, on a black ground.
class Picture : public testing::Test {
 protected:
  // The display and the camera exist by now, since members are initialised before the body runs.
  // Fog is off so that unlit colours reach the picture unchanged.
  Picture() {
    Screen::setSize(kSide, kSide);
    RenderSettings::ambience().fog = false;
  }

  static MeshRenderer& card(Vec3 position, float size, Color color, Blend blend = Blend::Opaque) {
    Object& object = Scene::create("Card");
    object.setPosition(position);
    object.setLocalScale(Vec3(size));
    return MeshRenderer::addTo(object, Library<Mesh>::get("meshes/quad"),
                               Material::unlit(color, blend));
  }

  // Draws a new picture at each call, so it shows changes made since the last one. The row is
  // flipped: straight ahead is screen point (50, 50), which is column 50, row 49. It holds for the
  // fixture's screen size only, because of kSide.
  Color at(Vec3 point) {
    const Vec3 pixel = camera.worldToScreen(point);
    return display.capture().at(floorToInt(pixel.x), kSide - 1 - floorToInt(pixel.y));
  }

  Display display{Display::Mode::Offscreen};
  Camera& camera =
      *spawnYaml("{tag: MainCamera, Camera: {fieldOfView: 90, clear: Color}}").get<Camera>();
};

TEST_F(Picture, DepthsStayApartFromTheCockpitToTheHorizon) {
  // The cards of earlier rounds stay in the scene, so the distances must go from far to near for
  // the new pair to cover them. The gap within a pair is a ten-thousandth of the distance: 10 m at
  // 100 km, 0.02 mm at 0.2 m.
  for (const float away : {100000.f, 20000.f, 1000.f, 10.f, 0.2f}) {
    // The hidden one is drawn last, and would win a tie.
    card({0, 0, away}, away, kGreen);
    card({0, 0, away * 1.0001f}, away, kRed).material->order = 1;
    EXPECT_TRUE(looks(at(kForward), kGreen)) << away;
  }
}

TEST_F(Picture, SeeThroughThingsBlendFromFarToNear) {
  // Created in an order that differs from the order of depth, so that only sorting gives the right
  // result.
  card({0, 0, 2}, 1, kRed.withAlpha(0.5f), Blend::Alpha);
  card({0, 0, 5000}, 5000, kBlue, Blend::Alpha);
  card({0, 0, 3}, 1, kGreen.withAlpha(0.5f), Blend::Additive);
  // From the far end: blue (0, 0, 1), plus half green is (0, 0.5, 1), and half red over that is
  // (0.5, 0.25, 0.5).
  EXPECT_TRUE(looks(at(kForward), {0.5f, 0.25f, 0.5f}));
}

TEST_F(Picture, LayersDistancesAndDisablingHideARenderer) {
  MeshRenderer& shown = card({0, 0, 100}, 50, kRed);
  shown.object().setLayer(9);
  // Sets a field, expects the card to vanish, then restores the field and expects red again. That
  // second look keeps one check from passing because of the one before it.
  const auto hides = [&](auto& field, auto value) {
    const auto before = std::exchange(field, value);
    const bool hidden = looks(at(kForward), kBlack);
    field = before;
    return hidden && looks(at(kForward), kRed);
  };
  EXPECT_TRUE(hides(camera.layers, ~layerBit(9)));
  // The card stands at 100 m, so a limit of 90 m cuts it off from beyond and the minimum of 110 m
  // below from nearer by.
  EXPECT_TRUE(hides(camera.layerCullDistances[9], 90.f));
  EXPECT_TRUE(hides(shown.maxDistance, 90.f));
  EXPECT_TRUE(hides(shown.minDistance, 110.f));
  shown.setEnabled(false);
  EXPECT_TRUE(looks(at(kForward), kBlack));
}

TEST_F(Picture, CamerasStackByDepthWithinTheirViewports) {
  // Draws no layers, so all it adds is a blue background in the lower left corner. It is spawned
  // before the camera of depth 1 but has to be drawn after it.
  spawnYaml(
      "Camera: {depth: 2, clear: Color, background: '#0000ff', layers: 0,"
      " viewport: [0, 0, 0.3, 0.3]}");
  // Clears depth but keeps the colours, so the green card at 50 m shows in front of the red one at
  // 1 m.
  spawnYaml("Camera: {depth: 1, clear: Depth, layers: [3], orthographic: true}");
  card({0, 0, 1}, 4, kRed);
  card({0, 0, 50}, 2, kGreen).object().setLayer(3);
  // The lowest quality draws them smaller, and stretches the picture.
  for (const int level : {2, 0}) {
    RenderSettings::qualityLevel = level;
    const Image image = display.capture();
    EXPECT_TRUE(looks(image.at(50, 50), kGreen)) << level;
    EXPECT_TRUE(looks(image.at(10, 90), kBlue)) << level;
    // Just right of the small viewport, which ends at column 30.
    EXPECT_TRUE(looks(image.at(35, 90), kRed)) << level;
    EXPECT_TRUE(looks(image.at(90, 10), kRed)) << level;
  }
}

TEST_F(Picture, TheLowQualitiesSoftenTheStepsOfASlantedEdge) {
  // At 2 m the view is 4 m wide, so the card is 50 pixels a side and its outline about 200 pixels
  // long.
  card({0, 0, 2}, 2, kWhite).object().setRotation(fromEuler(0, 0, 20));
  const auto softened = [&](int level) {
    RenderSettings::qualityLevel = level;
    const Image image = display.capture();
    int between = 0;  // pixels neither black nor white
    for (int y = 0; y < kSide; ++y) {
      // Counts brightness between 0.1 and 0.9, each hit adding 1 as a bool.
      for (int x = 0; x < kSide; ++x) between += std::abs(brightness(image.at(x, y)) - 0.5f) < 0.4f;
    }
    return between;
  };
  // A picture drawn at full size with no samples leaves fewer than 10; a plain stretch of the
  // lowest level's picture about 280.
  const struct {
    int level;
    int atLeast;
  } levels[] = {{0, 330}, {1, 250}};
  for (const auto& each : levels) EXPECT_GT(softened(each.level), each.atLeast) << each.level;
}

TEST_F(Picture, ARenderTargetShowsUprightOnMeshesAndInTheOverlay) {
  // This camera looks along z from -50, and its view is 10 m wide at the card 5 m ahead. The card
  // fills part of the upper left quarter alone, so a picture turned over or mirrored would be
  // noticed.
  const auto target =
      spawnYaml("{position: [0, 0, -50], Camera: {clear: Color, target: {renderTarget: [32, 32]}}}")
          .get<Camera>()
          ->target;
  card({-2, 2, -45}, 4, kGreen);
  // At 1 m a card of 2 m fills the main camera's view, so a quarter of the target is a quarter of
  // the picture.
  card({0, 0, 1}, 2, kWhite).material->setTexture("_MainTex", target);
  Overlay::setTopLayer([&](Painter& painter) { painter.image({60, 60, 40, 40}, target); });
  const Image image = display.capture();
  EXPECT_TRUE(looks(image.at(25, 25), kGreen));
  EXPECT_TRUE(looks(image.at(25, 75), kBlack));
  // The overlay's image begins at 60 and is 40 wide, so 70 is a quarter of the way in, and 90
  // three quarters.
  EXPECT_TRUE(looks(image.at(70, 70), kGreen));
  EXPECT_TRUE(looks(image.at(70, 90), kBlack));
}

TEST_F(Picture, PaintedTexturesOfAnEarlierSceneMakeRoomAndComeBack) {
  int paintings = 0;
  const auto old = Texture::painted(8, 8, [&](Painter& painter) {
    painter.fill({0, 0, 8, 8}, kGreen);
    ++paintings;
  });
  const auto show = [&](const std::shared_ptr<Texture>& texture) {
    // The layer outlives this call, so it has to hold the texture by copy and not by reference.
    Overlay::setTopLayer([=](Painter& painter) { painter.image({0, 0, kSide, kSide}, texture); });
    return display.capture().at(50, 50);
  };
  const auto showAnother = [&] { show(Texture::painted(8, 8, [](Painter&) {})); };
  show(old);
  showAnother();
  show(old);
  // Within one scene the painting is kept, though another texture was shown in between.
  EXPECT_EQ(paintings, 1);

  Scene::load("empty");
  // The load waits for a frame, and until then the old texture still belongs to the current scene.
  Scene::runFrame();
  // Showing a new texture is what makes the old one give way; showing the old one afterwards must
  // run its recipe a second time.
  showAnother();
  EXPECT_TRUE(looks(show(old), kGreen));
  EXPECT_EQ(paintings, 2);
}

// Between the pictures that build programs, the compiler's memory goes back to the system.
TEST_F(Picture, WhatBuildingTookIsHandedBackAndTheNextProgramIsBuiltAsWell) {
  const auto picture = [&] {
    display.draw();
    display.present();
  };
  card({0, 0, 4}, 1, kRed);
  picture();
  const long whileBuilding = codeGeneratorResident();
  picture();  // builds nothing, so the memory goes back
  // Zero means that the code generator is not mapped here, which leaves nothing to compare.
  if (whileBuilding > 0) {
    EXPECT_LT(codeGeneratorResident(), whileBuilding / 10);
  }

  // Another blend mode than the first card's, so that a program has to be built after the memory
  // went back.
  card({0, 0, 2}, 1, kGreen.withAlpha(0.5f), Blend::Alpha);
  picture();
  picture();
  EXPECT_TRUE(looks(at(kForward), {0.5f, 0.5f, 0}));
}

TEST_F(Picture, PaintedTexturesScrollAndInstancesRepeatThem) {
  MeshRenderer& cards = card({0, 0, 4}, 1, kWhite);
  cards.instances = std::make_shared<Instances>();
  // Instances are placed relative to the card at z = 4. Each is 3 m wide, so the red one spans x
  // from 0.5 to 3.5, and its painted left half ends at x = 2.
  cards.instances->list = {{.position = {-2, 0, 0}, .scale = Vec3(3)},
                           {.position = {2, 0, 0}, .scale = Vec3(3), .tint = kRed}};
  const auto leftHalf = [](Painter& painter) { painter.fill({0, 0, 8, 16}, kWhite); };
  cards.material->blend = Blend::Cutout;
  cards.material->setTexture("_MainTex", Texture::painted(16, 16, leftHalf, Texture::Wrap::Repeat));
  EXPECT_TRUE(looks(at({-2.7f, 0, 4}), kWhite));
  EXPECT_TRUE(looks(at({1.3f, 0, 4}), kRed));
  EXPECT_TRUE(looks(at({2.7f, 0, 4}), kBlack));
  cards.material->setTextureOffset("_MainTex", {0.5f, 0});
  // The point 2.7 lies at (2.7 - 0.5) / 3 = 0.73 across the card. The offset makes that 1.23,
  // which repeats to 0.23 and falls in the painted half.
  EXPECT_TRUE(looks(at({2.7f, 0, 4}), kRed));
}

TEST_F(Picture, SunLampsAndProjectorsLightAndShadeASurface) {
  RenderSettings::ambience().ambient = kBlack;
  spawnYaml("{position: [0, 0, 10], scale: [30, 30, 1], MeshRenderer: {mesh: meshes/quad}}");
  // The sun shines equally along x and z, so from the cube at (-9, 0, 6) the shadow travels 4 m
  // both ways and falls on (-5, 0, 10). At 6 m ahead the view ends at x = -6, which leaves the
  // cube outside it.
  spawnYaml("{position: [-9, 0, 6], scale: [2, 2, 2], MeshRenderer: {mesh: meshes/cube}}");
  const Vec3 shaded(-5, 0, 10);
  const Vec3 open(5, 0, 10);
  Object& sun = spawnYaml("{rotation: [0, 45, 0], Light: {kind: Sun}}");
  EXPECT_GT(brightness(at(open)), 0.7f);
  EXPECT_LT(brightness(at(shaded)), 0.2f) << "the caster is out of view, but not its shadow";

  // With the shadow gone the same point must be bright, which proves that the cube had darkened
  // it.
  sun.get<Light>()->shadows = false;
  EXPECT_GT(brightness(at(shaded)), 0.7f);

  // A black projection darkens the open point alone; the other, 10 m away, stays lit.
  spawnYaml("{position: [5, 0, 9], Projector: {size: 2, material: {_Color: '#000000'}}}");
  EXPECT_LT(brightness(at(open)), 0.1f);
  EXPECT_GT(brightness(at(shaded)), 0.7f);

  sun.setActive(false);
  spawnYaml("{position: [-5, 0, 5], Light: {kind: Spot, range: 50}}");
  EXPECT_GT(brightness(at(shaded)), 0.7f);
  // The lamp is 5 m from the wall, so a point 4 m up is about 39° off its axis and outside the
  // cone.
  EXPECT_LT(brightness(at({-5, 4, 10})), 0.1f);
}

/// A wide view, with the sun near its edge, where the flat picture stretches what it shows: under
/// the plain sky and under a battle's.
TEST_F(Picture, TheSunIsRoundAtTheEdgeOfAWideView) {
  constexpr int kWide = 1000;
  Screen::setSize(kWide, kWide);
  camera.clear = Camera::Clear::Sky;
  camera.fieldOfView = 100;
  // 42° to the right, where half the view is 50°.
  const Vec3 toSun = fromEuler(-15, 42, 0) * kForward;  // far off to the right
  // A light shines along its forward axis, so it has to look away from where the sun stands.
  spawnYaml("Light: {kind: Sun}").setRotation(lookRotation(-toSun));
  const Vec3 centre = camera.worldToScreen(toSun);
  // A copy, so that the values set below do not reach the library's shared material.
  const auto battleSky =
      std::make_shared<Material>(*Library<Material>::get("materials/DayNightSky"));
  battleSky->setVector("_ToSun", {toSun, 0});
  // The stars turn about the line across the sun and the moon, which the rig keeps apart.
  battleSky->setVector("_ToMoon", {fromEuler(12, -110, 0) * kForward, 0});
  battleSky->setColor("_TintColor", kWhite);
  battleSky->setColor("_MoonColor", kClear);

  // The empty pointer stands for the plain sky.
  for (const auto& sky : {std::shared_ptr<Material>(), battleSky}) {
    RenderSettings::ambience().sky = sky;
    const Image image = display.capture();
    // The disc is many times brighter than the sky; its glow is not.
    glm::ivec2 least(kWide), most(-1);
    for (int y = 0; y < kWide; ++y) {
      for (int x = 0; x < kWide; ++x) {
        // Gathers the bounds of the bright pixels. They start inside out, so the first hit sets
        // both.
        if (brightness(image.at(x, y)) < 0.97f) continue;
        least = glm::min(least, {x, y});
        most = glm::max(most, {x, y});
      }
    }
    const std::string which = sky ? "battle's sky" : "plain sky";
    // Both bounds are inclusive, hence the 1. With no bright pixel the size comes out negative and
    // the check below ends the test.
    const Vec2 size = Vec2(most - least) + 1.f;
    ASSERT_GT(size.x, 4) << "no sun in the " << which;
    // Compares x alone, because image rows and screen points count in opposite directions.
    EXPECT_NEAR((least.x + most.x) / 2.f, centre.x, 3) << which;
    EXPECT_NEAR(size.x / size.y, 1, 0.1f) << size.x << " by " << size.y << " pixels, " << which;
  }
}

TEST_F(Picture, HazeThinsWithHeightAboveTheSeaWhereverTheOriginIs) {
  // Replaces the whole ambience, including the fog switch that the fixture had turned off.
  RenderSettings::ambience() = {.fogColor = kWhite, .fogDensity = 1e-4f};
  // Black adds no light of its own, so its brightness is a measure of the haze in front of it.
  Object& black = card({0, 0, 5000}, 2000, kBlack).object();
  const float low = brightness(at(kForward));
  Scene::shiftOrigin({0, -6000, 0});
  EXPECT_NEAR(brightness(at(black.position())), low, 0.01f);
  // Lifts camera and card together: the distance between them stays, and only the height above the
  // sea differs.
  for (Object* object : {&black, &camera.object()}) object->translate({0, 6000, 0});
  EXPECT_LT(brightness(at(kForward)), low / 2);
}

TEST_F(Picture, AFlareShowsOnlyWhileItsSourceIsInSight) {
  spawnYaml("{rotation: [0, 180, 0], LensFlare: {}}");
  EXPECT_GT(brightness(at({0.1f, 0, 1})), 0.15f);
  // The card reaches 0.2 / 3 = 0.067 to the side at 1 m, so it does not cover the point at 0.1.
  // That goes black because the flare itself goes out.
  card({0, 0, 3}, 0.4f, kBlack);
  EXPECT_TRUE(looks(at({0.1f, 0, 1}), kBlack));
}

TEST_F(Picture, AReplacementShaderReadsGlobalValues) {
  card({0, 0, 1}, 1, kGrey);
  camera.replacementShader = "night_vision";
  const Color plain = at(kForward);
  EXPECT_GT(plain.g, 2 * plain.r);
  Material::global().setNumber("_Bright", 1);
  Material::global().setNumber("_Brightness", 2);
  EXPECT_NEAR(at(kForward).g, 2 * plain.g, 0.02f);
}

TEST_F(Picture, ParticlesLinesAndTextAppearWhereTheyAre) {
  spawnYaml(R"(children:
    - {position: [-5, 5, 10], ParticleSystem: {burst: 5, speed: [0, 0], size: [3, 3], material: materials/Spark}}
    - {LineRenderer: {points: [[2, 5, 10], [8, 5, 10]], startWidth: 1, endWidth: 1, material: materials/Glow}}
    - {position: [0, -5, 10], TextMesh: {text: "|", size: 8, face: MonoBold}})");
  // The burst appears as the scene runs, so a frame must pass before the picture.
  Scene::runFrame();
  for (const Vec3 point : {Vec3(-5, 5, 10), {5, 5, 10}, {0, -5, 10}}) {
    EXPECT_GT(brightness(at(point)), 0.6f) << point.x;
    EXPECT_TRUE(looks(at(point + Vec3(2, 2, 0)), kBlack));
  }
}

TEST_F(Picture, ThePainterTransformsClipsRoundsAndFades) {
  Overlay::setTopLayer([](Painter& painter) {
    painter.box({0, 0, 40, 40}, {.fill = kRed, .radius = 15, .border = 4, .borderColor = kBlue});
    painter.save();
    // Clipped before the turn, so the clip stays upright: columns 50 to 100, rows 0 to 70.
    painter.clip({50, 0, 50, 70});
    painter.rotate(90, {60, 50});
    painter.fade(0.5f);
    // A quarter turn about (60, 50) makes this bar stand in columns 55 to 65 from row 50 to 90,
    // and the clip ends it at 70. So (60, 65) is half white, while (60, 75) is cut off and (80,
    // 50), where the unturned bar would lie, stays black.
    painter.fill({60, 45, 40, 10}, kWhite);
    painter.restore();
    // Lies outside the clip above, so it shows only if restore has lifted that.
    painter.polygon(std::array<Vec2, 3>{{{0, 60}, {40, 100}, {0, 100}}}, kGreen);
  });
  const Image image = display.capture();
  const std::pair<glm::ivec2, Color> kExpected[] = {
      {{20, 20}, kRed},   {{20, 1}, kBlue},   {{1, 1}, kBlack},  {{60, 65}, kGrey},
      {{60, 75}, kBlack}, {{80, 50}, kBlack}, {{5, 90}, kGreen}, {{30, 70}, kBlack}};
  for (const auto& [pixel, color] : kExpected) {
    EXPECT_TRUE(looks(image.at(pixel.x, pixel.y), color)) << pixel.x << ", " << pixel.y;
  }
}

}  // namespace
}  // namespace skyrend
