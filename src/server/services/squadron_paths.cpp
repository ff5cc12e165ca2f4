/*
 * Answers the game's GET paths for squadron records, squadron mail, room invitations and the
 * directory of public rooms. `SquadronPaths::handle` looks the path up, finds the signed-in player
 * and passes a Visit to one handler, which replies in plain text or throws a Refusal. Handlers
 * that change a record check the caller's role, ownership or place in the room against the
 * database, not against what the call claims. Replies are flat records, parted by ';' and '~' for
 * squadrons and by '|' and '+' for rooms, so those characters are refused in the fields when they
 * are stored. Invitations and events are listed only while `live_rooms` shows their room as open.
 */
#include "server/services/squadron_paths.h"

#include <soci/soci.h>

#include <algorithm>
#include <map>
#include <set>

#include "server/services/form_fields.h"
#include "server/services/live_rooms.h"
#include "server/services/mail_outbox.h"
#include "server/services/refusal.h"
#include "server/services/sessions.h"
#include "server/services/squadrons.h"
#include "server/services/text_rules.h"
#include "server/tickets/ticket.h"

namespace skyrend {
namespace {

// Counted in bytes, as `std::string::size` does, so a letter that UTF-8 writes in two bytes counts
// twice.
constexpr std::size_t kLongestField = 256;
constexpr std::size_t kLongestText = 2000;  ///< a description or a notice
constexpr std::size_t kLongestMailBody = 8000;
// The most records one page gives, whatever limit the caller asks for.
constexpr int kLongestPage = 100;

// What one call works with. It refers to objects that live in `SquadronPaths::handle`, so it must
// not be kept after the handler returns. `playerId` is never empty inside a handler, because
// `handle` refuses the call first.
struct Visit {
  ServiceContext& context;
  const FormFields& fields;
  soci::session& sql;
  std::string playerId;

