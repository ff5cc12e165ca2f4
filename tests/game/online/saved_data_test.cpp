/*
 * Checks that typed tables survive the trip to text and back, and that input which would break the
 * format is dropped on writing and refused on reading.
 */
#include "game/online/mirror_table.h"
#include "support/test.h"

namespace skyrend {
namespace {

TEST(MirrorTables, ComeBackFromTheirTextForm) {
  EXPECT_EQ(tableText(MirrorTable<int>{}), "{}");
  const std::string ints = tableText(MirrorTable<int>{{"a", 5}, {"x", -3}});
  EXPECT_EQ(ints, "{a=5, x=-3}");

  // The parts come in the order integers, floats, texts, and a fourth part is ignored. The tiny
  // float would come back as zero if it were written with a few fixed decimals.
  const auto reply = RestoreReply::parse(
      ints + "~" + tableText(MirrorTable<float>{{"c", 0.65f}, {"tiny", 1e-20f}}) + "~" +
      tableText(MirrorTable<std::string>{{"d", "Red Two"}, {"mail", ""}}) + "~ignored");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->integers, (RestoreReply::Entries<int>{{"a", 5}, {"x", -3}}));
  EXPECT_EQ(reply->floats, (RestoreReply::Entries<float>{{"c", 0.65f}, {"tiny", 1e-20f}}));
  EXPECT_EQ(reply->texts, (RestoreReply::Entries<std::string>{{"d", "Red Two"}, {"mail", ""}}));
}

TEST(MirrorTables, LeaveOutATextThatWouldCorruptTheRest) {
  for (const std::string hostile : {"a,b", "a, gold=9", "a~b", "a}"}) {
    const LogCapture log;
    EXPECT_EQ(tableText(MirrorTable<std::string>{{"a", "{x}y"}, {"name", hostile}}), "{a={x}y}");
    EXPECT_TRUE(log.has("name"));
  }
}

TEST(MirrorTables, OneFaultFailsTheWholeReply) {
  for (const char* reply : {"", "{a=1}~{c=1}", "{a=1}~{}~{d=x}", "{a=1.5}~{c=1}~{d=x}",
                            "{a=1}~{c=one}~{d=x}", "{a=1}~{c=1}~{d=x,y}"}) {
    EXPECT_FALSE(RestoreReply::parse(reply)) << reply;
  }
  // A value ends at a second equals sign, so "d=x=y" yields "x" and the reply still parses.
  EXPECT_EQ(RestoreReply::parse("{a=1}~{c=1}~{d=x=y}")->texts.at(0).second, "x");
}

}  // namespace
}  // namespace skyrend
