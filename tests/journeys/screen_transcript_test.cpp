// What the game writes of its screen for a pilot that flies by the screen alone: the places must
// be the ones a player sees, counted from the top left.

#include "engine/loop/screen_transcript.h"

#include <array>
#include <fstream>
#include <sstream>

#include "drive/driver.h"
#include "engine/device/screen.h"
#include "engine/loop/seen_line.h"
#include "engine/render/camera.h"
#include "engine/render/line_of_sight.h"
#include "engine/render/veil.h"
#include "engine/ui/box.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/cockpit/cameras/own_aircraft_veil.h"
#include "game/cockpit/hud/hud_panel_controller.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "support/battle.h"
#include "support/cockpit.h"
#include "support/temp_folder.h"
#include "support/test.h"

namespace skyrend {
namespace {

/// The file's path, one for the whole run: the game looks up where to write it once, at the
/// first picture that it writes.
const std::string& screenFile() {
  static const TempFolder folder;
  static const std::string path = folder.path() + "/screen.txt";
  return path;
}

/// The screen file's lines, written now.
std::vector<std::string> transcribe() {
  const std::string& path = screenFile();
  ::setenv("SKYREND_SCREEN_FILE", path.c_str(), 1);
  ScreenTranscript::afterPicture();
  ::unsetenv("SKYREND_SCREEN_FILE");
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

/// Where the file puts the picture of that name, from the top left.
std::optional<Vec2> pictureIn(const std::vector<std::string>& lines, std::string_view name) {
  for (const std::string& line : lines) {
    if (!line.starts_with("picture ") || !line.ends_with(fmt::format("\"{}\"", name))) continue;
    std::istringstream words(line.substr(8));
    Vec2 place;
    words >> place.x >> place.y;
    return place;
  }
  return std::nullopt;
}

TEST(Journey, TheScreenFileShowsTheHudAtTheTopAndTheHorizonBelowARaisedNose) {
  const std::string& path = screenFile();
  ::setenv("SKYREND_SCREEN_FILE", path.c_str(), 1);
  // On the ground, where the tail wheel holds the nose up.
  Battle battle({.vehicle = "US_P35", .difficulty = GameDiffMode::Hard});
  battle.wait(2);
  ScreenTranscript::afterPicture();
  ::unsetenv("SKYREND_SCREEN_FILE");

  std::ifstream file(path);
  std::optional<Vec2> speedCaption;
  std::optional<Vec2> horizon;
  bool timed = false;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string kind;
    float a = 0;
    float b = 0;
    words >> kind >> a >> b;
    timed |= kind == "time";
    if (kind == "horizon") horizon = Vec2(a, b);
    if (kind == "text" && line.ends_with("\"Speed\"")) speedCaption = Vec2(a, b);
  }
  const Vec2 screen = Screen::size();
  EXPECT_TRUE(timed);
  ASSERT_TRUE(speedCaption) << "the HUD's speed is not in the file";
  EXPECT_LT(speedCaption->x, screen.x / 4) << "the speed is shown at the left";
  EXPECT_LT(speedCaption->y, screen.y / 4) << "the speed is shown at the top";
  ASSERT_TRUE(horizon) << "the horizon is not in the file";
  EXPECT_NEAR(horizon->x, 0, 2) << "the wings are level on the runway";
  EXPECT_GT(horizon->y, screen.y / 2) << "with the nose up the horizon lies below the middle";
}

/// The game's clock as the file gives it.
std::optional<float> timeIn(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.starts_with("time ")) return std::stof(line.substr(5));
  }
  return std::nullopt;
}

/// A pilot who flies by the file is as late as it is stale: it must show every picture, as the
/// screen does, not one in several.
TEST(Journey, TheScreenFileIsWrittenAfterEveryPicture) {
  Battle battle({.vehicle = "US_P35"});
  battle.wait(1);
  const std::optional<float> first = timeIn(transcribe());
  Scene::runFrame();
  const std::optional<float> next = timeIn(transcribe());
  ASSERT_TRUE(first && next) << "the file gives no time";
  EXPECT_NEAR(*next - *first, 1.0f / Clock::kFramesPerSecond, 0.002f)
      << "the picture one frame later is not in the file";
}

