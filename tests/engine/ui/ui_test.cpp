/*
 * Tests the interface by spawning small widget trees from YAML, feeding them touches, mouse moves
 * or a driver script, and checking rectangles, values and binding calls. Helpers find widgets by
 * name, and rectOf lays out before it reads, so that a change shows without a frame, while input
 * is followed by a frame before its result is checked. Rectangles from rectOf count y downwards,
 * but touch and mouse positions count it upwards. LaidOutAgain compares a panel changed after its
 * first layout with a fresh one.
 */
#include "drive/driver.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "support/test.h"

namespace skyrend {

// Writes each pointer event as its name, the pointer's id and a space, so that one string shows
// the whole order.
class PointerTrace final : public Component, public PointerListener {
 public:
  std::string events;

 private:
  void onPointerEnter(const Pointer& pointer) override { note("enter", pointer); }
  void onPointerExit(const Pointer& pointer) override { note("exit", pointer); }
  void onPointerPress(const Pointer& pointer) override { note("press", pointer); }
  void onPointerDrag(const Pointer& pointer) override { note("drag", pointer); }
  void onPointerRelease(const Pointer& pointer) override { note("release", pointer); }
  void note(std::string_view event, const Pointer& pointer) {
    events += fmt::format("{}{} ", event, pointer.id);
  }
};

COMPONENT(PointerTrace);

/// A box that counts its layouts.
class CountedBox final : public Box {
 public:
  int arranged = 0;

