#include "support/online_world.h"
#include "support/test.h"

namespace skyrend {
namespace {

// From the first start of the game to the room browser of a Historical battle over Midway.
constexpr const char* kToTheRoomBrowser = R"(tap Continue within 5
expect-text "Welcome to Skyrend" within 3
tap No
tap OK
tap "To battle"
tap "Online battle" within 1
tap Difficulty
tap Historical
tap Midway
expect Scene.name == MainGamePlay within 10
expect "Room Select:Object.active" == true within 20)";

// Two pilots in a Historical room: a line with a period reaches both sides, and a line with a
// prohibited word goes to nobody and earns its writer a warning.
TEST(Journey, BattleLinesReachTheRoomAndAProhibitedWordGoesNowhere) {
  const ServerProcess server;
  GameProcess maker(server, "Maker", "skyrend-drive --real-time --seed 3");
  maker.send(std::string(kToTheRoomBrowser) + R"(
tap "Create New Room"
expect "Room Select:Object.active" == false within 10
get Scene.name)");
  ASSERT_TRUE(maker.awaitOutput("Scene.name = MainGamePlay", 90)) << maker.output();

  GameProcess joiner(server, "Joiner", "skyrend-drive --real-time --seed 4");
  joiner.send(std::string(kToTheRoomBrowser) + R"(
tap "Room 0" within 10
expect "Room Select:Object.active" == false within 10
get Scene.name)");
  ASSERT_TRUE(joiner.awaitOutput("Scene.name = MainGamePlay", 120)) << joiner.output();

  maker.send(R"(expect-text " joined." within 20
expect Loading:Object.active == false within 60
wait 2
tap "Chat Button"
type "Check six."
key Return
wait 1.5
tap "Chat Button"
type "you shit head"
key Return
expect-text "You have entered a prohibited word." within 3
get Scene.name)");
  EXPECT_TRUE(maker.awaitOutput("Scene.name", 40)) << maker.output();
  joiner.send(R"(expect Loading:Object.active == false within 60
expect-text "[ALL]: Check six." within 40
wait 3
expect-none text shit
get RoomChat:RoomChatBox.maxChatMessage)");
  EXPECT_TRUE(joiner.awaitOutput("maxChatMessage = 6", 40)) << joiner.output();
  EXPECT_EQ(joiner.finish(), 0) << joiner.output();
  EXPECT_EQ(maker.finish(), 0) << maker.output();
}

}  // namespace
}  // namespace skyrend
