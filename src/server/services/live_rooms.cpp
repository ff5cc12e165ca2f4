/*
 * Takes the rooms processes' signed reports into the database and looks up open rooms there. A
 * posted report passes through `handle` to `accept`, which checks the tag, the format and the time
 * before it opens a transaction. In that transaction the report's rooms replace the process's
 * earlier ones, and `sweep` clears what has gone stale. `find` reads the same two tables,
 * `live_rooms` and `rooms_processes`, on the caller's session and applies the silence limit
 * itself, since sweeping happens only when a report arrives.
 */
#include "server/services/live_rooms.h"

#include <soci/soci.h>

#include "server/services/refusal.h"

namespace skyrend {
namespace {

constexpr std::string_view kScheme = "Report ";
constexpr char kPlayerSeparator = '\n';

Refusal notAuthentic() {
  return Refusal(401, 2018, "ReportNotAuthentic", "The report is not the cluster's own.");
}

// Packs the names into one text column, with a separator between them. `splitPlayers` gets the
// same list back as long as no name is empty or holds a line break.
std::string joinPlayers(const std::vector<std::string>& players) {
  std::string joined;
  for (const std::string& player : players) {
    if (!joined.empty()) joined += kPlayerSeparator;
    joined += player;
  }
  return joined;
}

// Undoes `joinPlayers`: "ann\nbob" gives "ann" and "bob", and an empty string gives no players
// rather than one empty name.
std::vector<std::string> splitPlayers(const std::string& joined) {
  std::vector<std::string> players;
  for (std::size_t start = 0; start < joined.size();) {
    // For the last name `find` returns npos, which `min` turns into the end of the string; `start`
    // then passes the end and the loop stops.
    const std::size_t end = std::min(joined.find(kPlayerSeparator, start), joined.size());
    players.push_back(joined.substr(start, end - start));
    start = end + 1;
  }
  return players;
}

/// Forgets the rooms processes that fell silent, with their rooms, and the directory entries and
/// invitations of rooms that no longer are.
void sweep(soci::session& sql, std::int64_t now) {
  // With a limit of 10 and `now` at 100, a process last seen at 89 goes and one seen at 90 stays,
  // the same boundary that `find` uses.
  const std::int64_t since = now - LiveRooms::kSilenceLimit;
  // The rooms go first, because this subquery needs the process rows that the next statement
  // deletes.
  sql << "DELETE FROM live_rooms WHERE process IN (SELECT process FROM rooms_processes WHERE "
         "seen_at < :t)",
      soci::use(since);
  sql << "DELETE FROM rooms_processes WHERE seen_at < :t", soci::use(since);
  // Runs after the stale rooms are deleted, so that their entries go in the same pass. A table
  // name cannot be a bound parameter, hence the concatenation; both names are constants here.
  for (const char* table : {"game_events", "unit_game_invitations"}) {
    sql << std::string("DELETE FROM ") + table +
               " WHERE NOT EXISTS (SELECT 1 FROM live_rooms r WHERE r.region = " + table +
               ".region AND r.name = " + table + ".room_id)";
  }
}

}  // namespace

ServerReply LiveRooms::handle(const ServerRequest& request) {
  if (request.method != "POST") throw Refusal(405, 1000, "InvalidParams", "Reports are posted.");
  if (!request.authorization.starts_with(kScheme)) throw notAuthentic();
  accept(request.body, request.authorization.substr(kScheme.size()));
  return {200, "text/plain; charset=utf-8", "OK"};
}

void LiveRooms::accept(const std::string& text, const std::string& tag) {
  // The tag covers the raw text, so it is checked before anything in that text is decoded.
  if (!context_.tickets.reportIsTagged(text, tag)) throw notAuthentic();
  const std::optional<RoomsReport> report = RoomsReport::decode(text);
  if (!report) throw invalidParams("The report is malformed.");
  const std::int64_t now = unixNow();
  // `sent` is in milliseconds and `now` in seconds. With `now` at 1000, a report sent at 1060999
  // divides down to 1060 and passes, while 1061000 is refused.
  if (report->sent / 1000 < now - kClockSlack || report->sent / 1000 > now + kClockSlack) {
    throw Refusal(409, 2019, "ReportOutOfTime", "The report's time is far from the services'.");
  }
  soci::session sql(context_.database.pool());
  WriteTransaction transaction = context_.database.writing(sql);
  // A report no later than the last one of its process is a replay or overtaken: refused, so that
  // nobody who saw one on the way brings back the rooms that it listed.
  soci::statement later =
      (sql.prepare << "UPDATE rooms_processes SET sent = :s, seen_at = :n WHERE process = :p AND "
                      "sent < :l",
       soci::use(report->sent), soci::use(now), soci::use(report->process),
       soci::use(report->sent));
  later.execute(true);
  // No row changed means either that the process is new or that its stored `sent` is equal or
  // later. The count tells the two apart: only a new process gets a row.
  if (later.get_affected_rows() == 0) {
    int known = 0;
    sql << "SELECT COUNT(*) FROM rooms_processes WHERE process = :p", soci::use(report->process),
        soci::into(known);
    if (known > 0) throw Refusal(409, 2019, "ReportOutOfTime", "A later report came first.");
    sql << "INSERT INTO rooms_processes (process, sent, seen_at) VALUES (:p, :s, :n)",
        soci::use(report->process), soci::use(report->sent), soci::use(now);
  }
  // Deleting and refilling inside the transaction also removes the rooms that the process no
  // longer lists.
  sql << "DELETE FROM live_rooms WHERE process = :p", soci::use(report->process);
  for (const LiveRoom& room : report->rooms) {
    const std::string players = joinPlayers(room.players);
    const long long count = static_cast<long long>(room.players.size());
    const long long maximum = room.maxPlayers;
    const long long allies = room.allies;
    const long long axis = room.axis;
    const int open = room.open;
    const int visible = room.visible;
    const int passcode = room.passcode;
    // A room listed twice in one report keeps its first entry. The values are bound by reference,
    // so the locals above must live until the statement has run.
    sql << "INSERT INTO live_rooms (process, region, name, game_version, master, players, "
           "player_count, max_players, allies, axis, open, visible, passcode) VALUES (:p, :r, "
           ":n, :v, :m, :l, :c, :x, :a, :b, :o, :s, :k) ON CONFLICT (process, region, name) DO "
           "NOTHING",
        soci::use(report->process), soci::use(room.region), soci::use(room.name),
        soci::use(room.gameVersion), soci::use(room.master), soci::use(players), soci::use(count),
        soci::use(maximum), soci::use(allies), soci::use(axis), soci::use(open), soci::use(visible),
        soci::use(passcode);
  }
  // The reporting process was just marked as seen at `now`, so this cannot remove it, and its new
  // rooms are already there for the directory check.
  sweep(sql, now);
  transaction.commit();
}

// When two processes list the same room, the one heard from last wins. Rooms that are not open are
// passed over, as if absent.
std::optional<LiveRoom> LiveRooms::find(soci::session& sql, const std::string& region,
                                        const std::string& name, std::int64_t now) {
  const std::int64_t since = now - kSilenceLimit;
  soci::rowset<soci::row> rows =
      (sql.prepare << "SELECT r.game_version, r.master, r.players, r.max_players, r.allies, "
                      "r.axis, r.visible, r.passcode FROM live_rooms r JOIN rooms_processes p ON "
                      "p.process = r.process WHERE r.region = :r AND r.name = :n AND r.open = 1 "
                      "AND p.seen_at >= :t ORDER BY p.seen_at DESC LIMIT 1",
       soci::use(region), soci::use(name), soci::use(since));
  // The query yields at most one row, so the body returns on its first pass; without a row the
  // loop is skipped and the result is empty.
  for (const soci::row& row : rows) {
    return LiveRoom{.region = region,
                    .gameVersion = row.get<std::string>(0),
                    .name = name,
                    .master = row.get<std::string>(1),
                    .players = splitPlayers(row.get<std::string>(2)),
                    .maxPlayers = static_cast<int>(wholeNumber(row, 3)),
                    .allies = static_cast<int>(wholeNumber(row, 4)),
                    .axis = static_cast<int>(wholeNumber(row, 5)),
                    .open = true,
                    .visible = wholeNumber(row, 6) != 0,
                    .passcode = wholeNumber(row, 7) != 0};
  }
  return std::nullopt;
}

}  // namespace skyrend