/// A pilot who lands by the screen lines up on the runway as he sees it: at the start of a take-off
/// it runs from under the nose straight ahead, up the middle of the picture.
TEST(Journey, TheScreenFileShowsTheRunwayRunningAheadFromUnderTheNose) {
  Battle battle({.vehicle = "US_P35", .difficulty = GameDiffMode::Hard});
  battle.wait(2);
  std::optional<std::array<Vec2, 2>> runway;
  for (const std::string& line : transcribe()) {
    if (!line.starts_with("line ") || !line.ends_with("\"runway\"")) continue;
    std::istringstream words(line.substr(5));
    std::array<Vec2, 2> ends;
    words >> ends[0].x >> ends[0].y >> ends[1].x >> ends[1].y;
    runway = ends;
  }
  ASSERT_TRUE(runway) << "the runway is not in the file";
  const Vec2 screen = Screen::size();
  const auto [nearer, farther] = *runway;
  EXPECT_NEAR(farther.x, screen.x / 2, screen.x / 20) << "the far end lies ahead";
  EXPECT_GT(nearer.y, farther.y + screen.y / 10) << "the near end is below the far one";
  EXPECT_GT(farther.y, screen.y / 4) << "the far end lies near the horizon, not above it";
  // Cut where it passes under the eye, the near end falls below the picture, not on its other side.
  EXPECT_GT(nearer.y, screen.y / 2);
}

/// A gunner walks his bursts onto a target by where he sees his tracers go: the file shows them
/// as they streak away ahead of the guns, and no longer once they have burnt out.
TEST(Journey, TheScreenFileShowsTheTracersOfABurstWhereTheyStreakAhead) {
  Battle battle({.vehicle = "US_P35"});
  const auto tracers = [&] {
    std::vector<Vec2> farEnds;
    for (const std::string& line : transcribe()) {
      if (!line.starts_with("line ") || !line.ends_with("\"tracer\"")) continue;
      std::istringstream words(line.substr(5));
      std::array<Vec2, 2> ends;
      words >> ends[0].x >> ends[0].y >> ends[1].x >> ends[1].y;
      farEnds.push_back(ends[1]);
    }
    return farEnds;
  };
  EXPECT_TRUE(tracers().empty()) << "tracers before a shot was fired";
  battle.run("key Space down\nwait 0.5");
  const std::vector<Vec2> burst = tracers();
  battle.run("key Space up");
  ASSERT_FALSE(burst.empty()) << "the burst's tracers are not in the file";
  const Vec2 screen = Screen::size();
  for (const Vec2 end : burst) {
    EXPECT_NEAR(end.x, screen.x / 2, screen.x / 6) << "a tracer's far end lies off the line ahead";
  }
  battle.wait(3);
  EXPECT_TRUE(tracers().empty()) << "burnt-out tracers stay in the file";
}

/// A pilot who flies by the screen aims by the lead circle as a player does, so the file must show
/// it where it is drawn, and only while it is drawn.
TEST(Journey, TheScreenFileShowsTheSightAndTheLeadCircleWhereTheyAreDrawn) {
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Easy;
  Global::playerSide = 1;
  spawnYaml("tag: CamMount2");
  openBattleView();
  HUDPanel_controller& hud = *Scene::first<HUDPanel_controller>();
  Object& gun = Scene::create("Gun Aim");
  Object& lead = Scene::create("Lead");
  gun.setPosition({0, 0, 300});
  lead.setPosition({15, 20, 100});  // up and to the right of the middle
  hud.white_Rectile_driver_transform = gun;
  hud.red_Rectile_driver_transform = lead;
  Scene::runFrame();

  std::vector<std::string> lines = transcribe();
  const Rect drawn = hud.red_Rectile->get<Box>()->screenRect();
  const std::optional<Vec2> circle = pictureIn(lines, "Red Reticle");
  const std::optional<Vec2> sight = pictureIn(lines, "White Reticle");
  ASSERT_TRUE(circle) << "the lead circle is not in the file";
  ASSERT_TRUE(sight) << "the gunsight is not in the file";
  EXPECT_NEAR(circle->x, drawn.center().x, 1);
  EXPECT_NEAR(circle->y, Screen::size().y - drawn.center().y, 1);
  EXPECT_GT(circle->x, sight->x) << "the circle lies to the right of the sight";
  EXPECT_LT(circle->y, sight->y) << "and above it";

  lead.setPosition({0, 0, -100});  // behind: no circle is drawn
  Scene::runFrame();
  lines = transcribe();
  EXPECT_FALSE(pictureIn(lines, "Red Reticle")) << "the file shows a circle that is not drawn";
  EXPECT_TRUE(pictureIn(lines, "White Reticle"));
}

