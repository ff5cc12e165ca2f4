/*
 * Feeds simulated tilts and touches to the touch flight panel and checks the control values that
 * come out, then checks where the panel's pieces lie on several screen sizes. Input is set first,
 * a run of the scene lets the panel act on it, and the results are read from static fields or
 * screen rectangles. The journey test combines the helpers: crowdTheView() fills the view with
 * marks and text, furniture() gathers the drawn rectangles, and overlap() compares them. A last
 * test gives the head tracker a fixed head pose.
 */
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/ui/widgets.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/cockpit/controls/gamepad.h"
#include "game/cockpit/controls/gyro_head_tracker.h"
#include "game/cockpit/hud/navi_text.h"
#include "game/combat/service/repair_delay_script.h"
#include "game/core/behaviours/owner_info.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/settings/global_input.h"
#include "game/net/culling/network_culling_handler.h"
#include "support/battle.h"
#include "support/cockpit.h"

namespace skyrend {
namespace {

using Panel = AdvancedTouchControlController;
using Mode = BasicTouchControlManager::ControlMode;

// The frame is part of the switch, because callers read the panel straight afterwards. Whatever
// that frame depends on, such as the held attitude or the difficulty, has to be set before the
// call.
void setMode(Mode mode) {
  BasicTouchControlManager::setSceneMode(mode);
  Scene::runFrame();
}

TEST(FlightPanel, TiltIsMeasuredFromHowTheDeviceWasHeld) {
  // The expected values are 1.2 times the change. In the first row y rises by 0.25 and gives the
  // elevator 0.3. In the second y stays put and z rises by 0.25, which gives -0.3, so the sign
  // turns over with the axis. There an x of -2 would come to -2.4 and is held at -1.
  const struct {
    Vec3 held, tilted;
    float aileron, elevator;
  } cases[] = {
      {{0, -0.5f, -0.8f}, {0.25f, -0.25f, -0.9f}, 0.3f, 0.3f},
      {{0, -0.9f, -0.3f}, {-2, -0.9f, -0.05f}, -1, -0.3f},  // upright, so pitch is read from z
  };
  openBattleView();
  for (const auto& [held, tilted, aileron, elevator] : cases) {
    InputFeed::setAcceleration(held);
    // Setting the mode takes the present attitude as the zero. The second pass sets a mode that is
    // already on, so a repeated call must take a new zero as well.
    setMode(Mode::AIRCRAFT);
    EXPECT_EQ(Panel::elevatorControl, 0);
    InputFeed::setAcceleration(tilted);
    Scene::runFrame();
    EXPECT_NEAR(Panel::aileronControl, aileron, 1e-4f);
    EXPECT_NEAR(Panel::elevatorControl, elevator, 1e-4f);
  }

  // The -1 expected below is left over from the last row: while repairing is set, the new tilt
  // must not reach the aileron.
  RepairDelayScript::repairing = true;
  InputFeed::setTilt(1, 1);
  Scene::runFrame();
  EXPECT_EQ(Panel::aileronControl, -1);
}

TEST(FlightPanel, TheThrottleStaysWhereItIsLeftAndTheRudderSpringsBack) {
  openBattleView();
  setMode(Mode::AIRCRAFT);
  // A rudder slider pushed fully to the right comes out as this factor, so the -0.5 expected below
  // shows both its size and its sign.
  GlobalInput::inputRudSense = -0.5f;
  const Rect throttle = Panel::find()->sldThrottle->screenRect();
  const Rect rudder = Panel::find()->sldRudder->screenRect();
  const Vec2 top(throttle.center().x, throttle.y + throttle.height - 1);
  const Vec2 right(rudder.x + rudder.width - 1, rudder.center().y);
  InputFeed::touch(1, TouchPhase::Began, top);
  InputFeed::touch(2, TouchPhase::Began, right);
  Scene::runFor(1);
  EXPECT_NEAR(Panel::rudderControl, -0.5f, 0.01f);

  InputFeed::touch(1, TouchPhase::Ended, top);
  InputFeed::touch(2, TouchPhase::Ended, right);
  Scene::runFor(1);
  EXPECT_NEAR(Panel::rudderControl, 0, 0.01f);
  EXPECT_EQ(Panel::find()->textTHRPercent->text, "100%");
}

TEST(FlightPanel, EachModeAndDifficultyShowsItsOwnControls) {
  using enum GameDiffMode;
  const struct {
    Mode mode;
    GameDiffMode difficulty;
    std::string shown;
  } cases[] = {
      {Mode::AIRCRAFT, Easy, "Fire Button,Throttle Slider,Speed,Health"},
      {Mode::AIRCRAFT, Hard, "Fire Button,Throttle Slider,Speed,Fuel,Health"},
      {Mode::AIRCRAFT, Realistic, "Fire Button,Throttle Slider"},
      {Mode::STATIC_GUN, Hard, "Fire Button,Health"},
      {Mode::VEHICLE, Hard, "Fire Button,Joystick Knob,Speed,Health"},
      {Mode::SPECTATOR, Hard, "Next Unit Button"},
      {Mode::NONE, Hard, ""},
  };
  openBattleView();
  // One panel passes through all the rows, so each later row also shows that the controls of the
  // row before it have gone. Names that are not found are erased without reordering the rest, so
  // the expected strings must keep the order of the names list.
  for (const auto& [mode, difficulty, shown] : cases) {
    GlobalGamePlayInterface::gameDiffMode = difficulty;
    setMode(mode);
    std::vector<std::string> names{"Fire Button", "Throttle Slider", "Joystick Knob",   "Speed",
                                   "Fuel",        "Health",          "Next Unit Button"};
    std::erase_if(names, [](const std::string& name) { return !Scene::find(name); });
    EXPECT_EQ(join(names, ","), shown);
  }
}

// Two spans overlap when each begins before the other ends, and rectangles do when that holds on
// both axes. The comparisons are strict, so a shared edge is no overlap: {0, 0, 10, 10} and {10,
// 0, 5, 5} fail at 10 < 10.
bool overlap(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

constexpr std::pair<int, int> kScreens[] = {{1280, 720}, {2400, 1080}, {1024, 768}};

TEST(FlightPanel, NoControlCoversAnotherOrTheMiddleOfTheView) {
  openBattleView();
  GlobalGamePlayInterface::gameDiffMode = GameDiffMode::Hard;
  setMode(Mode::AIRCRAFT);
  const Object& panel = Panel::find()->object();
  for (const auto button : panel.allBelow<Text>(Search::All)) button->object().setActive(true);

  for (const auto& [width, height] : kScreens) {
    Screen::setSize(width, height);
    Scene::runFrame();
    // Counted from the bottom left. At 1280 by 720 it spans x from 320 to 960 and y from 0 to 612,
    // which leaves the controls the outer quarters and the strip along the top.
    const Rect middle{0.25f * width, 0, 0.5f * width, 0.85f * height};
    const auto controls = Scene::find("FlightControls")->allBelow<Control>();
    for (const auto a : controls) {
      EXPECT_FALSE(overlap(a->screenRect(), middle)) << a->describe();
      for (const auto b : controls) {
        EXPECT_TRUE(a == b || !overlap(a->screenRect(), b->screenRect()))
            << a->describe() << " and " << b->describe();
      }
    }
  }
}

using Placed = std::vector<std::pair<std::string, Rect>>;

/// Where each control and readout of the running battle is drawn.
Placed controlsAndReadouts() {
  Placed all;
  for (const auto control : Scene::all<Control>())
    all.emplace_back(control->object().name(), control->screenRect());
  // These four must exist in the panel and carry a Box, since the lookups are not checked. One
  // that is hidden or not running takes no room and is left out.
  for (const char* name : {"Readouts", "Score", "Throttle", "Target View"}) {
    const Ref<Object> piece = Scene::find("FlightControls")->findDescendant(name);
    if (piece->active() && piece->get<Box>()->running())
      all.emplace_back(name, piece->get<Box>()->screenRect());
  }
  return all;
}

/// Those, and the battle's rows and small screens.
Placed furniture() {
  Placed all = controlsAndReadouts();
  // The battle's own rows at the top of the screen.
  for (const char* name : {"RoomChat/Lines", "Blue Points", "Red Points"}) {
    const Ref<Object> piece = Scene::find(name);
    const Ref<Box> box = piece ? piece->get<Box>() : nullptr;
    if (box && piece->active() && box->running()) all.emplace_back(name, box->screenRect());
  }
  const Camera& camera = *Scene::find("Touch Camera")->get<Camera>();
  for (const auto face : camera.object().allBelow<MeshRenderer>()) {
    if (!face->enabled()) continue;
    // The rectangle is spanned from the projected low corner to the projected high one. This
    // relies on the camera's right and up running along the world's axes; a turned camera could
    // give a negative size.
    const Vec2 low(camera.worldToScreen(face->bounds().low));
    const Vec2 size = Vec2(camera.worldToScreen(face->bounds().high)) - low;
    all.emplace_back(face->object().name(), Rect{low.x, low.y, size.x, size.y});
  }
  return all;
}

/// The texts over the view (marks of units, the message line, the network cells) lie on no control
/// and no readout.
void expectNoTextOnControls(int width) {
  const Placed controls = controlsAndReadouts();
  const float height = Screen::size().y;
  for (const auto& [text, ink, colour, marks, points] : Overlay::written()) {
    // The overlay measures ink from the top of the screen, the controls are measured from the
    // bottom. On a screen 720 high, ink at y 100 that is 20 high covers 600 to 620 counted
    // upwards.
    const Rect upward{ink.x, height - ink.y - ink.height, ink.width, ink.height};
    for (const auto& [name, rect] : controls) {
      EXPECT_FALSE(overlap(upward, rect)) << "\"" << text << "\" on " << name << " at " << width;
    }
  }
}

/// What writes over the view in a battle: a unit that this device runs, with its network cells;
/// aircraft off the screen low on the left, where the throttle is, and to the right; and a lesson's
/// longest hint, which reaches the buttons beside the top of the view.
void crowdTheView() {
  spawnYaml("{name: Unit, NetworkView: , NetworkCullingHandlerAI: }");
  // A second unit in other cells writes a second line of cells, which makes the block taller.
  spawnYaml("{name: Far Unit, NetworkView: , NetworkCullingHandlerAI: }")
      .get<NetworkCullingHandlerAI>()
      ->activeCells = {1, 7, 83};
  const Object& eye = Camera::main()->object();
  // Right, up and ahead of the eye. Each place lies more than twice as far to the side as ahead,
  // which keeps it outside the view.
  for (const Vec3 place : {Vec3(-900, -700, 400), Vec3(-1500, -200, 600), Vec3(1500, 300, 700)})
    spawnYaml("{tag: Aircraft, layer: 15, SphereCollider: }").setPosition(eye.pointToWorld(place));
  Battle::environment().get<NaviText>()->showText(
      "Retract landing gear will minimize airdrag and \nwill increase speed significantly. Climb "
      "to "
      "3000 ft straight until we reachs the waypoint ahead.");
  Scene::runFor(2.5f);  // until the marks have searched
}

struct Seat {
  std::string vehicle;
  AircraftType type;
  bool cannon;
  std::string script = {};
  friend void PrintTo(const Seat& seat, std::ostream* out) { *out << seat.vehicle; }
};

class JourneyPanels : public testing::TestWithParam<Seat> {};

TEST_P(JourneyPanels, FitEveryScreen) {
  const Seat& seat = GetParam();
  Battle battle({.vehicle = seat.vehicle, .type = seat.type, .difficulty = GameDiffMode::Hard});
  battle.run("wait 4\n" + seat.script);
  EXPECT_EQ(static_cast<bool>(Scene::find("Cannon Button")), seat.cannon);
  EXPECT_TRUE(Battle::player().get<OwnerInfo>());
  if (seat.vehicle == "A10A") {
    spawnYaml("{tag: Aircraft, layer: 15, SphereCollider: }")
        .setPosition(Battle::player().pointToWorld({0, 300, 2000}));
    battle.wait(3);
  }

  // The view is crowded once, before the sizes change, so the marks and the hint have to follow
  // each new size by themselves.
  crowdTheView();
  for (const auto& [width, height] : kScreens) {
    Screen::setSize(width, height);
    battle.wait(0.1f);
    const auto pieces = furniture();
    for (auto a = pieces.begin(); a != pieces.end(); ++a) {
      for (auto b = std::next(a); b != pieces.end(); ++b) {
        EXPECT_FALSE(overlap(a->second, b->second))
            << a->first << " and " << b->first << " at " << width;
      }
    }
    expectNoTextOnControls(width);
    battle.picture(fmt::format("{}-{}", seat.vehicle, width));
  }
}

// The lambda's result ends the test's name, as in Journey/JourneyPanels.FitEveryScreen/UH1.
// GoogleTest takes letters, digits and underscores there and needs each name to be unique, so a
// second seat in the same vehicle would need a different naming.
INSTANTIATE_TEST_SUITE_P(
    Journey, JourneyPanels,
    testing::Values(Seat{"UK_SPIT_MK1A", AircraftType::land_fighter, false, "key V\nwait 1\nkey V"},
                    Seat{"JAPAN_A6M2", AircraftType::carrier_fighter, true},
                    Seat{"US_B24", AircraftType::heavy_bomber, false, "tap Scope"},
                    Seat{"A10A", AircraftType::land_fighter, true},
                    Seat{"UH1", AircraftType::land_fighter, true},
                    Seat{"US_TANK_M3_STUART", AircraftType::tank, false},
                    Seat{"US_AA_20MM_SINGLE", AircraftType::aa, false}),
    [](const auto& run) { return run.param.vehicle; });

TEST(HeadTracker, AmplifiesAndLimitsTheHeadOnlyWithAGamepad) {
  struct Kit final : HeadTrackingKit {
    void initialise() override {}
    void startTracking() override {}
    void stopTracking() override {}
    Quat orientation() const override { return fromEuler(50, -30, 0); }
  };
  // The tracker gets its kit from this factory, so the factory is replaced before the tracker is
  // spawned.
  GyroHeadTracker::makeKit = [] { return std::make_unique<Kit>(); };
  Object& head = spawnYaml("GyroHeadTracker:");
  Scene::runFrame();
  EXPECT_TRUE(isNear(head.forward(), kForward));

  GamePadMainController::gamePadAvailable = true;
  Scene::runFrame();
  // The yaw of -30 comes out 1.45 times as large, -43.5, written as 316.5 on a scale from 0 to
  // 360. The same factor would take the pitch of 50 to 72.5, past the limit of 70 at which it is
  // held.
  EXPECT_TRUE(isNear(head.localEuler(), {70, 360 - 43.5f, 0}, 0.1f));
}

}  // namespace
}  // namespace skyrend
