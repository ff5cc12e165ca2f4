/*
 * Damages or interrupts what the game has saved and then requires it to go on working. One group
 * of tests lets the real program write a full set of records, spoils them value by value through
 * Vandal, and has a Monkey play on the result. Another cuts or alters bytes of the database file
 * itself, and the last kills the program while it saves. The data folder is shared by the test and
 * the programs it runs, so each step closes it before the next one opens it.
 */
#include <sqlite3.h>

#include <regex>

#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/device/preferences.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "soak/monkey.h"
#include "soak/soak.h"
#include "support/program.h"
#include "support/test.h"

namespace skyrend {
namespace {

using Entry = KeyValueStore::Entry;

constexpr int kGold = 1'000'000;

/// A pilot who is past the first run's questions, and owns a few things.
void saveAPilot(const TempFolder& data) {
  // The folder has to be open before the setters run, and closed afterwards so that another
  // process can take it over.
  Device::openDataFolder(data.path());
  GlobalPilotProfile::SetGoldAmount(kGold);
  GlobalPilotProfile::SetSilverAmount(kGold);
  for (const char* key : {"WelcomeTutorialFinished", "US_P40_purchased", "US_P35_Engine",
                          "US_P35_Weapon", "US_P35_Misc"}) {
    CorvaCloud::SetInt(key, 1);
  }
  Device::closeDataFolder();
}

/// Has the game store all that it can: settings, a loadout, a dogfight, a campaign and a summary.
void saveEverything(const TempFolder& data) {
  saveAPilot(data);
  const Outcome run = runProgram("skyrend-drive --data " + data.path(), R"(
    tap Continue within 5
    tap Settings within 3
    tap Save
    tap Loadout
    tap Done
    tap "To battle"
    tap "Open Dogfight"
    tap "Add Axis"
    tap "Offer JAPAN_A5M"
    type "1"
    tap OK
    send Dogfight SaveData
    tap Back
    tap "Open Campaigns"
    tap "Campaign 1"
    tap Proceed
    tap Start
    expect #Player:Object.active == true within 30
    send #FlightEnvironment GameStop
    tap Dismiss within 20)");
  // A failed ASSERT leaves only this function, so the caller has to wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  ASSERT_EQ(run.status, 0) << run.output;
}

std::vector<std::string> keysIn(const std::string& file) {
  std::vector<std::string> keys;
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  // Captures nothing, since SQLite takes a plain function pointer; the list comes in through the
  // void pointer. Returning 0 asks for the next row.
  const auto note = [](void* list, int, char** row, char**) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(row[0]);
    return 0;
  };
  sqlite3_exec(database, "SELECT key FROM entries", note, &keys, nullptr);
  sqlite3_close(database);
  return keys;
}

enum class Harm { Cut, Retyped, Huge, Negative, Scrambled, Mixed };

/// Spoils a stored value.
struct Vandal {
  Harm harm;
  RandomStream& random;

  Entry operator()(int whole) const {
    using Limits = std::numeric_limits<int>;
    // Indexed by harm, so the order is that of Harm, and Mixed would be past the end. All five are
    // built on each call, so the random stream moves on whatever the harm.
    return std::array<Entry, 5>{0, toText(whole), Limits::max(), Limits::min(),
                                random.integer(-3, 9)}[static_cast<int>(harm)];
  }

  Entry operator()(float /*real*/) const {
    return std::array<Entry, 5>{0.f, 1, kInfinity, -3e38f,
                                random.range(-500, 500)}[static_cast<int>(harm)];
  }

  Entry operator()(std::string text) const {
    const int place = random.integer(0, static_cast<int>(text.size()));
    // Cut and Retyped come before the test for JSON, so they can break its form; the other harms
    // change only numbers in it.
    if (harm == Harm::Cut) return text.substr(0, place);
    if (harm == Harm::Retyped) return 1.5f;
    if (text.starts_with('{')) return withOtherNumbers(text);
    if (harm == Harm::Huge) return text + std::string(5000, 'W');
    return text.replace(place, 1, harm == Harm::Negative ? "/../" : "\xff{}");
  }