 private:
  std::vector<Slot> arrange(Vec2 innerSize) override {
    ++arranged;
    return Box::arrange(innerSize);
  }
};

COMPONENT(CountedBox, BASE(Box));

namespace {

template <class T>
T& widget(std::string_view name) {
  // Search::All also finds inactive objects, such as a Cover not yet shown. The name and the
  // component must both exist, as both results are dereferenced.
  return *Scene::find(name, Search::All)->get<T>();
}

Rect rectOf(std::string_view name) {
  Ui::layOut();
  return widget<Box>(name).placement().rect;
}

// Gives each event a frame of its own. To put two fingers into one frame, call InputFeed::touch
// for the first and this for the second.
void touch(long finger, TouchPhase phase, Vec2 position) {
  InputFeed::touch(finger, phase, position);
  Scene::runFrame();
}

/// Counts the calls of a binding, and keeps the last value.
struct Calls {
  explicit Calls(Binding& binding) {
    // The callback captures this, so a Calls must stay in place for as long as the binding may
    // fire.
    binding.add([this](const Value& value) {
      ++count;
      last = value;
    });
  }
  int count = 0;
  Value last;
};

class UiTest : public testing::Test {
 protected:
  Driver driver{{.firstScene = "empty"}};
};

TEST_F(UiTest, RowsColumnsAndGridsShareOutTheirRoom) {
  spawnYaml(R"(
    Canvas:
    children:
      - name: Panel
        Column: {anchor: BottomRight, width: 400, margin: 20, padding: 10, gap: 10}
        children:
          - Row: {height: 50, gap: 10}
            children:
              - {name: Fixed, Box: {width: 70}}
              - {name: Hidden, active: false, Box: {width: 70}}
              - {name: Growing, Box: {grow: 1, height: 50%}}
          - Grid: {columns: 2, gap: 20}
            children:
              - Box: {height: 30}
              - name: Group
                children: [{Box: {height: 40}}, {name: Third, Box: {height: 30}}])");
  // On a 1280 by 720 screen the left edge is 1280 - 20 - 400 = 860. Padding, row, gap and grid
  // make the height, 20 + 50 + 10 + 90 = 170, so the top is 720 - 20 - 170 = 530.
  EXPECT_EQ(rectOf("Panel"), (Rect{860, 530, 400, 170}));
  EXPECT_EQ(rectOf("Fixed"), (Rect{870, 540, 70, 50}));
  // The hidden box takes neither width nor gap: of the 380 inside the padding, 70 and one gap of
  // 10 leave 300. The height of 25 is centred in the row's 50.
  EXPECT_EQ(rectOf("Growing"), (Rect{950, 552.5f, 300, 25}));
  // Group has no box of its own, so its children take the grid's next cells. Third opens the
  // second row, under the taller 40 of the first: 600 + 40 + 20 = 660. A column is (380 - 20) / 2
  // = 180 wide.
  EXPECT_EQ(rectOf("Third"), (Rect{870, 660, 180, 30}));

  // Squarer and wider screens keep the panel whole, in its corner.
  Screen::setSize(640, 480);
  // The smaller ratio to 1280 by 720 sets the scale, here 640 / 1280 = 0.5 rather than 480 / 720.
  // On the wider screen below, the height decides with 1440 / 720 = 2.
  EXPECT_EQ(rectOf("Panel"), (Rect{430, 385, 200, 85}));
  Screen::setSize(3360, 1440);
  EXPECT_EQ(rectOf("Panel"), (Rect{2520, 1060, 800, 340}));
}

TEST_F(UiTest, WrappedTextPushesWhatFollowsDown) {
  spawnYaml(R"(
    Canvas:
    children:
      - Column: {anchor: TopLeft, width: 150}
        children: [{name: Words, Text: {text: Short}}, {name: Below, Box: {height: 5}}])");
  const float line = rectOf("Words").height;
  const float before = rectOf("Below").y;
  widget<Text>("Words").text = "Several words that cannot share one narrow line";
  // A second line alone would move Below by about one line, so this needs the text to wrap into
  // three or more.
  EXPECT_GT(rectOf("Below").y, before + 1.5f * line);
}

TEST_F(UiTest, OfTwoFingersOnlyOneAnswersADialog) {
  Object& dialog = spawnYaml(R"(
    Canvas:
    children: [{name: Yes, Button: {anchor: Left, text: A}}, {name: No, Button: {anchor: Right, text: B}}])");
  int answers = 0;
  for (const Ref<Button> button : dialog.allBelow<Button>()) {
    button->onClick.add([&](const Value&) {
      ++answers;
      // The first answer disables the canvas while the other finger's release belongs to the same
      // frame, and that release must no longer click.
      dialog.get<Canvas>()->setEnabled(false);
    });
  }
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    // Finger 1 is only fed in here; the call for finger 2 runs the frame that handles both.
    InputFeed::touch(1, phase, rectOf("Yes").center());
    touch(2, phase, rectOf("No").center());
  }
  EXPECT_EQ(answers, 1);
}

TEST_F(UiTest, AButtonClicksOnlyWhenItCanBeReached) {
  spawnYaml(R"(
    Canvas:
    children:
      - {name: Group, Box: {}, children: [{name: Go, Button: {text: Start, anchor: Center}}]}
      - {name: Cover, active: false, Canvas: {order: 1, style: scrim}})");
  const Calls clicks(widget<Button>("Go").onClick);
  Clock::setScale(0);
  driver.tap("Start");
  EXPECT_EQ(clicks.count, 1);

  const Vec2 center = widget<Box>("Go").screenRect().center();
  touch(1, TouchPhase::Began, center);
  // Asks by index, not by the finger's number: finger 1 is the only touch down, so its index is 0.
  EXPECT_TRUE(Ui::holdsTouch(0));
  // None of these touches may click: one ends off the button, one is cancelled on it, and one
  // begins outside and ends on it.
  touch(1, TouchPhase::Ended, {5, 5});
  touch(1, TouchPhase::Began, center);
  touch(1, TouchPhase::Cancelled, center);
  touch(1, TouchPhase::Began, {5, 5});
  EXPECT_FALSE(Ui::holdsTouch(0));
  touch(1, TouchPhase::Ended, center);

  const auto tapFails = [&] {
    EXPECT_THROW(driver.tap("Start"), DriveError);
    touch(1, TouchPhase::Began, center);
    touch(1, TouchPhase::Ended, center);
  };
  widget<Box>("Group").interactive = false;
  tapFails();
  widget<Box>("Group").interactive = true;
  widget<Box>("Cover").object().setActive(true);
  tapFails();
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(UiTest, EachFingerKeepsItsControlUntilItLifts) {
  spawnYaml(R"(
    Canvas:
    children:
      - {name: Fire, Button: {anchor: Left}, PointerEvents: {}}
      - {name: Throttle, Slider: {anchor: Right, vertical: true, max: 10, whole: true}})");
  auto& throttle = widget<Slider>("Throttle");
  const Calls changes(throttle.onChange);
  const Calls releases(widget<PointerEvents>("Fire").onRelease);
  touch(1, TouchPhase::Began, throttle.screenRect().center());
  touch(2, TouchPhase::Began, widget<Box>("Fire").screenRect().center());
  EXPECT_EQ(throttle.value, 5);
  // The finger is now far to the left of the slider and still moves it. On a screen 720 high, 719
  // is the top, hence the maximum.
  touch(1, TouchPhase::Moved, {0, 719});
  EXPECT_EQ(throttle.value, 10);
  EXPECT_TRUE(widget<Button>("Fire").pressed());

  // Hiding a control while it is held must not lose its release, which carries 1 for the second
  // finger down.
  widget<Box>("Fire").object().setActive(false);
  touch(2, TouchPhase::Ended, {});
  EXPECT_EQ(releases.last, Value(1));

  throttle.setValue(99);
  // The touches made two changes, to 5 and to 10. Setting 99 is held to 10, which is no change,
  // while -3 is held to 0, which is one.
  EXPECT_EQ(changes.count, 2);
  throttle.setValue(-3);
  EXPECT_EQ(changes.last, Value(0.f));
}

TEST_F(UiTest, TogglesDropdownsAndFieldsReportTheirChanges) {
  spawnYaml(R"(
    Canvas:
    children:
      - Column: {anchor: Center}
        ToggleGroup:
        children:
          - {name: Day, Toggle: {text: Day, on: true}}
          - {name: Night, Toggle: {text: Night}}
          - {name: Map, Dropdown: {options: [Dover, Malta, Midway]}}
          - {name: Code, TextField: {content: Integer, limit: 4}}
          - {name: Secret, TextField: {content: Password}})");
  const Calls day(widget<Toggle>("Day").onChange);
  const Calls map(widget<Dropdown>("Map").onChange);
  const Calls code(widget<TextField>("Code").onSubmit);
  // Tapping Night again must leave it on, as its group keeps one toggle chosen. The dropdown shows
  // its first option, Dover, so tapping that opens it. The Integer field drops é and x before it
  // counts towards its limit: 1é2x3456 becomes 1234, and Backspace leaves 123.
  driver.run(R"(
    tap Night
    tap Night
    expect Night:Toggle.on == true
    tap Dover
    tap Midway
    tap Code
    type 1é2x3456
    key Backspace
    key Return
    tap Secret
    type hünter
    expect-text ******)");
  EXPECT_EQ(day.count, 1);
  EXPECT_EQ(map.last, Value(2));
  EXPECT_EQ(code.last, Value("123"));
  // Malta would show if the dropdown were still open, and nter if the password were drawn as
  // typed. The six stars count characters, not bytes.
  EXPECT_FALSE(Driver::shows("Malta") || Driver::shows("nter"));
  driver.tap("Day");
  EXPECT_FALSE(Ui::typing());
}

TEST_F(UiTest, AListOfClonedRowsScrollsInsteadOfClicking) {
  spawnYaml(R"(
    Canvas:
    children:
      - name: List
        ScrollList: {anchor: Center, width: 300, height: 200}
        children: [{name: Row, active: false, Button: {}}])");
  auto& list = widget<ScrollList>("List");
  std::vector<int> clicked;
  for (int i = 0; i < 20; ++i) {
    auto& row = *list.object().child(0).clone(&list.object()).get<Button>();
    row.text = fmt::format("Row {}.", i);
    row.onClick.add([&clicked, i](const Value&) { clicked.push_back(i); });
    row.object().setActive(true);
  }
  EXPECT_FALSE(Driver::shows("Row 5."));
  // Drags 150 upwards within the list, which spans 260 to 460 in input positions, and so brings
  // later rows into view.
  touch(1, TouchPhase::Began, {640, 290});
  touch(1, TouchPhase::Moved, {640, 440});
  touch(1, TouchPhase::Ended, {640, 440});
  EXPECT_TRUE(Driver::shows("Row 5."));
  EXPECT_FALSE(Ui::covers({640, 500}));  // where the first rows now lie, clipped

  InputFeed::mouseMove({640, 360});
  InputFeed::wheel(50);
  Scene::runFrame();
  EXPECT_TRUE(Driver::shows("Row 0."));
  // Row 19 lies far below the view here, so the tap has to bring it in first.
  driver.tap("Row 19.");
  EXPECT_EQ(clicked, std::vector{19});
}

TEST_F(UiTest, EveryStyleReadsAndAWrongOneIsNamed) {
  for (const Node& style : ContentFiles::read("theme")["styles"].entries()) {
    Style::named(style.key());
  }
  EXPECT_THROW(spawnYaml("Text: {style: titel}"), ContentError);
  EXPECT_THROW(spawnYaml("Text: {style: {from: title, sise: 3}}"), ContentError);
}

/// WCAG's contrast ratio of two opaque colours, 1 to 21.
float contrast(Color a, Color b) {
  const auto luminance = [](Color c) {
    const auto linear = [](float v) {
      return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float high = std::max(luminance(a), luminance(b)),
              low = std::min(luminance(a), luminance(b));
  // The lighter colour goes on top, so the order of the arguments does not matter. White and black
  // give 1.05 / 0.05 = 21.
  return (high + 0.05f) / (low + 0.05f);
}

// Blends by the upper colour's alpha: 1 at alpha 0.25 over 0 gives 0.25. As contrast takes no
// account of alpha, a translucent fill has to pass through here first.
Color over(Color top, Color below) {
  const auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b)};
}

TEST_F(UiTest, AGreyedButtonStillReadsOverABrightSky) {
  // The flight screen's buttons lie over the sky, snow and cloud as well as the night.
  const Look& greyed = Style::named("small").look(Style::State::Disabled);
  for (const Color behind : {colors::kWhite, Style::color("night")}) {
    EXPECT_GT(contrast(greyed.color, over(greyed.fill, behind)), 2)
        << behind.r << " " << behind.g << " " << behind.b;
  }
}

TEST_F(UiTest, TheMouseEntersPressesDragsAndLeavesAsPointerZero) {
  spawnYaml(
      "{Canvas: , children: [{name: Go, Button: {text: Go, anchor: Center}, PointerTrace: }]}");
  Ui::layOut();
  const Vec2 center = widget<Box>("Go").screenRect().center();
  const Calls clicks(widget<Button>("Go").onClick);
  const std::function<void()> moves[] = {[&] { InputFeed::mouseMove(center); },
                                         [] { InputFeed::mouseButton(true); },
                                         [] {
                                           InputFeed::mouseMove({5, 5});
                                         },
                                         [] { InputFeed::mouseButton(false); }};
  for (const auto& move : moves) {
    move();
    Scene::runFrame();
  }
  // Leaving with the button held gives the exit before the drag, and the release still goes to the
  // control that was pressed. Coming outside it, that release is no click.
  EXPECT_EQ(widget<PointerTrace>("Go").events, "enter0 press0 exit0 drag0 release0 ");
  EXPECT_EQ(clicks.count, 0);
}

// The two rows are 100 high together in a list of 60, so that AListScrolled has something to
// scroll.
constexpr const char* kPanel = R"(
  Canvas:
  children:
    - name: Panel
      Column: {anchor: TopLeft, padding: 10}
      children:
        - {name: Words, Text: {text: Short, anchor: TopLeft}}
        - {name: Go, Button: {text: Go, anchor: TopLeft}}
        - name: List
          ScrollList: {height: 60}
          children: [{name: Row, Box: {height: 50}}, {Box: {height: 50}}]
        - {name: Last, Box: {width: 50, height: 20, anchor: TopLeft}})";

// One case of LaidOutAgain. make runs twice, on two panels spawned one after the other, so it must
// look its widgets up by name each time and hold no reference to them.
struct LayoutChange {
  const char* what;
  const char* watched;  ///< the box that it moves or resizes
  std::function<void()> make;

