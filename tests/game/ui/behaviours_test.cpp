/*
 * Spawns small panels from YAML into an otherwise empty scene, works them through driver scripts
 * and checks the texts, active flags and colours that result. A panel's properties refer to other
 * objects of the snippet by name, and the scripts tap and inspect by those same names, so a rename
 * has to be made in both. Panels that build rows get a small template of their own, defined before
 * the panel is spawned. Scripts and assertions alternate, so most steps depend on the state that
 * the step before them left.
 */
#include "drive/driver.h"
#include "engine/content/object_reader.h"
#include "engine/device/device.h"
#include "engine/ui/widgets.h"
#include "game/core/global.h"
#include "game/ui/behaviours/team_generator.h"
#include "support/test.h"

namespace skyrend {
namespace {

void defineTemplate(const std::string& path, const std::string& yaml) {
  // The text is captured by copy because the callback can run after the caller's string is gone.
  // It is parsed again on each run, so no two objects share a parsed node.
  Template::define(path, [yaml](Object& root) { readObject(Node::parse(yaml, "test"), root); });
}

class PanelBehaviours : public testing::Test {
 protected:
  Driver driver{{.firstScene = "empty"}};
};

// Cap is asked about first and Boots second, so the single Yes has to act on Boots. The balance of
// $0 then puts Cap, at 300, out of reach, which the last Yes confirms.
TEST_F(PanelBehaviours, OneYesBuysOnlyTheItemLastAskedAbout) {
  defineTemplate("test/Item", R"(
    Button:
    SampleItem: {itemName: ., itemNumber: Number, itemImage: Image}
    children: [{name: Number, Text: {}}, {name: Image, Picture: {width: 8}}])");
  // PanelHandle and CreateItemList both name Accept as their yes button, so the question and the
  // purchase hang on the same tap.
  spawnYaml(R"(
    Canvas:
    PanelHandle: {questionPanel: Question, questionText: Words, yesButton: Accept, yesText: Accept,
                  noButton: Decline, noText: Decline}
    CreateItemList: {sampleButton: test/Item, menuPanel: Items, yesButtonObj: Accept, currentPoints: Points,
                     itemList: [{name: Cap, price: 300}, {name: Boots, price: 1000}]}
    children:
      - Column:
        children:
          - {name: Points, Text: {}}
          - name: Items
          - name: Question
            children: [{name: Words, Text: {}}, {name: Accept, Button: {}}, {name: Decline, Button: {}}])");
  driver.run(R"(
    wait 0.1
    tap Cap
    tap Boots
    tap Yes
    expect Points:Text.text == "Your current points is $0"
    tap Return
    tap Cap
    tap Yes
    expect-text "You don't have enough points!")");
}

TEST_F(PanelBehaviours, TeamsLoseOnlyThePlayersThatHaveAnId) {
  defineTemplate("test/Player", "{Text: {}, PlayerInfo: {playerName: .}}");
  TeamGenerator& teams = *spawnYaml(R"(
    Canvas:
    TeamGenerator: {row: test/Player, teamA: A, teamB: B, playerCount: 3}
    children: [{name: A, ScrollList: {}}, {name: B, ScrollList: {}}])")
                              .get<TeamGenerator>();
  teams.TeamGenerateClicked();
  teams.TeamDivider(7, "First", 0);
  teams.TeamDivider(7, "Second", 5);
  teams.TeamDividerDelete(7);
  Scene::settle();
  // Rows read list A first, then B: the three generated players are dealt in turn, 0 and 2 to A
  // and 1 to B. First and Second were both added under id 7, and one delete leaves Second.
  EXPECT_EQ(Driver::texts(), (Driver::Words{"Player0", "Player2", "Player1", "Second"}));
  teams.TeamDividerClear();
  Scene::settle();
  EXPECT_EQ(Driver::texts(), (Driver::Words{"Player0", "Player2", "Player1"}));
}

TEST_F(PanelBehaviours, ATheatreListsItsOpenMissions) {
  defineTemplate("test/Row", "Button:");
  spawnYaml(R"(
    Canvas:
    children:
      - {name: Chosen, active: false}
      - name: Pacific
        children: [{name: Midway}, {name: Wake, active: false}]
      - name: List
        Column:
        SelectMissionPanelController: {theaters: [Pacific], row: test/Row, tViewTheaterContent: Left,
                                       tViewMissionContent: Right, onMissionChosen: {show: Chosen}}
        children: [{name: Left}, {name: Right}])");
  // The second tap on the same theatre must not add a second Midway row. Wake is inactive and so
  // is not listed.
  driver.run("tap Pacific\ntap Pacific");
  EXPECT_EQ(Driver::texts(), (Driver::Words{"Pacific", "Midway"}));
  driver.run("tap Midway\nexpect Chosen:Object.active == true\nexpect List:Object.active == false");
}

TEST_F(PanelBehaviours, TabsShowOnePanelAndTintOnePicture) {
  // The anchor &tint writes the tint handler once and *tint repeats it for the second button; each
  // button's own controller names the lamp it colours.
  spawnYaml(R"(
    Canvas:
    MultiPanelHandler: {panels: [First, Second]}
    KeepButtonDisabled: {currentPanel: Second, ButtonToDisable: Two}
    children:
      - Row:
        children:
          - name: One
            Button: {text: One, onClick: [{call: MultiPanelHandler.ActivePanel, with: 0}, &tint UIImageSelectColorController.UIImageSelectColor_Select]}
            UIImageSelectColorController: {targetImage: Lamp 1}
          - name: Two
            Button: {text: Two, onClick: [{call: MultiPanelHandler.ActivePanel, with: 1}, *tint]}
            UIImageSelectColorController: {targetImage: Lamp 2}
          - {name: Lamp 1, Picture: {width: 8}}
          - {name: Lamp 2, Picture: {width: 8}}
      - {name: First}
      - {name: Second, active: false})");
  // The short wait gives KeepButtonDisabled time to notice that Second is showing. From then on
  // Two cannot be tapped, and the driver reports that by throwing.
  driver.run("tap One\ntap Two\nwait 0.1\nexpect First:Object.active == false");
  EXPECT_THROW(driver.tap("Two"), DriveError);
  // Lamp 1 was picked first and is white again, so choosing Two also takes the tint off the
  // earlier lamp.
  EXPECT_EQ(Driver::object("Lamp 1").get<Picture>()->color, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(Driver::object("Lamp 2").get<Picture>()->color, (Color{1, 0, 0, 0.5f}));
  // Leaving the second panel must free its button again, and the driver gets 0.1 seconds for that.
  driver.run("tap One\ntap Two within 0.1");
}

TEST_F(PanelBehaviours, LinksOpenOnlyOnTheirOwnPlatformsBuild) {
  // Static, so that the opener can use it without a capture and it still exists if the opener is
  // called after this test body ends.
  static std::vector<std::string> opened;
  Device::setUrlOpener([](const std::string& url) { opened.push_back(url); });
  GlobalDist::platDist = PlatformDistribution::GOO;
  spawnYaml(R"(
    name: Links
    SummaryPanelBottomOfferBarController: {offerUrlGOO: "https://goo.test", offerUrlAMA: "https://ama.test"}
    children:
      - OpenURLOnTap: {platform: AMA, buttonName: tapLink, URL: "https://elsewhere.test"}
      - OpenURLOnTap: {platform: GOO, buttonName: tapOther, URL: "https://other.test"}
      - OpenURLOnTap: {platform: GOO, buttonName: tapLink, URL: "https://link.test"})");
  // Of the three links one fails on the platform and one on the button name, which leaves a single
  // URL for tapLink. The offer takes its GOO address, and openForum, for which no address is
  // given, opens nothing.
  driver.run("send Links TouchTap tapLink\nsend Links openOffer\nsend Links openForum");
  EXPECT_EQ(opened, (Driver::Words{"https://link.test", "https://goo.test"}));
}

TEST_F(PanelBehaviours, CountersAndBarsRunByThemselves) {
  spawnYaml(R"(
    name: Panel
    Canvas:
    CounterText: {txtCounter: Seconds}
    LoadingHandler: {loadingBar: Bar, loadingPercentage: Percent}
    ResSpecificUILayoutDevice: {screenSpecific: [{width: 1280, height: 720}, {width: 1280, height: 720}]}
    ResSpecificUILayout: {paddingLeft: 30, affected: [Bar]}
    children: [{name: Seconds, Text: {}}, {name: Percent, Text: {}}, {name: Bar, Bar: {}}])");
  driver.run(R"(
    expect Bar:Object.x == 30
    send Panel LoadingProgress
    wait 3.1
    expect Percent:Text.text == 30%
    expect Seconds:Text.text == 2
    expect Percent:Text.text == 100% within 8)");
  // Switching the panel off and on has to start the count afresh: 2.5 seconds later it reads 1,
  // below the 2 it had already reached.
  Driver::object("Panel").setActive(false);
  Driver::object("Panel").setActive(true);
  driver.run("wait 2.5\nexpect Seconds:Text.text == 1");
}

}  // namespace
}  // namespace skyrend