  /// The JSON stays well formed.
  std::string withOtherNumbers(std::string rest) const {
    // Matches a colon and the number after it, so numbers inside a list are left alone. The group
    // is the fraction, which tells a real from a whole number.
    static const std::regex kMember(R"(:-?[0-9]+(\.[0-9]+)?)");
    std::string json;
    // The match points into rest, so the body has to take what it needs before rest becomes the
    // suffix.
    for (std::smatch member; std::regex_search(rest, member, kMember); rest = member.suffix()) {
      const std::string huge = member[1].matched ? "1e300" : "2147483647";
      const std::string other = harm == Harm::Huge       ? huge
                                : harm == Harm::Negative ? "-" + huge
                                                         : toText(random.integer(-3, 99));
      // About half of the numbers are spared. Under Negative, {"a":7,"b":0.5} can become
      // {"a":-2147483647,"b":0.5}.
      json += member.prefix().str() + (random.value() < 0.5f ? member.str() : ":" + other);
    }
    return json + rest;
  }
};

class LongSoakWith : public testing::TestWithParam<Harm> {};

TEST_P(LongSoakWith, EverySavedRecordSpoilt) {
  const TempFolder data;
  ASSERT_NO_FATAL_FAILURE(saveEverything(data));
  const std::string file = data.path() + "/preferences.db";
  RandomStream random(soakSeed());
  KeyValueStore store;
  const std::vector<std::string> keys = keysIn(file);
  // With few records or none the loop below would spoil next to nothing, and the test would pass
  // without proving anything.
  ASSERT_GT(keys.size(), 80u);
  store.open(file);
  for (const std::string& key : keys) {
    const bool mixed = GetParam() == Harm::Mixed;
    // The upper bound is left out, so a record draws one of the first five harms and never Mixed,
    // for which Vandal has no value.
    const Harm harm = mixed ? static_cast<Harm>(random.integer(0, 5)) : GetParam();
    // Some are spared, since one record may say whether others are read at all.
    if (mixed && random.value() < 0.4f) continue;
    store.set(key, std::visit(Vandal{harm, random}, *store.find(key)));
  }
  // Set after the spoiling, so that this record holds 1 whatever the harm was.
  store.set("displaySummaryPanel", 1);
  store.close();

  Driver driver({.dataFolder = data.path()});
  Monkey monkey(driver, soakSeed());
  // The two battles share the soak's time.
  for (const Monkey::Mode mode : {Monkey::Mode::Dogfight, Monkey::Mode::Campaign}) {
    monkey.enterBattle(mode);
    monkey.fiddle(soakSeconds(10) / 2);
    driver.display().draw();
    monkey.returnToMenu();
    monkey.fiddle(10);
    // Fiddling from the menu may have led into a battle or a dialog, and the next mode starts from
    // the menu.
    monkey.returnToMenu();
  }
  Device::closeDataFolder();
}

INSTANTIATE_TEST_SUITE_P(, LongSoakWith,
                         testing::Values(Harm::Cut, Harm::Retyped, Harm::Huge, Harm::Negative,
                                         Harm::Scrambled, Harm::Mixed),
                         [](const auto& info) { return std::string(enumName(info.param)); });

TEST(LongSoak, ASpoiltFileNeverKeepsTheGameFromStarting) {
  const TempFolder data;
  const std::string file = data.path() + "/preferences.db";
  KeyValueStore store;
  store.open(file);
  // The keys alone take 200 times 64 bytes, which carries the file far beyond its header of 100
  // bytes.
  for (int i = 0; i < 200; ++i) store.set(fmt::format("{:064}", i), i);
  store.close();
  std::ifstream in(file);
  const std::string whole{std::istreambuf_iterator<char>(in), {}};

  RandomStream random(soakSeed());
  const LogCapture log;
  for (SoakRounds rounds(100); rounds.another();) {
    const int round = rounds.round();
    // Each round starts from the whole file, so damage does not add up.
    std::string bytes = whole;
    const int reach = round % 3 == 0 ? 100 : static_cast<int>(bytes.size());  // the header, or all
    const int place = random.integer(0, reach);
    // Every fourth round cuts the file short, and the others overwrite one byte. Round 0 cuts
    // within the header, round 3 alters a byte of it, and round 4 cuts anywhere.
    if (round % 4 == 0) {
      bytes.resize(place);
    } else {
      bytes[place] = static_cast<char>(random.bits());
    }
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // store opens the file.
    std::ofstream(file) << bytes;
    SCOPED_TRACE(fmt::format("round {}, byte {}", round, place));
    ASSERT_NO_THROW(store.open(file));
    store.set("new", round);
    store.open(file);
    EXPECT_TRUE(store.find("new")) << "it cannot save any more";
    store.close();
  }
  EXPECT_EQ(log.errors(), 0);
}

TEST(LongSoak, AKillWhileSavingLosesNothingAndTearsNothing) {
  const TempFolder data;
  saveAPilot(data);
  // Saves for ever: both sliders at their one end, then both at the other.
  const std::string endless = R"(
    echo 'scene MainUI'; echo 'wait 3'
    while true; do for end in 0 1; do
      echo "tap \"Open Settings\"
            tap Visibility/Line/Slider at $end
            tap Quality/Line/Slider at $end
            tap Save
            get GlobalGraphics.qualityLevel"
    done; done)";
  RandomStream random(soakSeed());
  // The rounds share one folder, so whatever a kill loses stays lost for the later checks.
  for (SoakRounds rounds(5); rounds.another();) {
    // The kill comes a while after the first save.
    const Outcome run =
        runProgram("bash -s " + data.path(), fmt::format(R"(
      exec 3< <(exec skyrend-drive --data "$1" < <({}))
      game=$!
      read -u 3 && timeout {} cat <&3 >/dev/null
      kill -9 $game && cat <&3 >/dev/null)",
                                                         endless, random.range(0.8f, 1.3f)));
    // The status is that of the script's last line, so 0 means that the game was still running
    // when it was killed. The cat after it reads until the pipe closes, so the game is gone before
    // the folder is opened here.
    ASSERT_EQ(run.status, 0) << run.output;

    const LogCapture log;
    Device::openDataFolder(data.path());
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(CorvaCloud::GetInt("player_goldMedal_amount"), kGold);
    EXPECT_EQ(CorvaCloud::GetInt("US_P40_purchased"), 1);
    // Each save puts both sliders at the same end. One setting high and the other low would be
    // half of one save and half of another.
    EXPECT_EQ(Preferences::getFloat("visibility_2") > 1, Preferences::getInt("qualityLevel") > 0);
    Device::closeDataFolder();
  }
}

}  // namespace
}  // namespace skyrend
