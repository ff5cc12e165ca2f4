/*
 * Checks parts of the renderer that give results without a display: camera conversions,
 * visibility, materials, particles, trails, text layout, stock meshes and textures made ahead. The
 * tests spawn content from YAML, advance the scene where time matters and read the results from
 * the components. The texture test also switches the global that says a display will draw, and
 * switches it back at its end.
 */
#include <atomic>
#include <thread>

#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbons.h"
#include "engine/render/texture.h"
#include "engine/render/visibility.h"
#include "support/test.h"

namespace skyrend {

// Writes '+' and '-' in the order of the calls, so one string shows both how often and in what
// order sight changed.
class SightLog final : public Component, public VisibilityListener {
 public:
  std::string heard;

  void onBecameVisible() override { heard += '+'; }
  void onBecameInvisible() override { heard += '-'; }
};

COMPONENT(SightLog);

namespace {

TEST(Camera, ConvertsBetweenTheWorldAndAScreenThatBeginsBottomLeft) {
  // An untagged camera comes first, so that main() has to go by the tag and not by age.
  spawnYaml("Camera: {}");
  Object& object = spawnYaml(
      "{tag: MainCamera, position: [5, 0, 0], rotation: [0, 90, 0], Camera: {fieldOfView: 90}}");
  Camera& camera = *Camera::main();
  ASSERT_EQ(&camera.object(), &object);
  // The camera faces along x, so the point is 10 m ahead, 5 m up and 10 m to the right. Half of
  // 720 pixels spans 10 m there, or 36 pixels per metre: 640 + 360 across and 360 + 180 up.
  EXPECT_TRUE(isNear(camera.worldToScreen({15, 5, -10}), {640 + 360, 540, 10}, 0.01f));
  EXPECT_LT(camera.worldToScreen({0, 0, 0}).z, 0);

  camera.viewport = {0.5f, 0, 0.5f, 0.5f};
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 point(25, 2, 3);
    const Vec3 pixel = camera.worldToScreen(point);
    const Ray ray = camera.screenRay(pixel);
    // The pixel's z carries the depth, without which the way back would give no single point.
    EXPECT_TRUE(isNear(camera.screenToWorld(pixel), point));
    EXPECT_TRUE(isNear(ray.at(distance(ray.origin, point)), point));
  }
  camera.setEnabled(false);
  // The untagged camera is still enabled, but does not take the place of the main one.
  EXPECT_FALSE(Camera::main());
}

TEST(Visibility, IsToldWithoutADisplay) {
  Object& eye = spawnYaml("Camera: {}");
  Object& mirror =
      spawnYaml("{position: [0, 0, 5], MeshRenderer: {mesh: meshes/quad}, SightLog: {}}");
  const std::string& heard = mirror.get<SightLog>()->heard;
  Scene::runFor(0.1f);
  EXPECT_EQ(heard, "+");
  // Turning away adds '-' and turning back adds '+'; disabling the renderer below adds the last
  // '-'.
  for (const float yaw : {180.f, 0.f}) {
    eye.setEuler({0, yaw, 0});
    Scene::runFrame();
  }
  mirror.get<Renderer>()->setEnabled(false);
  Scene::runFrame();
  EXPECT_EQ(heard, "+-+-");
}

TEST(Material, IsSharedUntilARendererTakesItsOwn) {
  Object& first = spawnYaml("MeshRenderer: {material: {from: materials/Glass, _Color: '#ff0000'}}");
  Renderer& one = *first.get<Renderer>();
  Renderer& other = *first.clone().get<Renderer>();
  // Must come before ownMaterial(): while the material is still shared, the clone sees the change.
  one.material->setNumber("_Gloss", 0.5f);
  // Splits this renderer off with a copy, so the clone stays red, while the copy keeps the blend
  // mode.
  one.ownMaterial().setColor("_Color", colors::kBlue);
  EXPECT_EQ(other.material->number("_Gloss"), 0.5f);
  EXPECT_EQ(other.material->color(), colors::kRed);
  EXPECT_EQ(one.material->blend, Blend::Alpha);
  // "from" made a copy too, so the library's material is untouched.
  EXPECT_NE(Library<Material>::get("materials/Glass")->number("_Gloss"), 0.5f);

  for (const std::string mistake : {"shader: shiny", "gloss: 1", "_MainTex: textures/none"}) {
    EXPECT_THROW(spawnYaml("MeshRenderer: {material: {" + mistake + "}}"), ContentError) << mistake;
  }
}

TEST(Particles, MoveTheSameWhetherOrNotAnybodyLooks) {
  const std::string yaml =
      "ParticleSystem: {rate: 30, lifetime: [2, 2], speed: [20, 20], spread: 0, drag: 3,"
      " acceleration: [0, -9, 0]}";
  auto& watched = *spawnYaml(yaml).get<ParticleSystem>();
  auto& unwatched = *spawnYaml(yaml).get<ParticleSystem>();
  // About 60 particles live at once, so the limit of 100 is not reached and the full 3.2 s pass.
  // The condition reads the first system as time goes on; the second is first read afterwards.
  runUntil([&] { return watched.particles().size() > 100; }, 3.2f);
  // 30 a second, living 2 s each.
  ASSERT_NEAR(watched.particles().size(), 60, 1);
  ASSERT_EQ(unwatched.particles().size(), watched.particles().size());
  // Drag and acceleration balance at -9 / 3 = -3. In nearly 2 s the starting speed of 20 has faded
  // to about 20 * e^-6 = 0.05.
  EXPECT_TRUE(isNear(watched.particles().front().velocity, {0, -3, 0}, 0.1f));
  for (const std::size_t i : {0, 30, 55}) {
    EXPECT_TRUE(isNear(unwatched.particles()[i].position, watched.particles()[i].position));
  }
}

TEST(Particles, BurstOnceAfterTheirDelayAndCanBeWrittenBack) {
  auto& system = *spawnYaml(
                      "ParticleSystem: {looping: false, delay: 1, duration: 0.1, rate: 0,"
                      " burst: 7, speed: [0, 0], lifetime: [5, 5]}")
                      .get<ParticleSystem>();
  Scene::runFor(0.9f);
  EXPECT_TRUE(system.particles().empty());
  Scene::runFor(1);
  ASSERT_EQ(system.particles().size(), 7);
  // Written into the system's own particle: 2 s at 1 m/s must carry it to a height of 2, well
  // within its 5 s of life.
  system.particles()[0].velocity = kUp;
  Scene::runFor(2);
  EXPECT_TRUE(isNear(system.particles()[0].position, {0, 2, 0}));
}

TEST(OriginShift, TakesSmokeAndTrailsAlongUnbent) {
  Object& aircraft = spawnYaml(
      "{ParticleSystem: {rate: 0, ratePerMetre: 1, speed: [0, 0]}, TrailRenderer: {time: 0.5}}");
  for (int frame = 0; frame < 60; ++frame) {
    // Falls within the last half second, so the trail still holds points from before the shift
    // when it is measured.
    if (frame == 45) Scene::shiftOrigin({20, -10, 0});
    aircraft.translate({0, 0, 2});
    Scene::runFrame();
  }
  const auto& smoke = aircraft.get<ParticleSystem>()->particles();
  // 60 frames of 2 m make 120 m, at one puff per metre.
  EXPECT_NEAR(smoke.size(), 118, 2);
  for (const Particle& puff : smoke) EXPECT_EQ(Vec2(puff.position), Vec2(20, -10));
  // Half a second is 30 frames or 60 m. Points left behind by the shift would make the bounds 20 m
  // wide and 10 m high.
  EXPECT_TRUE(isNear(aircraft.get<TrailRenderer>()->bounds().size(), {0, 0, 60}, 0.5f));
}

TEST(Text, WrapsAlignsAndObeysMarkupOnlyWhenAsked) {
  TextStyle style{
      .size = 20, .align = TextAlign::BottomRight, .face = Typeface::Mono, .wrap = true};
  const float em = Font::measure("m", style).x;
  const TextLayout layout = Font::layOut("Köln to overlonglonger", style, {0, 0, 8 * em, 200});
  // Eight letters fit a line: "Köln to", then the long word broken into "overlong" and "longer".
  EXPECT_EQ(layout.lines, 3);
  // Two bytes of UTF-8 make one letter.
  EXPECT_EQ(layout.letters[1].code, U'ö');
  // The first line has 7 letters in room for 8, so aligning it right leaves one free in front.
  EXPECT_NEAR(layout.letters.front().pen.x, em, 0.01f);
  EXPECT_NEAR(layout.letters.back().pen.y, 195, 2);

  const std::string marked = "<color=#ff0000>a</color><b>b</b><3";
  EXPECT_EQ(Font::layOut(marked, style, {}).letters.size(), marked.size());
  style.markup = true;
  const auto letters = Font::layOut(marked, style, {}).letters;
  // The tags vanish, and "<3", which is no tag, stays as two letters after a and b.
  ASSERT_EQ(letters.size(), 4);
  EXPECT_EQ(letters[0].color, colors::kRed);
  EXPECT_EQ(letters[1].color, colors::kWhite);
  EXPECT_EQ(letters[1].face, Typeface::MonoBold);
}

TEST(Mesh, StockShapesFaceOutwardsAlsoWhenMirrored) {
  for (const std::string name : {"quad", "disc", "cube", "sphere", "cylinder"}) {
    Mesh mesh;
    mesh.append(*Library<Mesh>::get("meshes/" + name));
    // Appends a copy, since the mesh would otherwise grow while it is being read. The mirroring
    // turns triangles inside out unless append reverses their winding.
    mesh.append(Mesh(mesh), glm::scale(Mat4(1), {-1, 2, 1}));
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]]; };
      const Vec3 a = corner(0).position;
      const Vec3 facing = cross(corner(1).position - a, corner(2).position - a);
      // The margin lets triangles without area pass, as their cross product is zero.
      ASSERT_GT(dot(facing, corner(0).normal), -1e-6f) << name;
    }
  }
}

