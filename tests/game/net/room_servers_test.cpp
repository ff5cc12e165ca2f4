/*
 * Checks how the text of a room server's address is parsed and which address a region ends up
 * with.
 */
#include "game/net/session/room_servers.h"

#include "engine/device/preferences.h"
#include "support/test.h"

namespace skyrend {
namespace {

TEST(RoomServers, AddressesReadAsHostAndPort) {
  using Address = RoomServers::Address;
  // Without a port, kPort is filled in. Square brackets keep the colons of an IPv6 address apart
  // from the one before the port, and 65536 is refused because 65535 is the highest port there is.
  const std::pair<const char*, std::optional<Address>> cases[] = {
      {"rooms.example.org", Address{"rooms.example.org", RoomServers::kPort}},
      {"127.0.0.1:18001", Address{"127.0.0.1", 18001}},
      {"[::1]:9", Address{"::1", 9}},
      {"[::1]", Address{"::1", RoomServers::kPort}},
      {"", std::nullopt},
      {"host:", std::nullopt},
      {"host:http", std::nullopt},
      {"host:65536", std::nullopt},
      {"-rf", std::nullopt},
      {"a;b", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(RoomServers::parse(text), expected) << text;
}

TEST(RoomServers, EachRegionHasItsSettingUntilOneServerIsChosen) {
  Preferences::setString(RoomServers::settingKey("eu"), "eu.example.org:6000");
  // Text that does not parse counts like no setting: asia falls back to localhost just as us does,
  // for which nothing is saved here.
  Preferences::setString(RoomServers::settingKey("asia"), "not a host");
  EXPECT_EQ(RoomServers::of("eu"), (RoomServers::Address{"eu.example.org", 6000}));
  EXPECT_EQ(RoomServers::of("us").host, "localhost");
  EXPECT_EQ(RoomServers::of("asia").host, "localhost");
  RoomServers::useOnly({"10.0.0.7", 18000});
  EXPECT_EQ(RoomServers::of("eu"), (RoomServers::Address{"10.0.0.7", 18000}));
}

}  // namespace
}  // namespace skyrend
