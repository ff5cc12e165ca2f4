/*
 * Checks that preferences, credentials and the device id outlast closing, damage and a killed
 * process, and that the digest and Base64 helpers give known results. The store tests each work in
 * a temporary folder; reopening it stands for a restart, so what is read afterwards must have come
 * from disk.
 */
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/device/device.h"
#include "engine/device/digest.h"
#include "engine/device/preferences.h"
#include "support/temp_folder.h"
#include "support/test.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Stores : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so the stores are closed while their folder
  // still exists.
  ~Stores() override { Device::closeDataFolder(); }
  void reopen() {
    Device::closeDataFolder();
    Device::openDataFolder(folder.path());
  }

  TempFolder folder;
};

TEST_F(Stores, KeepTypesSecretsAndTheDeviceIdOverARestartAndAWipe) {
  reopen();
  Preferences::setInt("whole", -3);
  Preferences::setFloat("real", 2);
  Preferences::setString("text", "12");
  Credentials::set("password", "hush");
  const std::string id = Device::id();
  reopen();
  EXPECT_EQ(Preferences::getInt("whole"), -3);
  EXPECT_EQ(Preferences::getFloat("real"), 2);
  // A stored type is not converted: asked for as an int, the float 2 gives the fallback 9.
  EXPECT_EQ(Preferences::getInt("real", 9), 9);
  EXPECT_EQ(Preferences::getString("text"), "12");
  EXPECT_EQ(Credentials::get("password"), "hush");
  EXPECT_EQ(fs::status(folder.path() + "/credentials.db").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  Preferences::clear();
  Credentials::clear();
  reopen();
  EXPECT_FALSE(Preferences::has("whole") || Credentials::get("password"));
  EXPECT_EQ(Device::id(), id);
}

TEST_F(Stores, ADamagedOneIsSetAside) {
  const std::string rubbish(5000, 'x');
  std::ofstream(folder.path() + "/preferences.db") << rubbish;
  reopen();
  Preferences::setInt("fresh", 1);
  reopen();
  EXPECT_EQ(Preferences::getInt("fresh"), 1);
  EXPECT_EQ(fs::file_size(folder.path() + "/preferences.db.damaged"), rubbish.size());
}

TEST_F(Stores, WhatCanBeReadOfADamagedOneIsKept) {
  reopen();
  Preferences::setInt("old", 1);
  Device::closeDataFolder();
  constexpr int kWriteVersion = 18;  // the header's byte; an unknown version forbids writing
  // Opening for both reading and writing keeps the other bytes; a plain output stream would empty
  // the file.
  std::fstream(folder.path() + "/preferences.db").seekp(kWriteVersion).put('x');
  reopen();
  Preferences::setInt("fresh", 1);
  reopen();
  EXPECT_TRUE(Preferences::has("old") && Preferences::has("fresh"));
}

TEST_F(Stores, OutliveAKillWithAllThatIsASecondOldAndNoHalfOfAFrame) {
  std::array<int, 2> signal{};
  ASSERT_EQ(pipe(signal.data()), 0);
  const pid_t game = fork();
  if (game == 0) {
    reopen();
    Preferences::setInt("early", 1);
    close(signal[1]);
    for (int i = 0;; ++i) {
      Preferences::setInt("paid", i);
      // The pause leaves room for the kill to fall between the two writes. If a frame's writes
      // were not kept as one, "paid" could come back one ahead of "owned".
      std::this_thread::sleep_for(1ms);
      Preferences::setInt("owned", i);
      Scene::runFrame();
    }
  }
  // Otherwise the parent's own write end would keep the pipe open and the read below would never
  // return 0. The child closes its end once "early" is set.
  close(signal[1]);
  char nothing = 0;
  ASSERT_EQ(read(signal[0], &nothing, 1), 0);
  std::this_thread::sleep_for(1s);
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);

  const LogCapture log;
  reopen();
  EXPECT_EQ(Preferences::getInt("early"), 1);
  EXPECT_EQ(Preferences::getInt("paid"), Preferences::getInt("owned"));
  EXPECT_EQ(log.text(), "");
}

TEST(Digests, MatchThePublishedExamples) {
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(sha256Hex("abc").starts_with("ba7816bf8f01cfea"));
  // Two bytes are 16 bits, which take three symbols of 6; one "=" pads the group to four.
  EXPECT_EQ(toBase64(Bytes{'f', 'o'}), "Zm8=");
  EXPECT_EQ(fromBase64("Zm8="), (Bytes{'f', 'o'}));
  for (const char* broken : {"Zm8", "Z=m8", "Zm*=", "===="})
    EXPECT_FALSE(fromBase64(broken)) << broken;
}

}  // namespace
}  // namespace skyrend
