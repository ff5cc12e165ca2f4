#include "server/services/live_rooms.h"

#include <soci/soci.h>

#include "server/storage/database.h"
#include "server/support/live_room_reports.h"
#include "server/support/on_each_database.h"
#include "server/support/running_services.h"

namespace skyrend {
namespace {

LiveRoom room(const std::string& name, const std::string& master = "ace") {
  return {.region = "eu",
          .gameVersion = "Skyrend_3.3_x",
          .name = name,
          .master = master,
          .players = {master},
          .maxPlayers = 24,
          .allies = 1};
}

class LiveRoomsTable : public OnEachDatabase {
 protected:
  void SetUp() override {
    OnEachDatabase::SetUp();
    if (IsSkipped()) return;
    services_ = std::make_unique<RunningServices>(GetParam());
    database_ =
        std::make_unique<Database>(services_->folder() + "/services.db", services_->database(), 1);
  }
  std::optional<LiveRoom> find(const std::string& name) {
    soci::session sql(database_->pool());
    return LiveRooms::find(sql, "eu", name, std::time(nullptr));
  }
  /// Moves the services' memory of that process's last report `seconds` into the past.
  void age(const std::string& process, int seconds) {
    soci::session sql(database_->pool());
    sql << "UPDATE rooms_processes SET seen_at = seen_at - :s WHERE process = :p",
        soci::use(seconds), soci::use(process);
  }
  int rowsOf(const std::string& table) {
    soci::session sql(database_->pool());
    int count = 0;
    sql << "SELECT COUNT(*) FROM " + table, soci::into(count);
    return count;
  }

  std::unique_ptr<RunningServices> services_;
  std::unique_ptr<Database> database_;
};

TEST_P(LiveRoomsTable, TakesOnlyReportsTaggedByTheClustersKeyAndEachOnce) {
  ReportingProcess rooms(services_->port(), services_->tickets());
  const RoomsReport first = rooms.next({room("Open")});
  rooms.post(first, services_->tickets());
  EXPECT_EQ(find("Open"), room("Open"));

  // A report tagged by another key, however well formed, changes nothing.
  RoomsReport forged = rooms.next({room("Forged", "mallory")});
  EXPECT_THROW(rooms.post(forged, TicketKey::random()), std::runtime_error);
  EXPECT_FALSE(find("Forged"));
  // Nor does one seen on the way and sent again, nor one from far in the past.
  EXPECT_THROW(rooms.post(first, services_->tickets()), std::runtime_error);
  RoomsReport stale = rooms.next({});
  stale.sent -= 10 * 60 * 1000;
  EXPECT_THROW(rooms.post(stale, services_->tickets()), std::runtime_error);
  EXPECT_EQ(find("Open"), room("Open"));
  // A tagged text that is no report is refused as well.
  const std::string junk = R"({"process": "rooms-1", "sent": "soon"})";
  EXPECT_THROW(postReportsTo(fmt::format("http://127.0.0.1:{}", services_->port()))(
                   junk, services_->tickets().tagReport(junk)),
               std::runtime_error);

  // Each report of a process replaces what its last one said.
  rooms.report({room("Second")});
  EXPECT_FALSE(find("Open"));
  EXPECT_TRUE(find("Second"));
}

TEST_P(LiveRoomsTable, ForgetsTheRoomsOfAProcessThatFallsSilentAndAClosedRoomIsNotFound) {
  ReportingProcess first(services_->port(), services_->tickets(), "rooms-1");
  ReportingProcess second(services_->port(), services_->tickets(), "rooms-2");
  LiveRoom closed = room("Closed");
  closed.open = false;
  first.report({room("Here"), closed});
  second.report({room("There")});
  EXPECT_TRUE(find("Here"));
  EXPECT_FALSE(find("Closed"));

  age("rooms-1", LiveRooms::kSilenceLimit + 1);
  EXPECT_FALSE(find("Here")) << "a silent process's rooms are gone at once";
  EXPECT_TRUE(find("There"));
  // The next report of any process clears them away; the silent one may come back.
  second.report({room("There")});
  EXPECT_EQ(rowsOf("live_rooms"), 1);
  EXPECT_EQ(rowsOf("rooms_processes"), 1);
  first.report({room("Here")});
  EXPECT_TRUE(find("Here"));
}

ON_EACH_DATABASE(LiveRoomsTable);

}  // namespace
}  // namespace skyrend