  /// A field that travels inside the records of "~" and ";": refused when it holds either, or a
  /// control character other than a line break where `lines` allows one.
  std::string recordText(const std::string& key, bool lines = false,
                         std::size_t longest = kLongestField) const {
    std::string value = fields.text(key);
    const bool clean = std::none_of(value.begin(), value.end(), [&](char c) {
      // Where char is signed, a byte of a UTF-8 letter such as 0xC3 would be negative and pass for
      // a control character below 0x20; the cast prevents that.
      const auto code = static_cast<unsigned char>(c);
      // Line breaks are decided before the control-character test, which would refuse them too, as
      // both lie below 0x20.
      if (c == '\n' || c == '\r') return !lines;
      return c == ';' || c == '~' || code < 0x20 || code == 0x7f;
    });
    if (!clean) throw invalidParams("The field " + key + " holds ';', '~' or a control character.");
    if (value.size() > longest) throw invalidParams("The field " + key + " is too long.");
    return value;
  }
  /// A field of the directory's records, which "|" and "+" separate.
  std::string entryText(const std::string& key) const {
    std::string value = fields.text(key);
    // Line breaks are refused here without exception. '~' is let through, because room names use
    // it between their own parts.
    const bool clean = std::none_of(value.begin(), value.end(), [](char c) {
      return c == '|' || c == '+' || static_cast<unsigned char>(c) < 0x20;
    });
    if (!clean || value.size() > kLongestField) {
      throw invalidParams("The field " + key + " is malformed.");
    }
    return value;
  }
  // The handler keeps the returned transaction while it writes and calls `commit()` itself;
  // nothing here commits for it.
  WriteTransaction writing() const { return context.database.writing(sql); }
};

ServerReply text(std::string body) { return {200, "text/plain; charset=utf-8", std::move(body)}; }

Refusal notPermitted() {
  return Refusal(403, 2007, "NotPermittedByRole",
                 "Your role in this squadron does not allow this.");
}

// Returns the role that matched, so that a caller who allows several can still treat them
// differently, as `unitUpdate` does.
std::string requiredRole(Visit& visit, const std::string& unitId,
                         std::initializer_list<std::string_view> allowed) {
  const std::string role = Squadrons::roleIn(visit.sql, unitId, visit.playerId);
  for (std::string_view each : allowed) {
    if (role == each) return role;
  }
  throw notPermitted();
}

/// A page of "id;name;count;max~" records.
std::string unitPage(Visit& visit, const std::string& where, const std::string& pattern) {
  // A negative offset becomes 0. A limit of 500 becomes 100, and one of -5 becomes 0, which gives
  // an empty page.
  const int offset = std::max(0, visit.fields.integer("offset"));
  const int limit = std::clamp(visit.fields.integer("limit"), 0, kLongestPage);
  // The limit and offset can be joined into the statement because they are numbers already brought
  // into range. `where` must be fixed text from the code; what the caller typed goes in through
  // `pattern`. Name and id break ties in score, so that rows keep their order from one page to the
  // next.
  const std::string sql =
      "SELECT u.id, u.name, u.member_max, (SELECT COUNT(*) FROM squadron_members m WHERE "
      "m.squadron_id = u.id) FROM unit_records u " +
      where + " ORDER BY u.total_score DESC, u.name, u.id LIMIT " + std::to_string(limit) +
      " OFFSET " + std::to_string(offset);
  std::string page;
  // The count is column 3 and the maximum column 2, so they are read in reverse:
  // "id7;Falcons;12;50~" is 12 members of at most 50.
  const auto add = [&page](const soci::row& row) {
    page += row.get<std::string>(0) + ';' + row.get<std::string>(1) + ';' +
            std::to_string(wholeNumber(row, 3)) + ';' + std::to_string(wholeNumber(row, 2)) + '~';
  };
  // An empty pattern means that `where` has no placeholder, so nothing may be bound. A search
  // never comes this way, since its pattern holds at least "%%".
  if (pattern.empty()) {
    soci::rowset<soci::row> rows = visit.sql.prepare << sql;
    for (const soci::row& row : rows) add(row);
  } else {
    soci::rowset<soci::row> rows = (visit.sql.prepare << sql, soci::use(pattern));
    for (const soci::row& row : rows) add(row);
  }
  return page;
}

ServerReply unitList(Visit& visit) { return text(unitPage(visit, "", "")); }

ServerReply unitFind(Visit& visit) {
  std::string pattern = "%";
  for (char c : visit.fields.text("name")) {
    // '%' and '_' are wildcards in LIKE, so a typed one is escaped to stand for itself, and so is
    // the escape character. The name "a_b%" becomes "%a\_b\%%", and an empty name becomes "%%",
    // which finds every squadron.
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    // Lowered to match the LOWER(u.name) that it is compared with.
    pattern += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  pattern += '%';
  return text(unitPage(visit, "WHERE LOWER(u.name) LIKE :n ESCAPE '\\'", pattern));
}

// `unitFields` fills these by position, so a change of their order here needs the same change
// there.
struct UnitFields {
  std::string tag, name, motto, description, notice, email, weblink;
};

/// A record's tag is its group's name, which no other squadron holds: a record cannot borrow
/// another squadron's tag.
void checkTag(Visit& visit, const std::string& id, const std::string& tag) {
  std::string groupName;
  visit.sql << "SELECT name FROM squadrons WHERE id = :i", soci::use(id), soci::into(groupName);
  // A squadron that has no group row is refused in the same way as a wrong tag.
  if (!visit.sql.got_data() || groupName != tag) {
    throw invalidParams("The tag is not the squadron's own.");
  }
}

// Reads and checks the whole record before anything is written. Only the description and the
// notice may hold line breaks and run to 2000 bytes.
UnitFields unitFields(const Visit& visit) {
  return {visit.recordText("tag"),
          visit.recordText("name"),
          visit.recordText("motto"),
          visit.recordText("desc", true, kLongestText),
          visit.recordText("notice", true, kLongestText),
          visit.recordText("email"),
          visit.recordText("weblink")};
}

ServerReply unitCreate(Visit& visit) {
  const std::string id = visit.fields.required("id");
  // The group must exist before its record: the role is looked up there, so a player with no
  // Commander's role in it is refused.
  requiredRole(visit, id, {SquadronRoles::kCommander});
  const UnitFields unit = unitFields(visit);
  checkTag(visit, id, unit.tag);
  const std::int64_t now = unixNow();
  const long long maximum = Squadrons::kMemberMaximum;
  WriteTransaction transaction = visit.writing();
  // Counted in the transaction that inserts, so that a second creation gets a conflict the game
  // can read and not a database error.
  int known = 0;
  visit.sql << "SELECT COUNT(*) FROM unit_records WHERE id = :i", soci::use(id), soci::into(known);
  if (known > 0) throw Refusal(409, 1006, "Conflict", "The squadron has its record already.");
  // A new record starts with no score, notice or web link. A notice or link sent with the call is
  // checked above but not stored.
  visit.sql << "INSERT INTO unit_records (id, tag, name, motto, description, notice, total_score, "
               "email, member_max, weblink, created_at) VALUES (:i, :t, :n, :m, :d, '', 0, :e, "
               ":x, '', :c)",
      soci::use(id), soci::use(unit.tag), soci::use(unit.name), soci::use(unit.motto),
      soci::use(unit.description), soci::use(unit.email), soci::use(maximum), soci::use(now);
  transaction.commit();
  return text("OK");
}

/// The Commander dissolves the squadron; its group's deletion may reach the server first, and
/// leaves a record that nobody holds, which anyone may then clear.
ServerReply unitDelete(Visit& visit) {
  const std::string id = visit.fields.required("id");
  if (Squadrons::exists(visit.sql, id)) requiredRole(visit, id, {SquadronRoles::kCommander});
  // Deleting a record that is already gone changes no row and still answers OK.
  visit.sql << "DELETE FROM unit_records WHERE id = :i", soci::use(id);
  return text("OK");
}

/// The Commander edits the whole record; an Officer only its notice.
ServerReply unitUpdate(Visit& visit) {
  const std::string id = visit.fields.required("id");
  const std::string role =
      requiredRole(visit, id, {SquadronRoles::kCommander, SquadronRoles::kOfficer});
  const UnitFields unit = unitFields(visit);
  checkTag(visit, id, unit.tag);
  WriteTransaction transaction = visit.writing();
  // The call carries the whole record whoever sends it, so an Officer's other fields must equal
  // the stored ones: a motto that differs in one letter refuses the update. The notice is left out
  // of the comparison. The read is in the same transaction as the update, so the values compared
  // are those about to be overwritten.
  if (role == SquadronRoles::kOfficer) {
    UnitFields stored;
    visit.sql << "SELECT tag, name, motto, description, email, weblink FROM unit_records "
                 "WHERE id = :i",
        soci::use(id), soci::into(stored.tag), soci::into(stored.name), soci::into(stored.motto),
        soci::into(stored.description), soci::into(stored.email), soci::into(stored.weblink);
    if (stored.tag != unit.tag || stored.name != unit.name || stored.motto != unit.motto ||
        stored.description != unit.description || stored.email != unit.email ||
        stored.weblink != unit.weblink) {
      throw notPermitted();
    }
  }
  // Prepared as a statement of its own so that the number of rows it touched can be asked for;
  // none means that there is no record with that id.
  soci::statement update =
      (visit.sql.prepare << "UPDATE unit_records SET tag = :t, name = :n, motto = :m, "
                            "description = :d, notice = :o, email = :e, weblink = :w WHERE id = :i",
       soci::use(unit.tag), soci::use(unit.name), soci::use(unit.motto),
       soci::use(unit.description), soci::use(unit.notice), soci::use(unit.email),
       soci::use(unit.weblink), soci::use(id));
  update.execute(true);
  if (update.get_affected_rows() == 0) throw Refusal(404, 2008, "GroupNotFound", "No such record.");
  transaction.commit();
  return text("OK");
}

// Open to any signed-in player, with no role needed. An id without a record gives an empty text,
// not a refusal.
ServerReply unitGet(Visit& visit) {
  const std::string id = visit.fields.required("id");
  soci::rowset<soci::row> rows =
      (visit.sql.prepare << "SELECT tag, name, motto, description, notice, total_score, email, "
                            "member_max, created_at, weblink FROM unit_records WHERE id = :i",
       soci::use(id));
  // Returns from within the loop at the first row, so the line after it is reached only when there
  // is none.
  for (const soci::row& row : rows) {
    const int members = Squadrons::memberCount(visit.sql, id);
    // The reader tells the twelve fields apart by position alone, so their order is fixed: id,
    // tag, name, motto, description, notice, score, email, members, maximum, creation time, web
    // link. The member count is taken now and is not part of the record.
    return text(id + ';' + row.get<std::string>(0) + ';' + row.get<std::string>(1) + ';' +
                row.get<std::string>(2) + ';' + row.get<std::string>(3) + ';' +
                row.get<std::string>(4) + ';' + std::to_string(wholeNumber(row, 5)) + ';' +
                row.get<std::string>(6) + ';' + std::to_string(members) + ';' +
                std::to_string(wholeNumber(row, 7)) + ';' + std::to_string(wholeNumber(row, 8)) +
                ';' + row.get<std::string>(9));
  }
  return text({});
}

/// The server counts the members itself: the count that a viewer sends changes nothing.
ServerReply unitMemberCount(Visit& visit) {
  // Called only for the checks they make on the fields; the values are dropped.
  visit.fields.required("id");
  visit.fields.integer("count");
  return text("OK");
}

/// Adds to the caller's own squadron at most what the caller's reported battles scored and were
/// not yet added.
ServerReply unitScoreAdd(Visit& visit) {
  const std::string id = visit.fields.required("id");
  const long long asked = visit.fields.integer("score");
  // An empty role means that the caller is not a member. Any other role may add score.
  if (Squadrons::roleIn(visit.sql, id, visit.playerId).empty()) throw notPermitted();
  WriteTransaction transaction = visit.writing();
  // Stays 0 when the player has no row, and then nothing is credited. It is read in the
  // transaction that subtracts from it: read earlier, two calls at once could both credit the same
  // points.
  long long pending = 0;
  visit.sql << "SELECT points FROM unit_score_pending WHERE player_id = :p",
      soci::use(visit.playerId), soci::into(pending);
  // With 320 pending, asking for 500 credits 320, asking for 100 leaves 220 for later, and a
  // negative request credits 0. The clamp needs `pending` to be at least 0.
  const long long credited = std::clamp(asked, 0LL, pending);
  if (credited > 0) {
    // The points leave the player's pending sum and reach the squadron's total in one transaction,
    // so that neither change stands without the other.
    visit.sql << "UPDATE unit_score_pending SET points = points - :s WHERE player_id = :p",
        soci::use(credited), soci::use(visit.playerId);
    visit.sql << "UPDATE unit_records SET total_score = total_score + :s WHERE id = :i",
        soci::use(credited), soci::use(id);
  }
  transaction.commit();
  return text("OK");
}

// A line break inside a header would end it and begin another, so values meant for headers must
// pass this.
bool oneLine(const std::string& value) {
  return value.find_first_of("\r\n") == std::string::npos && value.size() <= kLongestField;
}

std::string lowerCase(std::string value) {
  for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return value;
}

/// Members mail the developer's support or their own squadron's address, one mail a minute to
/// each, with every header on one line.
ServerReply mailSend(Visit& visit) {
  const std::string fromName = visit.fields.text("fromName");
  const std::string from = visit.fields.text("from");
  // Lowered once for both uses: the comparison with the allowed addresses, and the key in
  // `mail_sent`, where spellings that differ only in case then share one waiting time.
  const std::string address = lowerCase(visit.fields.text("address"));
  const std::string subject = visit.fields.text("subject");
  const std::string body = visit.fields.text("body");
  if (!oneLine(fromName) || !oneLine(from) || !oneLine(address) || !oneLine(subject) ||
      body.size() > kLongestMailBody) {
    throw invalidParams("A mail header holds a line break or a field is too long.");
  }
  // A player without a squadron cannot send mail at all, not even to support.
  const std::optional<Membership> squadron = Squadrons::firstOf(visit.sql, visit.playerId);
  if (!squadron) throw notPermitted();
  std::string unitEmail;
  visit.sql << "SELECT email FROM unit_records WHERE id = :i", soci::use(squadron->squadronId),
      soci::into(unitEmail);
  const bool toSupport = address == lowerCase(visit.context.settings.supportEmail);
  // A squadron that has no address must be left out, or an empty recipient would match it.
  const bool toSquadron = !unitEmail.empty() && address == lowerCase(unitEmail);
  if (!toSupport && !toSquadron) {
    throw Refusal(403, 2002, "NotYourOwn", "Mail goes to support or to your own squadron.");
  }
  const std::int64_t now = unixNow();
  WriteTransaction transaction = visit.writing();
  // Compared only when a row was found, so a first mail to a recipient is never held back by the
  // initial 0.
  std::int64_t last = 0;
  visit.sql << "SELECT sent_at FROM mail_sent WHERE player_id = :p AND recipient = :r",
      soci::use(visit.playerId), soci::use(address), soci::into(last);
  if (visit.sql.got_data() && now - last < SquadronPaths::kMailInterval) {
    throw Refusal(429, 2015, "TooManyMails", "A report may be sent once a minute.");
  }
  // One row for each player and recipient, overwritten by each mail. A mail to support therefore
  // does not delay one to the squadron.
  visit.sql << "INSERT INTO mail_sent (player_id, recipient, sent_at) VALUES (:p, :r, :t) "
               "ON CONFLICT (player_id, recipient) DO UPDATE SET sent_at = excluded.sent_at",
      soci::use(visit.playerId), soci::use(address), soci::use(now);
  // The name and address that the player gives as sender become the first line of the text, above
  // a blank line and the body.
  visit.context.mail.queue(visit.sql, address, subject,
                           "From: " + fromName + " <" + from + ">\n\n" + body);
  transaction.commit();
  // Called after the commit, because the queued mail is not visible outside this transaction
  // before it.
  visit.context.mail.deliver();
  return text("OK");
}

/// The squadron named inside an invitation version: short version "_" squadron id "_" region.
std::string versionSquadron(const std::string& version) {
  // Takes what lies between the first and the last '_': "1.2_abc_eu" gives "abc", and an id with
  // its own '_' survives, as "1.2_a_b_eu" gives "a_b". With a single '_' both searches find the
  // same place, and the version is refused.
  const std::size_t first = version.find('_');
  const std::size_t last = version.rfind('_');
  if (first == std::string::npos || last == first) {
    throw invalidParams("An invitation version names no squadron.");
  }
  return version.substr(first + 1, last - first - 1);
}

/// The region that closes a directory or an invitation version.
std::string versionRegion(const std::string& version) {
  const std::size_t last = version.rfind('_');
  // "1.2_eu" gives "eu", while "1.2_" is refused because nothing follows its last '_'.
  if (last == std::string::npos || last + 1 == version.size()) {
    throw invalidParams("The version names no region.");
  }
  return version.substr(last + 1);
}

/// The open room that an entry names, as its rooms process last reported it.
LiveRoom liveRoom(Visit& visit, const std::string& region, const std::string& roomId) {
  std::optional<LiveRoom> live = LiveRooms::find(visit.sql, region, roomId, unixNow());
  if (!live) throw Refusal(404, 2016, "RoomNotLive", "That room is not open on any rooms server.");
  return std::move(*live);
}

/// A creator text "name (3 Allies vs 2 Axis)" with the counts of the room as it is; any other
/// text as it stands.
std::string withLiveCounts(const std::string& creator, long long allies, long long axis) {
  static constexpr std::string_view kVersus = " Allies vs ";
  static constexpr std::string_view kEnd = " Axis)";
  // Searched from the end, so that a name with brackets of its own, such as "Bob (RAF) (3 Allies
  // vs 2 Axis)", keeps them.
  const std::size_t open = creator.rfind(" (");
  if (open == std::string::npos || !creator.ends_with(kEnd)) return creator;
  const std::string_view whole = creator;
  // In "Bob (3 Allies vs 2 Axis)" `open` is 3 and the size 24, so this takes 13 characters from
  // place 5: "3 Allies vs 2". The length cannot fall below zero, since " (" and " Axis)" cannot
  // overlap.
  const std::string_view counts = whole.substr(open + 2, whole.size() - open - 2 - kEnd.size());
  const std::size_t versus = counts.find(kVersus);
  // An empty piece is no number. The cast is needed because `isdigit` is undefined for negative
  // values.
  const auto digits = [](std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
      return std::isdigit(static_cast<unsigned char>(c));
    });
  };
  if (versus == std::string_view::npos || !digits(counts.substr(0, versus)) ||
      !digits(counts.substr(versus + kVersus.size()))) {
    return creator;
  }
  // With 4 Allies and 1 Axis in the room, "Bob (3 Allies vs 2 Axis)" becomes "Bob (4 Allies vs 1
  // Axis)".
  return fmt::format("{} ({}{}{}{}", creator.substr(0, open), allies, kVersus, axis, kEnd);
}

/// Whether the invited side of a room holds half its places or more, as the inviting game
/// itself counts a side full; an invitation to no side in particular never is.
bool sideIsFull(long long side, long long allies, long long axis, long long maximum) {
  // Side 1 is Allies and 2 is Axis; any other value gives -1, which is never full.
  const long long onSide = side == 1 ? allies : side == 2 ? axis : -1;
  // Halved as a fraction, not as a whole number: of 16 places a side is full at 8, and of 15 (7.5
  // each) also at 8, where whole division would say 7.
  return onSide >= 0 && static_cast<double>(maximum) * 0.5 <= static_cast<double>(onSide);
}

ServerReply invitationCreate(Visit& visit) {
  const std::string roomId = visit.entryText("roomid");
  const std::string version = visit.entryText("version");
  // The squadron is read from the version, so the membership check below and the stored row use
  // the same one that `invitationList` reads from it.
  const std::string squadronId = versionSquadron(version);
  if (roomId.empty()) throw invalidParams("The room has no name.");
  if (Squadrons::roleIn(visit.sql, squadronId, visit.playerId).empty()) throw notPermitted();
  // Only a player in the room invites to it, and only while the inviting side has places left.
  const std::string region = versionRegion(version);
  const LiveRoom live = liveRoom(visit, region, roomId);
  if (std::ranges::find(live.players, visit.playerId) == live.players.end()) {
    throw Refusal(403, 2002, "NotYourOwn", "You are not in that room.");
  }
  const std::string terrain = visit.entryText("terrain");
  const std::string creator = visit.entryText("creator");
  const std::string connection = visit.entryText("connection");
  // Stored sealed with the ticket key; `invitationList` unseals it for the squadron's members.
  const std::string passcode = visit.context.tickets.seal(visit.entryText("passcode"));
  const long long mode = visit.fields.integer("mode");
  // Stored as sent, but the list shows the count that the rooms process reported.
  const long long players = visit.fields.integer("playercount");
  const long long side = visit.fields.integer("inviteSide");
  // Judged by the room's reported counts, not by the player count in the call.
  if (sideIsFull(side, live.allies, live.axis, live.maxPlayers)) {
    throw Refusal(409, 2017, "SideFull", "The inviting side of that room is full.");
  }
  const std::int64_t now = unixNow();
  WriteTransaction transaction = visit.writing();
  // The squadron's invitation to the room is its inviter's while they stay in the room and keep
  // announcing it; once they have left or stopped, another member in it takes the invitation
  // over. Other squadrons have their own.
  std::string owner;
  long long announced = 0;
  visit.sql << "SELECT owner_id, updated_at FROM unit_game_invitations WHERE room_id = :r AND "
               "squadron_id = :s",
      soci::use(roomId), soci::use(squadronId), soci::into(owner), soci::into(announced);
  // Refuses only when all of it holds: another owner, a recent announcement, and that owner still
  // in the room. The owner's own repeat passes, and so renews `updated_at`, by which
  // `invitationList` keeps the entry.
  if (visit.sql.got_data() && owner != visit.playerId &&
      announced >= now - SquadronPaths::kInvitationLifetime &&
      std::ranges::find(live.players, owner) != live.players.end()) {
    throw Refusal(403, 2002, "NotYourOwn", "Another member invites to this room.");
  }
  // Keyed by room and squadron: a repeat or a takeover replaces every other column of the row and
  // never adds a second one.
  visit.sql << "INSERT INTO unit_game_invitations (room_id, squadron_id, owner_id, version, "
               "terrain, creator, mode, connection, player_count, invite_side, passcode, "
               "updated_at, region) VALUES (:r, :s, :o, :v, :t, :c, :m, :n, :p, :i, :k, :u, :g) "
               "ON CONFLICT (room_id, squadron_id) DO UPDATE SET owner_id = excluded.owner_id, "
               "version = excluded.version, "
               "terrain = excluded.terrain, creator = excluded.creator, mode = excluded.mode, "
               "connection = excluded.connection, player_count = excluded.player_count, "
               "invite_side = excluded.invite_side, passcode = excluded.passcode, "
               "updated_at = excluded.updated_at, region = excluded.region",
      soci::use(roomId), soci::use(squadronId), soci::use(visit.playerId), soci::use(version),
      soci::use(terrain), soci::use(creator), soci::use(mode), soci::use(connection),
      soci::use(players), soci::use(side), soci::use(passcode), soci::use(now), soci::use(region);
  transaction.commit();
  return text("OK");
}

ServerReply invitationRemove(Visit& visit) {
  const std::string roomId = visit.fields.required("roomid");
  // Removes what the caller owns for that room, under whichever squadron, and leaves other
  // members' rows alone. Finding none still answers OK.
  visit.sql << "DELETE FROM unit_game_invitations WHERE room_id = :r AND owner_id = :o",
      soci::use(roomId), soci::use(visit.playerId);
  return text("OK");
}

/// The rows of a table of entries whose rooms are open on a rooms process that still reports,
/// each with the room's player count, side counts and maximum after the table's own `columns`.
soci::rowset<soci::row> liveEntries(Visit& visit, const std::string& table,
                                    const std::string& columns, const std::string& version,
                                    std::int64_t since) {
  // A rooms process last seen before this moment counts as silent, and the entries of its rooms
  // are left out.
  const std::int64_t heard = unixNow() - LiveRooms::kSilenceLimit;
  // `table` and `columns` are joined into the statement, so they must be fixed text from the code.
  // The four live columns follow the caller's own: after seven columns the player count is at
  // index 7, after five at index 5. Changing a caller's column list shifts the indexes that it
  // reads.
  return (visit.sql.prepare << "SELECT " + columns +
                                   ", r.player_count, r.allies, r.axis, r.max_players FROM " +
                                   table +
                                   " e JOIN live_rooms r ON r.region = e.region AND r.name = "
                                   "e.room_id JOIN rooms_processes p ON p.process = r.process "
                                   "WHERE e.version = :v AND e.updated_at >= :t AND r.open = 1 "
                                   "AND p.seen_at >= :h ORDER BY e.updated_at DESC, e.room_id",
          soci::use(version), soci::use(since), soci::use(heard));
}

/// "room|terrain|creator|version|mode|players|connection|owner|side|passcode+" for each invitation
/// to an open room whose invited side has places left; only the squadron's members see the list,
/// and so the passcodes.
ServerReply invitationList(Visit& visit) {
  const std::string version = visit.fields.required("version");
  const std::string squadronId = versionSquadron(version);
  // Checked before the query, because the list gives out passcodes.
  if (Squadrons::roleIn(visit.sql, squadronId, visit.playerId).empty()) throw notPermitted();
  soci::rowset<soci::row> rows =
      liveEntries(visit, "unit_game_invitations",
                  "e.room_id, e.terrain, e.creator, e.mode, e.connection, e.invite_side, "
                  "e.passcode",
                  version, unixNow() - SquadronPaths::kInvitationLifetime);
  std::string list;
  std::set<std::string> listed;  // a room that two rooms processes report comes once
  for (const soci::row& row : rows) {
    // The name is noted before the side is tested, so when a room comes twice its first row alone
    // decides whether it is listed.
    if (!listed.insert(row.get<std::string>(0)).second) continue;
    // Columns 5, 8, 9 and 10 are the invited side, the Allies, the Axis and the room's maximum.
    if (sideIsFull(wholeNumber(row, 5), wholeNumber(row, 8), wholeNumber(row, 9),
                   wholeNumber(row, 10))) {
      continue;  // its inviter drops it at the next announcement
    }
    // The "||" leaves the owner's place empty but present, so that the side and the passcode keep
    // their positions. A passcode that cannot be unsealed is sent as empty text.
    list += row.get<std::string>(0) + '|' + row.get<std::string>(1) + '|' +
            withLiveCounts(row.get<std::string>(2), wholeNumber(row, 8), wholeNumber(row, 9)) +
            '|' + version + '|' + std::to_string(wholeNumber(row, 3)) + '|' +
            std::to_string(wholeNumber(row, 7)) + '|' + row.get<std::string>(4) + "||" +
            std::to_string(wholeNumber(row, 5)) + '|' +
            visit.context.tickets.unseal(row.get<std::string>(6)).value_or("") + '+';
  }
  return text(list);
}

/// Whether a room browser's name, "made~creator~privacy~mark", marks the room as behind a
/// passcode, which nobody in the directory could give.
bool asksPasscode(const std::string& roomId) {
  // "made~Bob~Public~*" is marked: its last part is "*" and it holds exactly three '~'. With one
  // '~' more or fewer, the name does not follow the pattern and counts as unmarked.
  const std::size_t mark = roomId.rfind('~');
  return mark != std::string::npos && roomId.substr(mark + 1) == "*" &&
         std::count(roomId.begin(), roomId.end(), '~') == 3;
}

ServerReply eventCreate(Visit& visit) {
  const std::string roomId = visit.entryText("roomid");
  const long long mode = visit.fields.integer("mode");
  // A private room is never announced, nor one behind a passcode, and the directory lists Hard
  // and Realistic rooms only.
  if (roomId.empty() || roomId.find("Private") != std::string::npos || asksPasscode(roomId) ||
      (mode != 1 && mode != 2)) {
    throw invalidParams("Only public Hard and Realistic rooms are announced.");
  }
  const std::string version = visit.entryText("version");
  const std::string region = versionRegion(version);
  // The room's master client announces it, and whoever is master now takes the entry over.
  const LiveRoom live = liveRoom(visit, region, roomId);
  // The name was tested above; this asks the room as reported, which may have a passcode that its
  // name does not show.
  if (live.passcode) throw invalidParams("Only public Hard and Realistic rooms are announced.");
  if (live.master != visit.playerId) {
    throw Refusal(403, 2002, "NotYourOwn", "Only the room's master client announces it.");
  }
  const std::string terrain = visit.entryText("terrain");
  const std::string creator = visit.entryText("creator");
  const std::string connection = visit.entryText("connection");
  const long long players = visit.fields.integer("playercount");
  const std::int64_t now = unixNow();
  WriteTransaction transaction = visit.writing();
  // Entries are keyed by room name alone, so one name may belong to rooms in two regions. If
  // another player holds "Sky1" in "eu", the master of "Sky1" in "us" is refused here, while the
  // present master of the one in "eu" goes on and takes the entry over.
  std::string heldIn;
  visit.sql << "SELECT region FROM game_events WHERE room_id = :r AND owner_id <> :o",
      soci::use(roomId), soci::use(visit.playerId), soci::into(heldIn);
  if (visit.sql.got_data() && heldIn != region) {
    throw Refusal(403, 2002, "NotYourOwn", "Another player published this room.");
  }
  // The announcer becomes the owner, and a repeat replaces the room's entry instead of adding one.
  visit.sql << "INSERT INTO game_events (room_id, owner_id, version, terrain, creator, mode, "
               "connection, player_count, updated_at, region) VALUES (:r, :o, :v, :t, :c, :m, "
               ":n, :p, :u, :g) ON CONFLICT (room_id) DO UPDATE SET owner_id = "
               "excluded.owner_id, version = excluded.version, terrain = excluded.terrain, "
               "creator = excluded.creator, mode = excluded.mode, connection = "
               "excluded.connection, player_count = excluded.player_count, updated_at = "
               "excluded.updated_at, region = excluded.region",
      soci::use(roomId), soci::use(visit.playerId), soci::use(version), soci::use(terrain),
      soci::use(creator), soci::use(mode), soci::use(connection), soci::use(players),
      soci::use(now), soci::use(region);
  transaction.commit();
  return text("OK");
}

// The master is looked up in the entry's own region, so the master of a room with the same name
// elsewhere does not qualify. When no row matches, the answer is still OK.
ServerReply eventRemove(Visit& visit) {
  const std::string roomId = visit.fields.required("roomid");
  // Its publisher removes it, or the room's master of now.
  visit.sql << "DELETE FROM game_events WHERE room_id = :r AND (owner_id = :o OR EXISTS (SELECT 1 "
               "FROM live_rooms l WHERE l.region = game_events.region AND l.name = "
               "game_events.room_id AND l.master = :m))",
      soci::use(roomId), soci::use(visit.playerId), soci::use(visit.playerId);
  return text("OK");
}

/// "room|terrain|creator|version|mode|players|connection+" for each entry of that version whose
/// room is open; an entry lasts as long as its room, refreshed or not.
ServerReply eventList(Visit& visit) {
  const std::string version = visit.fields.required("version");
  // A `since` of 0 lets entries of any age through, so only the state of the room and of its
  // process decides. Any signed-in player may read this list.
  soci::rowset<soci::row> rows = liveEntries(
      visit, "game_events", "e.room_id, e.terrain, e.creator, e.mode, e.connection", version, 0);
  std::string list;
  std::set<std::string> listed;
  for (const soci::row& row : rows) {
    // The join gives one row for each process that reports the room; the later ones are skipped.
    if (!listed.insert(row.get<std::string>(0)).second) continue;
    list += row.get<std::string>(0) + '|' + row.get<std::string>(1) + '|' +
            withLiveCounts(row.get<std::string>(2), wholeNumber(row, 6), wholeNumber(row, 7)) +
            '|' + version + '|' + std::to_string(wholeNumber(row, 3)) + '|' +
            std::to_string(wholeNumber(row, 5)) + '|' + row.get<std::string>(4) + '+';
  }
  return text(list);
}

using PathHandler = ServerReply (*)(Visit&);

// Built at the first call and only read afterwards, so the threads that serve requests can share
// it. Paths are matched whole and with their case. A new path needs only its handler and a line
// here.
const std::map<std::string, PathHandler, std::less<>>& paths() {
  static const std::map<std::string, PathHandler, std::less<>> all{
      {"Unit/Listn.php", unitList},
      {"Unit/Find.php", unitFind},
      {"Unit/Create.php", unitCreate},
      {"Unit/Delete.php", unitDelete},
      {"Unit/Update3.php", unitUpdate},
      {"Unit/Get.php", unitGet},
      {"Unit/MemberCountUpdate.php", unitMemberCount},
      {"Unit/TotalScoreAdd.php", unitScoreAdd},
      {"Mail/Send.php", mailSend},
      {"UnitGameInvitation/Create.php", invitationCreate},
      {"UnitGameInvitation/Remove.php", invitationRemove},
      {"UnitGameInvitation/List.php", invitationList},
      {"GameEvent/Create.php", eventCreate},
      {"GameEvent/Remove.php", eventRemove},
      {"GameEventDataGet1.php", eventList},
  };
  return all;
}

}  // namespace

std::optional<ServerReply> SquadronPaths::handle(const std::string& path,
                                                 const ServerRequest& request) {
  const auto found = paths().find(path);
  // An unknown path gives no reply instead of a refusal, so the caller may look elsewhere. It is
  // tested before the method, so that a POST to a path not listed here is not refused by this
  // class.
  if (found == paths().end()) return std::nullopt;
  if (request.method != "GET") {
    throw Refusal(405, 1000, "InvalidParams", "These paths take GET.");
  }
  const FormFields fields = FormFields::parse(request.query);
  // Takes a connection from the pool and gives it back when this call ends, by return or by
  // exception. Unknown paths and wrong methods have left by now and take none.
  soci::session sql(context_.database.pool());
  Visit visit{context_, fields, sql,
              Sessions::player(sql, request.authorization).value_or(std::string())};
  // A missing, unknown or expired token all arrive here as an empty id. Every path needs a
  // signed-in player, the lists included.
  if (visit.playerId.empty()) throw notAuthenticated();
  return found->second(visit);
}

}  // namespace skyrend