TEST(Texture, IsMadeAheadOnlyWhereADisplayWillDrawItAndComesOutTheSame) {
  // Atomic, because making ahead may run the recipe on another thread.
  std::atomic<int> runs = 0;
  const auto gradient = [&runs] {
    return Texture::generated(64, 32, [&runs](Vec2 uv) {
      // Counts the centre of the first pixel alone, so one whole picture adds 1 and not 64 * 32.
      if (uv == Vec2(0.5f / 64, 0.5f / 32)) ++runs;
      return Color{uv.x, uv.y, 0.5f, 1};
    });
  };
  const Image plain = gradient()->makeImage();
  const auto isPlain = [&plain](const Image& image) {
    return std::ranges::equal(image.bytes(), plain.bytes());
  };
  // The reference picture above has already run the recipe once.
  runs = 0;

  const auto unseen = gradient();
  unseen->makeAhead();
  // Gives a wrongly started job time to show itself in the count.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(runs, 0);

  Texture::drawn = true;
  const auto seen = gradient();
  seen->makeAhead();
  // Waits up to 2 s. The count rises with the first pixel, so the rest of the picture may still be
  // in the making when makeImage asks for it.
  for (int wait = 0; wait < 200 && runs == 0; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(runs, 1);
  // Takes what was made ahead, so the count stays at 1 until the second call.
  EXPECT_TRUE(isPlain(seen->makeImage()));
  EXPECT_TRUE(isPlain(seen->makeImage()));  // a later upload runs the recipe again
  EXPECT_EQ(runs, 2);
  // The switch is global, and would otherwise carry over into the tests that follow.
  Texture::drawn = false;
}

}  // namespace
}  // namespace skyrend