/// The lines of that kind, such as "line" or "only", with the rest of each line.
std::vector<std::string> linesOf(const std::vector<std::string>& lines, std::string_view kind) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.starts_with(std::string(kind) + " ")) found.push_back(line.substr(kind.size() + 1));
  }
  return found;
}

/// A pilot in a steep dive sees only ground, and in a steep climb only sky: the horizon beyond the
/// picture's edge is not his to read.
TEST(Journey, TheScreenFileGivesTheHorizonOnlyWhileItCrossesThePicture) {
  Battle battle({.vehicle = "US_P35", .difficulty = GameDiffMode::Hard});
  battle.wait(2);
  Object& eye = Camera::main()->object();
  // The picture is 60 degrees high: 20 degrees down, the horizon still shows near its top.
  const struct {
    float pitch;  // degrees, nose up
    bool horizon;
  } cases[] = {{0, true},    {-20, true}, {20, true}, {-50, false},
               {-89, false}, {50, false}, {89, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.pitch);
    const Vec3 ahead = horizontal(eye.forward());
    eye.setRotation(
        lookRotation(glm::normalize(glm::normalize(ahead) * std::cos(glm::radians(row.pitch)) +
                                    kUp * std::sin(glm::radians(row.pitch)))));
    const std::vector<std::string> lines = transcribe();
    EXPECT_EQ(linesOf(lines, "horizon").size(), row.horizon ? 1u : 0u);
    const std::vector<std::string> only = linesOf(lines, "only");
    if (row.horizon) {
      EXPECT_TRUE(only.empty());
    } else {
      ASSERT_EQ(only.size(), 1u);
      const std::string expected = row.pitch < 0 ? "ground" : "sky";
      EXPECT_EQ(only[0], expected);
    }
  }
}

/// What the land or a cloud hides is not seen: the runway from under the ground, or any line
/// behind a veil, is not in the file; in plain view it is.
TEST(Journey, TheScreenFileLeavesOutTheLinesThatTheLandOrACloudHides) {
  Battle battle({.vehicle = "US_P35", .difficulty = GameDiffMode::Hard});
  battle.wait(2);
  const auto runways = [&] {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(transcribe(), "line")) {
      if (line.ends_with("\"runway\"")) found.push_back(line);
    }
    return found.size();
  };
  ASSERT_EQ(runways(), 1u) << "the runway is not in the file in plain view";
  {
    const Veil cloud([](Vec3, Vec3) { return true; });
    EXPECT_EQ(runways(), 0u) << "a cloud does not hide the runway";
  }
  EXPECT_EQ(runways(), 1u) << "the runway stays hidden once the cloud has gone";
  Object& eye = Camera::main()->object();
  eye.setPosition(eye.position() - kUp * 40.f);
  EXPECT_EQ(runways(), 0u) << "the runway shows through the land";
}

