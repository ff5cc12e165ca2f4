#include "support/online_world.h"
#include "support/program.h"
#include "support/test.h"

namespace skyrend {
namespace {

constexpr const char* kInTheBattle = "Scene.name = MainGamePlay";
/// Driver lines: the pilot waits for its own aircraft in the battle.
constexpr const char* kSpawned = "\nexpect Loading:Object.active == false within 60";

// Two pilots in a Historical room: a line with a period reaches both sides, and a line with a
// prohibited word goes to nobody and earns its writer a warning.
TEST(Journey, BattleLinesReachTheRoomAndAProhibitedWordGoesNowhere) {
  const ServerProcess server;
  GameProcess maker(server, "Maker", "skyrend-drive --real-time --seed 3");
  ASSERT_TRUE(maker.reaches(toTheRoomBrowser("Midway") + kMakeARoom, kInTheBattle, 90))
      << maker.lastLines();
  GameProcess joiner(server, "Joiner", "skyrend-drive --real-time --seed 4");
  ASSERT_TRUE(joiner.reaches(toTheRoomBrowser("Midway") + kPickTheFirstRoom, kInTheBattle, 120))
      << joiner.lastLines();

  // The joiner's battle has loaded before the first line goes, and the maker's has its aircraft.
  joiner.send("expect Loading:Object.active == false within 60\nget Loading:Object.active");
  ASSERT_TRUE(joiner.awaitOutput("Loading:Object.active = false", 70)) << joiner.lastLines();
  // Its answer comes after the warning: the joiner looks for the prohibited line once it went.
  EXPECT_TRUE(maker.play(std::string(R"(expect-text " joined." within 20
expect Loading:Object.active == false within 60)") +
                             kAwaitTheAircraft + R"(
tap "Chat Button" within 10
type "Check six."
key Return
wait 1.5
tap "Chat Button"
type "you shit head"
key Return
expect-text "You have entered a prohibited word." within 3)",
                         "Scene.name", 120))
      << maker.lastLines();
  joiner.send(R"(expect-text "[ALL]: Check six." within 40
wait 3
expect-none text shit
get RoomChat:RoomChatBox.maxChatMessage)");
  EXPECT_TRUE(joiner.awaitOutput("maxChatMessage = 6", 40)) << joiner.lastLines();
  EXPECT_EQ(joiner.finish(), 0) << joiner.lastLines();
  EXPECT_EQ(maker.finish(), 0) << maker.lastLines();
}

// A ban that a pilot who is not the room's master calls ends nobody's battle; the master's ends
// the banned pilot's, who is sent back to the menu while the master flies on.
TEST(Journey, OnlyTheMastersBanEndsAPilotsBattle) {
  const ServerProcess server;
  GameProcess maker(server, "Maker", "skyrend-drive --real-time --seed 5");
  ASSERT_TRUE(maker.reaches(toTheRoomBrowser("Midway") + kMakeARoom, kInTheBattle, 90))
      << maker.lastLines();
  GameProcess joiner(server, "Joiner", "skyrend-drive --real-time --seed 6");
  ASSERT_TRUE(
      joiner.reaches(toTheRoomBrowser("Midway") + kPickTheFirstRoom + kSpawned, kInTheBattle, 120))
      << joiner.lastLines();

  // The room's first pilot is its master and actor 1; the second is actor 2.
  maker.send(R"(expect-text " joined." within 20
expect Loading:Object.active == false within 60
get Loading:Object.active)");
  ASSERT_TRUE(maker.awaitOutput("Loading:Object.active", 80)) << maker.lastLines();
  joiner.send(R"(call RoomChat RPC_Ban All 1
wait 4
get Global.playerSide)");
  ASSERT_TRUE(joiner.awaitOutput("Global.playerSide", 20)) << joiner.lastLines();
  maker.send(R"(expect Scene.name == MainGamePlay
expect Loading:Object.active == false
call RoomChat RPC_Ban All 2
wait 1
get Global.playerSide)");
  ASSERT_TRUE(maker.awaitOutput("Global.playerSide", 20)) << maker.lastLines();
  joiner.send(R"(expect Scene.name == MainUI within 20
get Scene.name)");
  EXPECT_TRUE(joiner.awaitOutput("Scene.name = MainUI", 30)) << joiner.lastLines();
  maker.send(R"(wait 3
expect Scene.name == MainGamePlay
get Scene.time)");
  EXPECT_TRUE(maker.awaitOutput("Scene.time", 20)) << maker.lastLines();
  EXPECT_EQ(joiner.finish(), 0) << joiner.lastLines();
  EXPECT_EQ(maker.finish(), 0) << maker.lastLines();
}

// Two pilots of one side and one of the other: a phrase spoken into the one's microphone reaches
// the other of its side, who gets a voice player for the speaker and hears it; the pilot of the
// other side gets no voice player and not a batch of it.
TEST(Journey, APhraseSpokenIntoTheMicrophoneIsHeardOnTheSpeakersSideAlone) {
  const TempFolder folder;
  const std::string phrase = folder.path() + "/phrase.wav";
  ASSERT_EQ(runProgram("espeak-ng -w '" + phrase + "' 'Bandits at two o clock, break left'").status,
            0);
  const ServerProcess server;
  GameProcess speaker(
      server, "Speaker",
      "env SKYREND_MICROPHONE_FILE='" + phrase + "' skyrend-drive --real-time --seed 3");
  ASSERT_TRUE(speaker.reaches(toTheRoomBrowser("Midway") + kMakeARoom, kInTheBattle, 90))
      << speaker.lastLines();
  GameProcess listener(server, "Listener", "skyrend-drive --real-time --seed 4");
  ASSERT_TRUE(listener.reaches(toTheRoomBrowser("Midway") + kPickTheFirstRoom + kSpawned,
                               "Global.playerSide = 1", 120))
      << listener.lastLines();

  // The enemy flies for Japan, whose aircraft it chose in the menu.
  GameProcess enemy(server, "Enemy", "skyrend-drive --real-time --seed 5");
  std::string toJapan = toTheRoomBrowser("Midway");
  toJapan.replace(toJapan.find("tap \"To battle\""), 0,
                  "tap \"Nation Button\"\ntap \"Choose Japan\"\nwait 1\n");
  ASSERT_TRUE(enemy.reaches(toJapan + kPickTheFirstRoom + kSpawned, "Global.playerSide = 2", 120))
      << enemy.lastLines();

  speaker.send(R"(expect-text " joined." within 20
expect Loading:Object.active == false within 60
wait 8
key N
expect-text "VoiceChat is ENABLED." within 3
tap OK
wait 2
key N
wait 4
get Global.playerSide)");
  ASSERT_TRUE(speaker.awaitOutput("Global.playerSide = 1", 60)) << speaker.lastLines();
  listener.send(R"(expect "Voice Chat:Object.children" == 1 within 20
expect "Voice Chat/VoiceChatPlayer:VoiceChatPlayer.heardSamples" > 8000 within 15
get VoiceChatManager.droppedBatches)");
  EXPECT_TRUE(listener.awaitOutput("VoiceChatManager.droppedBatches = 0", 40))
      << listener.lastLines();
  enemy.send(R"(wait 2
expect "Voice Chat:Object.children" == 0
get VoiceChatManager.droppedBatches)");
  EXPECT_TRUE(enemy.awaitOutput("VoiceChatManager.droppedBatches = 0", 20)) << enemy.lastLines();
  EXPECT_EQ(enemy.finish(), 0) << enemy.lastLines();
  EXPECT_EQ(listener.finish(), 0) << listener.lastLines();
  EXPECT_EQ(speaker.finish(), 0) << speaker.lastLines();
}

}  // namespace
}  // namespace skyrend