  friend void PrintTo(const LayoutChange& change, std::ostream* out) { *out << change.what; }
};

class LaidOutAgain : public UiTest, public testing::WithParamInterface<LayoutChange> {};

// Laid out once before the change, the panel must come to lie as it does when it is laid out for
// the first time with the change already made.
TEST_P(LaidOutAgain, AsIfForTheFirstTime) {
  const LayoutChange& change = GetParam();
  Object& before = spawnYaml(kPanel);
  const Rect unchanged = rectOf(change.watched);
  change.make();
  const Rect changed = rectOf(change.watched);
  // Without this, a change that was never laid out could pass the comparison below.
  EXPECT_NE(changed, unchanged) << "the change was not laid out";

  before.destroy();
  // Lets the first panel go before the second brings the same names.
  Scene::runFrame();
  spawnYaml(kPanel);
  change.make();
  EXPECT_EQ(rectOf(change.watched), changed);
  // Undoes TheWindowResized; after the other changes it sets the size already in use.
  Screen::setSize(1280, 720);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, LaidOutAgain,
    testing::Values(
        LayoutChange{"LongerWords", "Panel",
                     [] { widget<Text>("Words").text = "A good many more words than before"; }},
        LayoutChange{"LargerLetters", "Words", [] { widget<Text>("Words").fontSize = 40; }},
        LayoutChange{"AnIcon", "Words", [] { widget<Text>("Words").icon = "back"; }},
        LayoutChange{"AnotherStyle", "Words",
                     [] { widget<Text>("Words").style = Style::named("title"); }},
        LayoutChange{"AControlHidden", "Last",
                     [] { Scene::find("Go", Search::All)->setActive(false); }},
        LayoutChange{"AWidthGiven", "Last", [] { widget<Box>("Last").width = 120; }},
        LayoutChange{"TheParentsPadding", "Words",
                     [] {
                       widget<Box>("Panel").padding = Insets{30, 30, 30, 30};
                     }},
        LayoutChange{"TheParentMoved", "Words",
                     [] {
                       Scene::find("Panel", Search::All)->setLocalPosition({40, -20, 0});
                     }},
        LayoutChange{"AListScrolled", "Row", [] { widget<ScrollList>("List").scrollBy(25); }},
        LayoutChange{"ALineAdded", "Last",
                     [] {
                       const Object& words = *Scene::find("Words", Search::All);
                       words.clone(words.parent().get()).setSiblingIndex(1);
                     }},
        LayoutChange{"TheWindowResized", "Panel", [] { Screen::setSize(1920, 1080); }}),
    [](const testing::TestParamInfo<LayoutChange>& info) { return info.param.what; });

TEST_F(UiTest, AFrameInWhichNothingChangedLaysNothingOut) {
  spawnYaml(R"(
    Canvas:
    children:
      - Column: {anchor: TopLeft}
        children:
          - {name: Words, Text: {text: Short}}
          - {name: Counted, CountedBox: {height: 20}}
      - {name: Elsewhere, Text: {text: Apart, anchor: BottomRight}})");
  const CountedBox& counted = widget<CountedBox>("Counted");
  Ui::layOut();
  const int first = counted.arranged;
  for (int frame = 0; frame < 5; ++frame) {
    Scene::runFrame();
    Ui::layOut();
  }
  EXPECT_EQ(counted.arranged, first);

  widget<Text>("Elsewhere").text = "A change in another corner";
  Ui::layOut();
  EXPECT_EQ(counted.arranged, first) << "what it does not depend on laid it out again";

  widget<Text>("Words").text = "Two lines\nof words";
  Ui::layOut();
  EXPECT_EQ(counted.arranged, first + 1) << "the words above it grew, and it stayed where it was";
}

TEST_F(UiTest, AGroupsOpacityFadesAllBelowIt) {
  spawnYaml(
      "{Canvas: {opacity: 0.5}, children: [{name: Words, Text: {text: Hello, opacity: 0.5}}]}");
  Ui::layOut();
  // Opacities multiply down the tree: 0.5 * 0.5 = 0.25, which a float holds exactly.
  EXPECT_EQ(widget<Box>("Words").placement().opacity, 0.25f);
}

}  // namespace
}  // namespace skyrend
