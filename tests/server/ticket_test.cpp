/*
 * Checks that a ticket is admitted only by the key that signed it and only before its expiry, and
 * that a key file yields the same key on each load.
 */
#include "server/tickets/ticket.h"

#include <gtest/gtest.h>

namespace skyrend {

TEST(Ticket, TheKeyThatSignedItAdmitsItUntilItExpires) {
  const TicketKey key = TicketKey::random();
  const std::string text = key.sign({"A1B2", "Red Baron", "JG26", 1000});

  const auto admitted = key.verify(text, 999);
  ASSERT_TRUE(admitted);
  EXPECT_EQ(admitted->account, "A1B2");
  EXPECT_EQ(admitted->callsign, "Red Baron");
  EXPECT_EQ(admitted->squadronTag, "JG26");
  // The expiry itself is already too late: 999 passes, 1000 does not.
  EXPECT_FALSE(key.verify(text, 1000));
  EXPECT_FALSE(TicketKey::random().verify(text, 999));
}

TEST(Ticket, AnAlteredOrMalformedTicketIsRefused) {
  const TicketKey key = TicketKey::random();
  const std::string text = key.sign({"A1B2", "Red Baron", "", 1000});
  std::string forged = key.sign({"OTHER", "Red Baron", "", 1000});
  // Both halves come from tickets signed with this very key, so only their mismatch can give the
  // forgery away.
  forged = forged.substr(0, forged.find('.')) + text.substr(text.find('.'));

  for (const std::string& bad : {forged, std::string(), std::string("."), text.substr(1),
                                 text + "x", std::string("e30.AAAA")}) {
    // Time 0 lies before the expiry, which rules out age as the reason for refusal.
    EXPECT_FALSE(key.verify(bad, 0)) << bad;
  }
}

TEST(Ticket, TheKeyFileIsMadeOnceAndKept) {
  const std::string path = ::testing::TempDir() + "/ticket-key-test";
  // A key left by an earlier run would keep the first load from having to create one.
  std::remove(path.c_str());
  const std::string text = TicketKey::loadOrCreate(path).sign({"A", "B", "", 50});
  EXPECT_TRUE(TicketKey::loadOrCreate(path).verify(text, 0));
  std::remove(path.c_str());
}

}  // namespace skyrend