/// One's own aircraft covers what lies beyond it, as the land does: from behind, in the outside
/// view, a line wholly behind it; from the cockpit, one under a wing, behind the tail or behind the
/// instrument panel. A line beside it, or over the nose from the cockpit, is seen.
TEST(Journey, TheScreenFileLeavesOutTheLinesThatOnesOwnAircraftHides) {
  Battle battle({.vehicle = "US_P35"});  // in the air, where nothing else lies beyond it
  battle.wait(2);
  CameraManager& views = *Scene::first<CameraManager>();
  const Object& own = *Scene::findTagged("Player");
  const OwnAircraftVeil& veil = *own.get<OwnAircraftVeil>();
  // The box of the airframe that lies farthest out along `out`, in its axes: a wing tip, the tail.
  const auto farthest = [&](Vec3 out) {
    return std::ranges::max(veil.boxes, {},
                            [&](const Bounds& box) { return glm::dot(box.center(), out); })
        .center();
  };
  Object& far = Scene::create("Far");
  auto& line = far.add<SeenLine>();
  line.what = "far";
  line.from = -kRight * 0.5f;
  line.to = kRight * 0.5f;
  enum class Through { Middle, Nose, Wing, Tail, Panel };
  const struct {
    int view;
    Through through;
    float aside;  // m across the line of sight, 300 m beyond the aircraft
    bool seen;
  } cases[] = {{CameraManager::kOutside, Through::Middle, 0, false},
               {CameraManager::kOutside, Through::Middle, 60, true},
               {CameraManager::kCockpit, Through::Nose, 0, true},
               {CameraManager::kCockpit, Through::Wing, 0, false},
               {CameraManager::kCockpit, Through::Wing, 60, true},
               {CameraManager::kCockpit, Through::Tail, 0, false},
               {CameraManager::kCockpit, Through::Panel, 0, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("view {}, way {}, {} m aside", row.view, static_cast<int>(row.through),
                             row.aside));
    views.ActiveCamera(row.view);
    Scene::runFrame();
    const Camera& camera = *Camera::main();
    const Object& eye = camera.object();
    Vec3 through = glm::normalize(own.position() - eye.position());
    switch (row.through) {
      case Through::Middle: break;
      case Through::Nose: through = eye.forward() + own.up() * 0.05f; break;
      case Through::Wing: through = own.pointToWorld(farthest(kRight)) - eye.position(); break;
      case Through::Tail: through = own.pointToWorld(farthest(-kForward)) - eye.position(); break;
      case Through::Panel: {
        const std::optional<Rect> panel = ownVehicleInView();
        ASSERT_TRUE(panel) << "no instrument panel in the cockpit view";
        const Vec2 middle = panel->center();
        through = camera.screenRay({middle.x, Screen::size().y - middle.y}).direction;
        break;
      }
    }
    through = glm::normalize(through);
    const Vec3 across = glm::normalize(glm::cross(through, own.up()));
    far.setPosition(eye.position() + through * (distance(eye.position(), own.position()) + 300) +
                    across * row.aside);
    // The pilots of the tests ask the line of sight what the file asks of it; the wing and the
    // tail lie off the picture of the view ahead, where only a look round would show them.
    EXPECT_EQ(LineOfSight::clear(eye.position(), far.position()), row.seen) << "to the pilot";
    const Vec3 place = camera.worldToViewport(far.position());
    if (!(place.z > 0 && place.x >= 0 && place.x <= 1 && place.y >= 0 && place.y <= 1)) continue;
    const std::vector<std::string> lines = linesOf(transcribe(), "line");
    const bool seen = std::ranges::any_of(
        lines, [](const std::string& found) { return found.ends_with("\"far\""); });
    EXPECT_EQ(seen, row.seen) << "in the screen file";
  }
}

/// A caption under an opaque panel is not read; one under a see-through veil of the UI still is.
TEST(Journey, TheScreenFileLeavesOutTheTextsThatAPanelCovers) {
  const Driver driver{{.firstScene = "empty"}};
  spawnYaml(R"(
    Canvas:
    children:
      - {Text: {text: Under, anchor: TopLeft}}
      - {Text: {text: Veiled, anchor: BottomRight}}
      - {Text: {text: Beside, anchor: TopRight}}
      - {Box: {style: panel, anchor: TopLeft, width: 300, height: 200}}
      - {Box: {style: scrim, anchor: BottomRight, width: 300, height: 200}})");
  const std::vector<std::string> texts = linesOf(transcribe(), "text");
  const auto shown = [&](std::string_view caption) {
    return std::ranges::any_of(texts, [&](const std::string& text) {
      return text.ends_with(fmt::format("\"{}\"", caption));
    });
  };
  EXPECT_FALSE(shown("Under")) << "a text is read through the panel over it";
  EXPECT_TRUE(shown("Veiled")) << "a text under a see-through veil is not read";
  EXPECT_TRUE(shown("Beside"));
}

/// A gunner sees where his rounds strike a target, by their sparks and flash.
TEST(Journey, TheScreenFileShowsWhereARoundStrikes) {
  Battle battle({.vehicle = "US_P35"});
  battle.wait(1);
  const Object& eye = Camera::main()->object();
  const auto isHit = [](const std::string& line) { return line.ends_with("\"hit\""); };
  EXPECT_TRUE(std::ranges::none_of(linesOf(transcribe(), "line"), isHit));
  Template::get("effects/impact_metal").instantiate(eye.position() + eye.forward() * 200.f);
  Scene::runFrame();
  const std::vector<std::string> lines = linesOf(transcribe(), "line");
  const auto hit = std::ranges::find_if(lines, isHit);
  ASSERT_NE(hit, lines.end()) << "the strike's sparks are not in the file";
  std::istringstream words(*hit);
  Vec2 at;
  words >> at.x >> at.y;
  EXPECT_NEAR(at.x, Screen::size().x / 2, Screen::size().x / 10) << "the strike lies ahead";
  battle.wait(1.5f);
  EXPECT_TRUE(std::ranges::none_of(linesOf(transcribe(), "line"), isHit))
      << "the strike stays in the file once its sparks have gone";
}

}  // namespace
}  // namespace skyrend
