#include "engine/device/screen.h"
#include "engine/physics/body.h"
#include "engine/render/overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/cockpit/hud/hud_labels.h"
#include "game/cockpit/hud/hud_panel_controller.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/cockpit/hud/navi_text.h"
#include "game/cockpit/hud/stat_text_manager.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/modes/training/guidance.h"
#include "support/battle.h"
#include "support/cockpit.h"
#include "support/sighting.h"
#include "support/targets.h"

namespace skyrend {
namespace {

/// The outside camera looks along z from the origin; the player is with the Allies.
void openHud(GameDiffMode difficulty) {
  GlobalGamePlayInterface::gameDiffMode = difficulty;
  Global::playerSide = 1;
  spawnYaml("tag: CamMount2");
  openBattleView();
}

Object& spawnEnemy(Vec3 position, const std::string& more = "") {
  Object& unit = spawnYaml("{tag: Aircraft, layer: 15, SphereCollider: , " + more + "}");
  unit.setPosition(position);
  return unit;
}

std::string labels() {
  std::vector<std::string> texts;
  for (const auto item : Scene::all<HUDItem_controller>()) texts.push_back(item->label->text);
  return join(texts, "|");
}

TEST(Hud, LabelsGiveRangeAndNameOfUnitsAheadAndNeverAnothersName) {
  openHud(GameDiffMode::Easy);
  Object& named = spawnEnemy({0, 0, 1500}, "OwnerInfo: {ownerName: Baron}");
  spawnEnemy({9000, 0, 1000});
  spawnEnemy({0, 0, -1000});
  Scene::runFor(9);
  EXPECT_EQ(labels(), "1.5 km|1.0 km|[ Baron ]|");
  const Rect farRight = Scene::all<HUDItem_controller>()[1]->get<Box>()->screenRect();
  EXPECT_NEAR(farRight.center().x, 0.95f * 1280, 1);

  named.destroy();
  Scene::runFor(3);
  EXPECT_EQ(labels(), "1.0 km|");
}

/// A label's range is written as it is shown, to a tenth of a kilometre: a unit that moves less
/// than that straight away from the camera leaves the HUD with nothing to lay out.
TEST(Hud, AStillHudLaysOutNothingUntilARangeReadsOtherwise) {
  openHud(GameDiffMode::Easy);
  Object& unit = spawnEnemy({0, 0, 1500}, "OwnerInfo: {ownerName: Baron}");
  Scene::runFor(9);
  Canvas& hud = *Scene::find("Hud")->get<Canvas>();
  const auto laysOut = [&] {
    Scene::runFrame();
    return hud.review() != Box::Change::None;
  };
  for (const float depth : {1500.f, 1500.f, 1530.f, 1470.f}) {
    unit.setPosition({0, 0, depth});
    EXPECT_FALSE(laysOut()) << "at " << depth << " m";
  }
  EXPECT_EQ(labels(), "1.5 km|[ Baron ]");

  unit.setPosition({0, 0, 1580});
  EXPECT_TRUE(laysOut());
  EXPECT_EQ(labels(), "1.6 km|[ Baron ]");
  EXPECT_FALSE(laysOut());
}

TEST(Hud, LabelsKeepOffTheControlsAndOffEachOther) {
  openHud(GameDiffMode::Easy);
  spawnEnemy({0, 0, 1500});
  spawnEnemy({10, 5, 1600});    // hardly apart from the first
  spawnEnemy({-400, 0, 1000});  // clear of both
  spawnEnemy({0, 0, -1000});    // behind, so no label
  Scene::runFor(9);
  EXPECT_EQ(labels(), "1.5 km|1.0 km||");  // names of the first and the last

  for (const std::string control : {"Button", "Slider"}) {
    SCOPED_TRACE(control);
    Object& panel = spawnYaml("{Canvas: {order: 10}, children: [{" + control +
                              ": {anchor: Center, width: 300, height: 300}}]}");
    Scene::runFor(2);
    EXPECT_FALSE(contains(labels(), "1.5 km")) << "a label lay on a control";
    EXPECT_TRUE(contains(labels(), "1.0 km"));

    panel.setActive(false);
    Scene::runFor(1);
    EXPECT_TRUE(contains(labels(), "1.5 km")) << "a hidden control kept a label away";
    panel.setActive(true);
    Scene::runFor(1);
    EXPECT_FALSE(contains(labels(), "1.5 km")) << "a label lay on a control shown again";
    panel.destroy();
    Scene::runFor(1);
    EXPECT_TRUE(contains(labels(), "1.5 km")) << "a destroyed control kept a label away";
  }
}

TEST(Hud, HistoricalMarksWriteNauticalMilesBeyondTheirLeastRange) {
  openHud(GameDiffMode::Hard);
  spawnEnemy({0, 0, 2778});
  spawnEnemy({0, 0, 100});
  Scene::runFor(9);
  EXPECT_EQ(join(Overlay::labels(), "|"), " (1 . 50nm)");
  EXPECT_EQ(labels(), "");
  // A person tells a foe's mark from a friend's by its colour, and so does the screen file.
  EXPECT_EQ(Overlay::written().at(0).color, Color::hex(0xff5c4a));
}

/// A person takes in the screen a few times a second, with or without a display to draw it on: he
/// sees a mark as it was at his last two glances, and one that has gone, as the marks are switched
/// off, he misses a glance or two later; at once if he last glanced at the screen before he looked
/// away from it.
TEST(Hud, APersonSeesTheMarksOfHisLastGlancesAtTheScreen) {
  openHud(GameDiffMode::Hard);
  Object& enemy = spawnEnemy({0, 0, 2778});
  Scene::runFor(9);
  MarkGlances eyes, lookedAway;
  EXPECT_TRUE(eyes.marks(enemy));
  EXPECT_TRUE(lookedAway.marks(enemy));
  for (const Ref<HUDHightLightScript> marks : Scene::all<HUDHightLightScript>()) {
    marks->DisableHUDs();
  }
  Scene::runFor(0.1f);
  EXPECT_TRUE(eyes.marks(enemy)) << "he glanced at the screen again at once";
  Scene::runFor(0.3f);
  EXPECT_TRUE(eyes.marks(enemy)) << "he forgot the glance before at once";
  Scene::runFor(0.3f);
  EXPECT_FALSE(eyes.marks(enemy)) << "he saw a mark that had gone";
  EXPECT_FALSE(lookedAway.marks(enemy)) << "a glance from before he looked away counted";
}

TEST(Hud, AMarkHidesNoRangeOfAnotherBelowIt) {
  openHud(GameDiffMode::Hard);
  spawnEnemy({0, 0, 2778});
  // A nearer unit just below the first, so that its mark, which points down at it, would lie on
  // the first one's range.
  Object& nearer = spawnEnemy({0, -10, 2000});
  Scene::runFrame();
  const float perTenMetres = seenOnScreen(&nearer)->y * -Screen::size().y;
  const float below = 22 * Canvas::pixelsPerUnit();  // pixels: within the mark's height
  nearer.setPosition({0, -10 * below / perTenMetres, 2000});
  Scene::runFor(9);
  EXPECT_EQ(join(Overlay::labels(), "|"), " (1 . 08nm)");
}

/// Like a unit high up to the left, whose mark sticks at the corner under the readouts there, and
/// a text written over the view where the mark would step to first. The readouts are a panel, or
/// bare words such as the chosen weapon's rounds under its button.
class HudReadouts : public testing::TestWithParam<const char*> {};

TEST_P(HudReadouts, AMarkKeepsOffTheControlsAndOffTheTextsWrittenOverTheView) {
  openHud(GameDiffMode::Hard);
  spawnEnemy({-2000, 1500, 1000});
  spawnYaml(
      fmt::format("{{Canvas: {{order: 10}}, children: [{{name: Readouts, {}}}]}}", GetParam()));
  Scene::runFor(9);
  const auto range = [] {
    for (const Overlay::Written& text : Overlay::written()) {
      if (contains(text.text, "nm)")) return std::optional(text.ink);
    }
    return std::optional<Rect>();
  };
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  const Rect readouts = Scene::find("Readouts")->get<Box>()->screenRect();
  const Rect controls{readouts.x, Screen::size().y - readouts.y - readouts.height, readouts.width,
                      readouts.height};
  const std::optional<Rect> free = range();
  ASSERT_TRUE(free);
  EXPECT_FALSE(overlap(*free, controls));
  EXPECT_TRUE(range()) << "a second reading of the same picture lost it";

  // The text is held once, as a picture writes it, and the next picture is drawn a frame later, or
  // several, as on a display that draws a dozen pictures a second.
  const Rect written = *free;
  for (const int frames : {1, 5}) {
    holdOnScreen(written);
    for (int frame = 0; frame < frames; ++frame) Scene::runFrame();
    const std::optional<Rect> clear = range();
    ASSERT_TRUE(clear) << "the mark found no place";
    EXPECT_FALSE(overlap(*clear, written)) << frames << " frames after it was held";
    EXPECT_FALSE(overlap(*clear, controls));
  }
  range();
  EXPECT_EQ(range(), free) << "a text not held again still kept the mark off two pictures later";
}

INSTANTIATE_TEST_SUITE_P(, HudReadouts,
                         testing::Values("Button: {anchor: TopLeft, width: 230, height: 130}",
                                         "Text: {text: Top Turret x 2000, fontSize: 90, "
                                         "anchor: TopLeft, width: 230, height: 130}"),
                         [](const auto& info) { return info.index == 0 ? "Panel" : "Words"; });

/// The unit lies behind what one's own vehicle shows of itself in the view, `what`: its range is
/// written beside it, where it can be read, and its mark stays on the unit.
void expectRangeBeside(Battle& battle, const std::string& what) {
  battle.display().capture();  // the marks are placed as the picture is drawn
  const std::optional<Rect> own = ownVehicleInView();
  ASSERT_TRUE(own) << "the view shows no " << what;
  const std::vector<Overlay::Written> written = Overlay::written();
  const auto found = std::ranges::find_if(
      written, [](const Overlay::Written& text) { return contains(text.text, "nm)"); });
  ASSERT_NE(found, written.end()) << "the unit has no range";
  ASSERT_TRUE(found->marks);
  EXPECT_TRUE(own->contains(*found->marks)) << "the unit does not lie behind the " << what;
  EXPECT_FALSE(overlaps(found->ink, *own)) << "its range lay on the " << what;
}

/// From behind one's own aircraft, a unit far ahead on the horizon lies behind its tail.
TEST(Hud, ARangeKeepsOffOnesOwnAircraftSeenFromBehind) {
  Battle battle({.vehicle = "US_P35", .difficulty = GameDiffMode::Hard});  // on the runway
  battle.wait(3);
  const Object& player = Battle::player();
  Object& unit = launchDrone("NAZI_BF_109E", player.pointToWorld({0, -30, 600}), 0, 0);
  unit.get<Body>()->kinematic = true;
  battle.wait(6);
  expectRangeBeside(battle, "aircraft");
}

/// From the cockpit, a unit below the nose lies behind the instrument panel, whose dials its range
/// would hide.
TEST(Hud, ARangeKeepsOffTheInstrumentPanelSeenFromTheCockpit) {
  Battle battle({.vehicle = "US_P40", .difficulty = GameDiffMode::Hard});
  battle.wait(3);
  Scene::first<CameraManager>()->ActiveCamera(CameraManager::kCockpit);
  const Object& player = Battle::player();
  Object& unit = launchDrone("NAZI_BF_109E", player.pointToWorld({0, -90, 300}), 0, 0);
  unit.get<Body>()->kinematic = true;
  battle.wait(4);  // the HUD looks round for units every two seconds
  unit.setPosition(player.pointToWorld({0, -90, 300}));
  expectRangeBeside(battle, "instrument panel");
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The ink of the first text written over the view that holds `words`.
std::optional<Overlay::Written> labelOf(std::string_view words) {
  for (const Overlay::Written& text : Overlay::written()) {
    if (contains(text.text, words)) return text;
  }
  return std::nullopt;
}

std::optional<Rect> inkOf(std::string_view words) {
  const std::optional<Overlay::Written> label = labelOf(words);
  return label ? std::optional(label->ink) : std::nullopt;
}

/// The point `up` canvas units above the middle of the outside camera's picture, at that depth.
Vec3 above(float up, float depth) {
  const float pixels = up * Canvas::pixelsPerUnit();
  return {0, pixels / (Screen::size().y / 2) * tanDeg(65.f / 2) * depth, depth};
}

Rect onScreen(const Ref<Object>& reticle) { return fromTopLeft(reticle->get<Box>()->screenRect()); }

/// In a dogfight the sight lies on the enemy, and the lead just by it: its range steps aside of
/// both, close under its mark, which stays on the enemy.
TEST(Hud, ARangeKeepsOffTheReticlesAndStaysByItsUnit) {
  openHud(GameDiffMode::Hard);
  HUDPanel_controller& hud = *Scene::first<HUDPanel_controller>();
  Object& enemy = spawnEnemy({0, 0, 400});
  Object& lead = Scene::create("Lead");
  lead.setPosition(above(-20, 400));
  hud.white_Rectile_driver_transform = enemy;
  hud.red_Rectile_driver_transform = lead;
  Scene::runFor(9);
  ASSERT_TRUE(hud.white_Rectile->active() && hud.red_Rectile->active());
  const std::optional<Rect> range = inkOf("nm)");
  ASSERT_TRUE(range) << "the range was not written";
  EXPECT_FALSE(overlap(*range, onScreen(hud.white_Rectile))) << "it lay under the gunsight";
  EXPECT_FALSE(overlap(*range, onScreen(hud.red_Rectile))) << "it lay on the lead";
  const float away = distance(range->center(), Screen::size() / 2.f) / Canvas::pixelsPerUnit();
  EXPECT_LT(away, 80) << "it went far from its unit";
  // What the label names is where its mark points, on the enemy, for whoever reads the screen.
  const std::optional<Vec2> marks = labelOf("nm)")->marks;
  ASSERT_TRUE(marks) << "the label does not say where its unit is";
  EXPECT_LT(distance(*marks, Screen::size() / 2.f), 1);
}

/// As in the take-off lesson's climb and its approach: the sight laid on the next ring's caption,
/// and a farther ring whose arrow points down into that caption.
TEST(Hud, AWaypointsCaptionKeepsOffTheGunsightAndTheArrows) {
  openHud(GameDiffMode::Hard);
  spawnYaml("tag: Player");
  HUDPanel_controller& hud = *Scene::first<HUDPanel_controller>();
  Object& ring = spawnYaml("WaypointMarker: {caption: Near}");
  ring.setPosition({0, 0, 2000});
  Object& aim = Scene::create("Aim");
  hud.white_Rectile_driver_transform = aim;
  aim.setPosition(above(44, 500));  // where the caption stands, over the ring's own arrow
  Scene::runFor(1);
  ASSERT_TRUE(hud.white_Rectile->active());
  std::optional<Rect> caption = inkOf("Near");
  ASSERT_TRUE(caption);
  EXPECT_FALSE(overlap(*caption, onScreen(hud.white_Rectile))) << "it lay under the gunsight";
  const std::optional<Vec2> marks = labelOf("Near")->marks;
  ASSERT_TRUE(marks) << "the caption does not say where its ring is";
  EXPECT_LT(distance(*marks, Screen::size() / 2.f), 1) << "the ring lies straight ahead";

  hud.white_Rectile_driver_transform = nullptr;
  Object& beyond = spawnYaml("WaypointMarker: {caption: Far}");
  beyond.setPosition(above(26, 4000));  // its arrow comes down over the near caption
  Scene::runFor(1);
  Overlay::labels();  // the picture before, in which the far arrow was drawn after the caption
  caption = inkOf("Near");
  ASSERT_TRUE(caption);
  const Vec2 arrow = Screen::size() / 2.f - Vec2(0, 26 + 18) * Canvas::pixelsPerUnit();
  EXPECT_FALSE(caption->contains(arrow)) << "the far ring's arrow lay on it";
  const std::optional<Rect> far = inkOf("Far");
  ASSERT_TRUE(far);
  EXPECT_FALSE(overlap(*far, *caption));
  // Each caption names its own ring, above the middle as the picture shows it.
  const Vec2 farRing = Screen::size() / 2.f - Vec2(0, 26) * Canvas::pixelsPerUnit();
  EXPECT_LT(distance(*labelOf("Far")->marks, farRing), 2);
}

/// The marks that `by` holds over the view, such as an arrow and its caption.
std::vector<Rect> heldBy(const void* by) {
  std::vector<Rect> held = takenForLabels();
  const std::vector<Rect> others = takenForLabels(by);
  std::erase_if(held, [&](const Rect& mark) { return std::ranges::count(others, mark) > 0; });
  return held;
}

/// The camera's pixels from the screen's top left as the point at that depth ahead of it.
Vec3 seenAt(Vec2 pixels, float depth) {
  const float perPixel = tanDeg(65.f / 2) / (Screen::size().y / 2) * depth;
  return {(pixels.x - Screen::size().x / 2) * perPixel,
          (Screen::size().y / 2 - pixels.y) * perPixel, depth};
}

struct Pointed {
  const char* caption;
  const char* pointer;  ///< what points the way to `target`
  const char* target;
};

class ArrowRoundTheSight : public testing::TestWithParam<Pointed> {};

/// An arrow round the sight that swings across, as it does after an enemy passing close by, brings
/// its caption down where a target's range stands; the range was placed before, clear of where the
/// caption stood, so the caption must keep off the range and its mark.
TEST_P(ArrowRoundTheSight, BringsItsCaptionDownBesideTheRangesOfTheMarks) {
  openHud(GameDiffMode::Hard);
  spawnYaml("tag: Player");
  const Pointed& case_ = GetParam();
  Object& pointer = spawnYaml(case_.pointer);
  Object& target = case_.target ? spawnYaml(case_.target) : pointer;
  target.setPosition({300, 0, -300});  // behind, to the right
  Scene::runFor(2);
  const std::optional<Rect> wanted = inkOf(case_.caption);
  ASSERT_TRUE(wanted) << "no caption was written";

  target.setPosition({-300, 0, -300});
  // A building far ahead whose range hangs just where the caption stood.
  spawnYaml("{layer: 15, SphereCollider: }")
      .setPosition(seenAt({wanted->center().x, wanted->y - 12}, 2000));
  Scene::runFor(3);
  ASSERT_TRUE(inkOf("nm)")) << "the building has no range";

  target.setPosition({300, 0, -300});
  const std::vector<Overlay::Written> written = Overlay::written();
  const auto find = [&](std::string_view words) {
    return std::ranges::find_if(
        written, [&](const Overlay::Written& text) { return contains(text.text, words); });
  };
  ASSERT_NE(find(case_.caption), written.end());
  ASSERT_NE(find("nm)"), written.end()) << "the range gave way";
  const Rect caption = find(case_.caption)->ink, range = find("nm)")->ink;
  EXPECT_FALSE(overlap(caption, range)) << "the caption lay on the range";
  const Vec2 building = *find("nm)")->marks;
  const float markSize = 13 * Canvas::pixelsPerUnit();
  EXPECT_FALSE(caption.contains(building - Vec2(0, markSize / 2))) << "it lay on the mark";
  EXPECT_LT(distance(caption.center(), wanted->center()), 60 * Canvas::pixelsPerUnit())
      << "it went far from its arrow";
}

INSTANTIATE_TEST_SUITE_P(, ArrowRoundTheSight,
                         testing::Values(Pointed{"Ring", "WaypointMarker: {caption: Ring}",
                                                 nullptr},
                                         Pointed{"Enemy", "EnemyPointer:",
                                                 "{tag: Aircraft, SimDamagablePart: {mySide: 2}}"}),
                         [](const auto& info) { return std::string(info.param.caption); });

/// A ring in view behind a control, as the runway behind the autopilot's button in the approach:
/// its arrow stands clear above the control, still pointing down at the ring, and so does its
/// caption.
TEST(Hud, AWaypointsArrowStandsClearAboveTheControlInFrontOfIt) {
  openHud(GameDiffMode::Hard);
  spawnYaml("tag: Player");
  spawnYaml(
      "{Canvas: {order: 10}, children: [{name: Autopilot, Button: {anchor: Center, width: "
      "100, height: 50}}]}");
  const WaypointMarker& marker =
      *spawnYaml("WaypointMarker: {caption: Runway}").get<WaypointMarker>();
  Object& ring = marker.object();
  ring.setPosition({0, 0, 2000});
  Scene::runFor(1);
  Overlay::labels();
  const std::vector<Rect> arrowAndCaption = heldBy(&marker);
  ASSERT_EQ(arrowAndCaption.size(), 2) << "no arrow and caption were drawn";
  const Rect button = fromTopLeft(Scene::find("Autopilot")->get<Box>()->screenRect());
  const Vec2 middle = Screen::size() / 2.f;
  ASSERT_TRUE(button.contains(middle)) << "the ring is not behind the button";
  for (const Rect& mark : arrowAndCaption) EXPECT_FALSE(overlap(mark, button)) << "it lay on it";
  const Rect arrow = arrowAndCaption[0];
  EXPECT_NEAR(arrow.center().x, middle.x, 1) << "the arrow moved aside of the ring";
  EXPECT_LT(arrow.y + arrow.height, button.y + 1) << "the arrow is not above the button";
  EXPECT_LT(distance(*labelOf("Runway")->marks, middle), 1) << "the caption names another place";
}

/// A caption stands wherever it is clear, above its arrow or below it, so it is the arrow that
/// tells a mark over a ring in view from one round the sight that points the way to it.
TEST(Hud, AWaypointsArrowTellsWhichWayItPoints) {
  openHud(GameDiffMode::Hard);
  spawnYaml("tag: Player");
  Object& ring = spawnYaml("WaypointMarker: {caption: Ring}");
  const struct {
    Vec3 at;
    Vec2 points;  // down the screen positive
    const char* where;
  } cases[] = {{{0, 0, 2000}, {0, 1}, "ahead, marked from above"},
               {{300, 0, -300}, {1, 0}, "behind to the right, reached by a turn"},
               {{-300, 0, -300}, {-1, 0}, "behind to the left"},
               {{0, 2000, 300}, {0, -1}, "high above"}};
  for (const auto& case_ : cases) {
    ring.setPosition(case_.at);
    Scene::runFor(1);
    const std::optional<Overlay::Written> label = labelOf("Ring");
    ASSERT_TRUE(label && label->points) << case_.where << ": no arrow was told";
    EXPECT_LT(distance(*label->points, case_.points), 0.05f) << case_.where;
  }
}

TEST(Hud, AReticleFollowsItsDriverOnlyNearTheMiddle) {
  openHud(GameDiffMode::Easy);
  HUDPanel_controller& hud = *Scene::first<HUDPanel_controller>();
  Object& aim = Scene::create("Aim");
  hud.red_Rectile_driver_transform = aim;
  for (const auto& [place, shown] :
       {std::pair(Vec3(0, 0, -100), false), {{0, 50, 100}, false}, {{0, 20, 100}, true}}) {
    aim.setPosition(place);
    Scene::runFrame();
    EXPECT_EQ(hud.red_Rectile->active(), shown);
  }
  EXPECT_NEAR(hud.red_Rectile->get<Box>()->screenRect().center().y,
              360 + 360 * 0.2f / tanDeg(65.f / 2), 1);
}

TEST(MessageLine, ASeriesTakesItsTimeAndANewOneBeginsAtItsFirstText) {
  NaviText& line = Scene::create("Line").add<NaviText>();
  const auto shown = [] { return join(Overlay::labels(), "|"); };
  line.showTexts({"twenty letters long.", "second", "third"});
  Scene::runFor(1.5f);
  EXPECT_EQ(shown(), "twenty letters long.");
  Scene::runFor(0.3f);
  EXPECT_EQ(shown(), "second");

  line.showTexts({"new first", "new last"});
  line.GamePause();
  Scene::runFor(5);
  EXPECT_EQ(shown(), "");
  EXPECT_TRUE(NaviText::isBusy);
  line.GameResume();
  Scene::runFor(0.2f);
  EXPECT_EQ(shown(), "new first");
  Scene::runFor(1);
  EXPECT_EQ(shown(), "new last");
  EXPECT_FALSE(NaviText::isBusy);
}

TEST(MessageLine, ATextTakesThePlaceOfTheLastButNotOfOnesThatCameInTheSameFrame) {
  NaviText& line = Scene::create("Line").add<NaviText>();
  const auto shown = [] { return join(Overlay::labels(), "|"); };
  line.showText("first");
  line.showText("second, in the same frame");
  line.showText("third, in the same frame too");
  Scene::runFrame();
  EXPECT_EQ(shown(), "first");
  Scene::runFor(1);
  EXPECT_EQ(shown(), "second, in the same frame");
  Scene::runFor(2);
  EXPECT_EQ(shown(), "third, in the same frame too");
  line.showText("fourth");
  Scene::runFrame();
  EXPECT_EQ(shown(), "fourth");
}

/// Once hidden, the old notices are gone: the gear lowered minutes after it was raised is not shown
/// under "Landing gear up".
TEST(StatusLine, StacksNoticesHidesThemFiveSecondsAfterTheLastAndStartsAfresh) {
  openBattleView();
  const Ref<Text> text = Scene::first<StatTextManager>()->textStatText;
  for (const char* notice : {"Flaps 25%", "Landing gear up", "Landing gear up"}) {
    StatTextManager::post(notice);
    Scene::runFor(4);
  }
  EXPECT_EQ(text->text, "Landing gear up\nFlaps 25%");
  EXPECT_TRUE(text->running());
  Scene::runFor(1.1f);
  EXPECT_FALSE(text->running());
  StatTextManager::post("Landing gear down");
  EXPECT_EQ(text->text, "Landing gear down");
  EXPECT_TRUE(text->running());
}

}  // namespace
}  // namespace skyrend
