#include "game/online/squadrons/squadron_chat.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "drive/driver.h"
#include "game/core/profile/global_pilot_profile.h"
#include "server/services/chat_service.h"
#include "server/support/running_services.h"
#include "services/http/http.h"
#include "support/test.h"

namespace skyrend {
namespace {

/// Runs frames until the condition holds, for at most five seconds of the clock on the wall: the
/// chat's answers come over real sockets.
bool framesUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < end) {
    Scene::runFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// "test" in the squadron's chat sends the writer encrypted bytes of the set length, made anew
// when the length changes, against the real chat service.
TEST(SquadronChat, TheTestLineSendsTheWriterEncryptedBytesOfTheSetLength) {
  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
  RunningServices services(TestDatabase::Kind::SQLite);
  ServicesClient player = services.client();
  player.loginDevice("device-Cee");
  player.call("UpdateDisplayName", {{"displayName", "Cee"}});
  const ServicesReply created = player.call("CreateGroup", {{"groupName", "jg52"}});
  const std::string group(created.json().at("group").at("id").as_string());
  setenv("SKYREND_SERVICES", ("http://127.0.0.1:" + std::to_string(services.port())).c_str(), 1);
  Http::setSessionToken(player.session());
  GlobalPilotProfile::profileCallsign = "Cee";

  const LogCapture log;
  ChatGui_CRVT_v1& chat = *spawnYaml("{ChatGui_CRVT_v1: {TestLength: 100}}").get<ChatGui_CRVT_v1>();
  chat.SetChatChannel(group);
  chat.StartChat();
  ASSERT_TRUE(framesUntil([&] { return log.has("OnSubscribed: " + group); }));

  chat.SendChatMessage("test");
  EXPECT_TRUE(framesUntil([&] { return log.has("Message with byte[].Length: 100"); }));
  chat.TestLength = 37;
  chat.SendChatMessage("test");
  EXPECT_TRUE(framesUntil([&] { return log.has("Message with byte[].Length: 37"); }));
  EXPECT_EQ(services.role().chat().opened(), 2u);
  unsetenv("SKYREND_SERVICES");
}

}  // namespace
}  // namespace skyrend
