/*
 * Answers the squadron calls of the group service: the call's name picks a handler from a table,
 * the handler checks the caller's rights and the request's fields, then reads or changes the
 * squadron tables and replies with JSON. GroupCalls::handle builds one GroupCall per request, and
 * the handler and the Squadrons queries share its database session. Rights come from the role id
 * in the caller's member row, read afresh for the request. Refusals are thrown from whatever depth
 * finds them, so a handler that opened a write transaction leaves without reaching its commit. A
 * player enters a squadron by founding it, or through an invitation or application that a second
 * call accepts.
 */
#include "server/services/squadrons.h"

#include <soci/soci.h>

#include <boost/json.hpp>
#include <map>

#include "server/services/refusal.h"
#include "server/services/secrets.h"
#include "server/services/sessions.h"
#include "server/services/text_rules.h"

namespace skyrend {
namespace {

namespace json = boost::json;

// Both limits are compared with std::string::size, so they count bytes: a letter that takes two
// bytes in UTF-8 uses up two of the 32.
constexpr std::size_t kLongestGroupName = 32;
constexpr std::size_t kLongestRoleName = 32;
// Written into the keys of replies and accepted back by GroupCall::entityId, so a client can
// return a key it was given unchanged.
constexpr const char* kPlayerType = "title_player_account";
constexpr const char* kMasterType = "master_player_account";
constexpr const char* kGroupType = "group";

Refusal notPermitted() {
  return Refusal(403, 2007, "NotPermittedByRole",
                 "Your role in this squadron does not allow this.");
}
Refusal groupNotFound() { return Refusal(404, 2008, "GroupNotFound", "No such squadron."); }
Refusal blocked() {
  return Refusal(403, 1357, "EntityBlockedByGroup", "This squadron has blocked the player.");
}
Refusal alreadyMember() {
  return Refusal(409, 1359, "EntityIsAlreadyMember", "The player is already in this squadron.");
}
Refusal nameTaken() {
  return Refusal(409, 1368, "GroupNameNotAvailable", "This squadron tag is already in use.");
}

// Folds byte by byte, which gives the key that tags are compared by. The cast to unsigned char is
// needed because std::tolower is undefined for negative values, and a plain char may be negative
// for bytes above 127.
std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// A group call: its fields, the caller and a pooled connection.
struct GroupCall {
  // The context, fields and session are references to things that GroupCalls::handle owns or
  // holds, so a GroupCall must not outlive that function.
  ServiceContext& context;
  const json::object& fields;
  soci::session& sql;
  std::string playerId;

  // An empty id stands for a caller without a session. GroupCalls::handle runs this check before
  // any handler, so inside the handlers it serves as plain access to the id.
  const std::string& player() const {
    if (playerId.empty()) throw notAuthenticated();
    return playerId;
  }
  std::string text(std::string_view key) const {
    const json::value* value = fields.if_contains(key);
    if (value && value->is_string()) return std::string(value->as_string());
    throw invalidParams("The field " + std::string(key) + " is missing or not a text.");
  }
  /// The group named by "groupId"; refused when there is none.
  std::string group() const {
    // Existence is checked before any role, so an unknown id gives 404 while a known squadron in
    // which the caller lacks the role gives 403.
    std::string id = text("groupId");
    if (!Squadrons::exists(sql, id)) throw groupNotFound();
    return id;
  }
  /// The player an entity key names; the caller when the key is absent.
  std::string entity(std::string_view key = "entity") const {
    const json::value* value = fields.if_contains(key);
    // A JSON null counts as absent. Handlers that act for the caller alone still compare the
    // result with player(), since the key may name someone else.
    if (!value || value->is_null()) return player();
    return entityId(*value);
  }
  // Accepts an object with a non-empty text id and a player type; a master account or group key is
  // refused. The id is returned as sent, without a lookup of whether such a player exists.
  static std::string entityId(const json::value& value) {
    const json::object* key = value.if_object();
    const json::value* id = key ? key->if_contains("id") : nullptr;
    const json::value* type = key ? key->if_contains("type") : nullptr;
    if (!id || !id->is_string() || id->as_string().empty() || !type || !type->is_string() ||
        (type->as_string() != kPlayerType && type->as_string() != "player")) {
      throw invalidParams("An entity key names no player.");
    }
    return std::string(id->as_string());
  }
  /// The caller's role in the group, refused unless it is one of `allowed`.
  std::string requireRole(const std::string& group,
                          std::initializer_list<std::string_view> allowed) const {
    // A caller outside the squadron has an empty role, which matches none of the allowed ones and
    // ends in the same refusal as too low a role.
    std::string role = Squadrons::roleIn(sql, group, player());
    for (std::string_view each : allowed) {
      if (role == each) return role;
    }
    throw notPermitted();
  }
  WriteTransaction writing() const { return context.database.writing(sql); }
};

ServerReply jsonReply(const json::object& body) {
  return {200, "application/json", json::serialize(body)};
}

json::object playerKey(const std::string& id) { return {{"id", id}, {"type", kPlayerType}}; }

json::object groupKey(const std::string& id) { return {{"id", id}, {"type", kGroupType}}; }

/// A member's or applicant's entry: the key and the lineage that names its account.
json::object entityEntry(const std::string& id) {
  // The lineage gives the same id as title account and as master account, since one id serves for
  // both here.
  return {{"entity", playerKey(id)},
          {"lineage",
           {{kPlayerType, playerKey(id)}, {kMasterType, {{"id", id}, {"type", kMasterType}}}}}};
}

std::string checkedGroupName(const std::string& name) {
  // The semicolon is refused here in addition to what TextRules::cleanName rejects; role names go
  // without this extra test.
  if (name.empty() || name.size() > kLongestGroupName || !TextRules::cleanName(name) ||
      name.find(';') != std::string::npos) {
    throw invalidParams("A squadron tag has 1 to 32 characters and no separators.");
  }
  return name;
}

// True when a squadron other than `except` holds the tag, ignoring case. With an empty `except`,
// as for a new squadron, any holder counts; a rename passes its own id, so "Wolf" may become
// "WOLF" although both have the key "wolf".
bool nameTakenByOther(soci::session& sql, const std::string& name, const std::string& except) {
  const std::string key = lowerCase(name);
  std::string holder;
  sql << "SELECT id FROM squadrons WHERE name_key = :k", soci::use(key), soci::into(holder);
  // With no matching row `holder` keeps its empty initial value, so got_data has to decide whether
  // there is a holder at all.
  return sql.got_data() && holder != except;
}

ServerReply listMembership(GroupCall& call) {
  call.player();
  // Any signed-in player may ask about another one; unlike the list of applications and
  // invitations, this one is not limited to the caller.
  const std::string playerId = call.entity();
  soci::rowset<soci::row> rows =
      (call.sql.prepare << "SELECT s.id, s.name, m.role_id, r.role_name FROM squadron_members m "
                           "JOIN squadrons s ON s.id = m.squadron_id LEFT JOIN squadron_roles r "
                           "ON r.squadron_id = m.squadron_id AND r.role_id = m.role_id "
                           "WHERE m.player_id = :p ORDER BY m.joined_at, s.id",
       soci::use(playerId));
  json::array groups;
  for (const soci::row& row : rows) {
    // The left join keeps a membership whose role has no row in squadron_roles. Its name is then
    // null, and reading it without the indicator check would throw, so the role id stands in for
    // it.
    const std::string roleName =
        row.get_indicator(3) == soci::i_ok ? row.get<std::string>(3) : row.get<std::string>(2);
    groups.push_back(
        {{"group", groupKey(row.get<std::string>(0))},
         {"groupName", row.get<std::string>(1)},
         {"roles", json::array{{{"roleId", row.get<std::string>(2)}, {"roleName", roleName}}}}});
  }
  return jsonReply({{"groups", std::move(groups)}});
}

ServerReply listGroupApplications(GroupCall& call) {
  const std::string group = call.group();
  call.requireRole(group, {SquadronRoles::kCommander, SquadronRoles::kOfficer});
  soci::rowset<soci::row> rows =
      (call.sql.prepare << "SELECT player_id FROM squadron_applications WHERE squadron_id = :g "
                           "ORDER BY created_at, player_id",
       soci::use(group));
  json::array applications;
  for (const soci::row& row : rows) applications.push_back(entityEntry(row.get<std::string>(0)));
  return jsonReply({{"applications", std::move(applications)}});
}

ServerReply listMembershipOpportunities(GroupCall& call) {
  const std::string playerId = call.entity();
  // Pending applications and invitations are shown to the player they concern and to nobody else.
  if (playerId != call.player()) throw notYourOwn();
  json::array applications;
  json::array invitations;
  soci::rowset<soci::row> applied =
      (call.sql.prepare
           << "SELECT squadron_id FROM squadron_applications WHERE player_id = :p ORDER BY "
              "created_at",
       soci::use(playerId));
  for (const soci::row& row : applied) {
    applications.push_back(json::object{{"group", groupKey(row.get<std::string>(0))}});
  }
  soci::rowset<soci::row> invited =
      (call.sql.prepare
           << "SELECT squadron_id FROM squadron_invitations WHERE player_id = :p ORDER BY "
              "created_at",
       soci::use(playerId));
  for (const soci::row& row : invited) {
    invitations.push_back(json::object{{"group", groupKey(row.get<std::string>(0))}});
  }
  return jsonReply(
      {{"applications", std::move(applications)}, {"invitations", std::move(invitations)}});
}

ServerReply listGroupMembers(GroupCall& call) {
  call.player();
  const std::string group = call.group();
  json::array roles;
  // Starts from the role rows, so a role without members appears with an empty list, while a
  // member whose role had no row would not appear at all. The CASE puts admins first, officers
  // second and the rest after them.
  soci::rowset<soci::row> roleRows =
      (call.sql.prepare << "SELECT role_id, role_name FROM squadron_roles WHERE squadron_id = :g "
                           "ORDER BY CASE role_id WHEN 'admins' THEN 0 WHEN 'officers' THEN 1 "
                           "ELSE 2 END, role_id",
       soci::use(group));
  for (const soci::row& role : roleRows) {
    const std::string roleId = role.get<std::string>(0);
    json::array members;
    // Runs once per role; joined_at orders the members by seniority, and player_id settles the
    // order of those who joined in the same second.
    soci::rowset<soci::row> memberRows =
        (call.sql.prepare << "SELECT player_id FROM squadron_members WHERE squadron_id = :g AND "
                             "role_id = :r ORDER BY joined_at, player_id",
         soci::use(group), soci::use(roleId));
    for (const soci::row& member : memberRows) {
      members.push_back(entityEntry(member.get<std::string>(0)));
    }
    roles.push_back({{"roleId", roleId},
                     {"roleName", role.get<std::string>(1)},
                     {"members", std::move(members)}});
  }
  return jsonReply({{"roles", std::move(roles)}});
}

ServerReply createGroup(GroupCall& call) {
  const std::string playerId = call.player();
  // The founder is the caller: an entity key may be sent, but it has to name the same player.
  if (call.entity() != playerId) throw notYourOwn();
  const std::string name = checkedGroupName(call.text("groupName"));
  // Opened before the membership and tag checks, so that those reads and the inserts that rely on
  // them belong to one transaction.
  WriteTransaction transaction = call.writing();
  // Membership in any squadron stops the founding, whatever the role there.
  if (Squadrons::firstOf(call.sql, playerId)) {
    throw Refusal(409, 2013, "AlreadyInAGroup", "Leave your squadron before founding another.");
  }
  if (nameTakenByOther(call.sql, name, {})) throw nameTaken();
  const std::string id = randomToken().substr(0, 16);
  // soci::use binds by reference, so the key needs a named variable that lives until the statement
  // has run.
  const std::string key = lowerCase(name);
  const std::int64_t now = unixNow();
  call.sql << "INSERT INTO squadrons (id, name, name_key, created_at) VALUES (:i, :n, :k, :t)",
      soci::use(id), soci::use(name), soci::use(key), soci::use(now);
  // A new squadron gets two roles, admins and members. The officers role has no row until
  // CreateRole adds it, and until then ChangeMemberRole refuses to appoint anyone to it.
  call.sql << "INSERT INTO squadron_roles (squadron_id, role_id, role_name) VALUES "
              "(:i, 'admins', 'Administrators')",
      soci::use(id);
  call.sql << "INSERT INTO squadron_roles (squadron_id, role_id, role_name) VALUES "
              "(:i, 'members', 'Members')",
      soci::use(id);
  call.sql << "INSERT INTO squadron_members (squadron_id, player_id, role_id, joined_at) VALUES "
              "(:i, :p, 'admins', :t)",
      soci::use(id), soci::use(playerId), soci::use(now);
  // Drops the founder's applications to all squadrons, not just one, so that no other squadron can
  // still accept them.
  call.sql << "DELETE FROM squadron_applications WHERE player_id = :p", soci::use(playerId);
  transaction.commit();
  return jsonReply({{"group", groupKey(id)}, {"groupName", name}});
}

ServerReply updateGroup(GroupCall& call) {
  const std::string group = call.group();
  call.requireRole(group, {SquadronRoles::kCommander});
  const std::string name = checkedGroupName(call.text("groupName"));
  WriteTransaction transaction = call.writing();
  // Passing the squadron's own id lets it keep its tag or change just the case of its letters.
  if (nameTakenByOther(call.sql, name, group)) throw nameTaken();
  const std::string key = lowerCase(name);
  // Name and key must change together: the uniqueness check reads name_key alone, so a stale key
  // would keep the old tag taken and leave the new one free.
  call.sql << "UPDATE squadrons SET name = :n, name_key = :k WHERE id = :i", soci::use(name),
      soci::use(key), soci::use(group);
  transaction.commit();
  return jsonReply({{"groupName", name}});
}

// Deletes the squadron and the rows that name it. It opens no transaction itself; the caller must
// hold one, or a failure midway would leave a squadron with part of its rows gone.
void dissolve(soci::session& sql, const std::string& group) {
  for (const char* table : {"squadron_roles", "squadron_members", "squadron_applications",
                            "squadron_invitations", "squadron_blocks", "unit_game_invitations"}) {
    // A table name cannot be a bound parameter, so it is joined into the text; the names come from
    // the fixed list above and never from the request.
    sql << std::string("DELETE FROM ") + table + " WHERE squadron_id = :g", soci::use(group);
  }
  // This table holds the squadron's id in its own id column, so it cannot join the loop over
  // squadron_id.
  sql << "DELETE FROM unit_records WHERE id = :g", soci::use(group);
  sql << "DELETE FROM squadrons WHERE id = :g", soci::use(group);
}

ServerReply deleteGroup(GroupCall& call) {
  const std::string group = call.group();
  call.requireRole(group, {SquadronRoles::kCommander});
  WriteTransaction transaction = call.writing();
  dissolve(call.sql, group);
  transaction.commit();
  return jsonReply({});
}

ServerReply inviteToGroup(GroupCall& call) {
  const std::string group = call.group();
  call.requireRole(group, {SquadronRoles::kCommander, SquadronRoles::kOfficer});
  const std::string invited = call.entity();
  // An empty role means that the player is not a member, which is the condition for an invitation.
  if (!Squadrons::roleIn(call.sql, group, invited).empty()) throw alreadyMember();
  const std::int64_t now = unixNow();
  // A repeated invitation succeeds without effect: the first row stays, with its original
  // created_at, and so keeps its place in the player's list.
  call.sql << "INSERT INTO squadron_invitations (squadron_id, player_id, created_at) "
              "VALUES (:g, :p, :t) ON CONFLICT (squadron_id, player_id) DO NOTHING",
      soci::use(group), soci::use(invited), soci::use(now);
  return jsonReply({});
}

// The shared last step of accepting an invitation or an application. It expects the caller's open
// write transaction, which ties the count, the insert and the two deletes together, and it leaves
// the check for an invitation or application to the caller.
void addMember(soci::session& sql, const std::string& group, const std::string& playerId) {
  // The count is taken before the insert, hence >=: at one below the maximum the player still gets
  // in and fills the last place, and at the maximum the next one is refused.
  if (Squadrons::memberCount(sql, group) >= Squadrons::kMemberMaximum) {
    throw Refusal(409, 2011, "GroupFull", "This squadron has no room for another member.");
  }
  const std::int64_t now = unixNow();
  sql << "INSERT INTO squadron_members (squadron_id, player_id, role_id, joined_at) VALUES "
         "(:g, :p, 'members', :t)",
      soci::use(group), soci::use(playerId), soci::use(now);
  // Clears both kinds of request for this squadron, whichever of them led here, so that a new
  // member has none left open. Requests concerning other squadrons stay.
  sql << "DELETE FROM squadron_applications WHERE squadron_id = :g AND player_id = :p",
      soci::use(group), soci::use(playerId);
  sql << "DELETE FROM squadron_invitations WHERE squadron_id = :g AND player_id = :p",
      soci::use(group), soci::use(playerId);
}

/// Only the invited player accepts an invitation: nobody joins a squadron on another's word.
ServerReply acceptGroupInvitation(GroupCall& call) {
  const std::string group = call.group();
  const std::string playerId = call.entity();
  if (playerId != call.player()) throw notYourOwn();
  WriteTransaction transaction = call.writing();
  int invited = 0;
  call.sql << "SELECT COUNT(*) FROM squadron_invitations WHERE squadron_id = :g AND "
              "player_id = :p",
      soci::use(group), soci::use(playerId), soci::into(invited);
  // The invitation is looked up inside the transaction that addMember then uses to delete it, so
  // one invitation admits a player once.
  if (invited == 0) throw Refusal(404, 2009, "InvitationNotFound", "No such invitation.");
  addMember(call.sql, group, playerId);
  transaction.commit();
  return jsonReply({});
}

ServerReply applyToGroup(GroupCall& call) {
  const std::string group = call.group();
  const std::string playerId = call.entity();
  if (playerId != call.player()) throw notYourOwn();
  int blocks = 0;
  call.sql << "SELECT COUNT(*) FROM squadron_blocks WHERE squadron_id = :g AND player_id = :p",
      soci::use(group), soci::use(playerId), soci::into(blocks);
  // Tested before membership, so a blocked player gets the blocked refusal in either case.
  if (blocks > 0) throw blocked();
  if (!Squadrons::roleIn(call.sql, group, playerId).empty()) throw alreadyMember();
  const std::int64_t now = unixNow();
  // Applying twice changes nothing: the first application keeps its time, and with it its place in
  // the list that the squadron sees.
  call.sql << "INSERT INTO squadron_applications (squadron_id, player_id, created_at) "
              "VALUES (:g, :p, :t) ON CONFLICT (squadron_id, player_id) DO NOTHING",
      soci::use(group), soci::use(playerId), soci::use(now);
  return jsonReply({{"group", groupKey(group)}, {"entity", playerKey(playerId)}});
}

ServerReply acceptGroupApplication(GroupCall& call) {
  const std::string group = call.group();
  call.requireRole(group, {SquadronRoles::kCommander, SquadronRoles::kOfficer});
  const std::string applicant = call.entity();
  WriteTransaction transaction = call.writing();
  int applied = 0;
  call.sql << "SELECT COUNT(*) FROM squadron_applications WHERE squadron_id = :g AND "
              "player_id = :p",
      soci::use(group), soci::use(applicant), soci::into(applied);
  // The stored application is the applicant's consent. Without this check an Officer could enrol
  // any player by naming them.
  if (applied == 0) throw Refusal(404, 2009, "ApplicationNotFound", "No such application.");
  addMember(call.sql, group, applicant);
  transaction.commit();
  return jsonReply({});
}

/// The Commander and the Officers turn an applicant away; an applicant withdraws their own.
ServerReply removeGroupApplication(GroupCall& call) {
  const std::string group = call.group();
  const std::string applicant = call.entity();
  if (applicant != call.player()) {
    call.requireRole(group, {SquadronRoles::kCommander, SquadronRoles::kOfficer});
  }
  // Deleting an application that does not exist also replies with success, so a repeated call does
  // no harm.
  call.sql << "DELETE FROM squadron_applications WHERE squadron_id = :g AND player_id = :p",
      soci::use(group), soci::use(applicant);
  return jsonReply({});
}

ServerReply blockEntity(GroupCall& call) {
  const std::string group = call.group();
  call.requireRole(group, {SquadronRoles::kCommander});
  const std::string banned = call.entity();
  // The Commander cannot block himself.
  if (banned == call.player()) throw notPermitted();
  WriteTransaction transaction = call.writing();
  call.sql << "INSERT INTO squadron_blocks (squadron_id, player_id) VALUES (:g, :p) "
              "ON CONFLICT (squadron_id, player_id) DO NOTHING",
      soci::use(group), soci::use(banned);
  // Withdraws the pending application along with the block, since ApplyToGroup checks blocks when
  // a player applies but AcceptGroupApplication does not look at them.
  call.sql << "DELETE FROM squadron_applications WHERE squadron_id = :g AND player_id = :p",
      soci::use(group), soci::use(banned);
  transaction.commit();
  return jsonReply({});
}

/// The members that "members" lists; refused when it lists none.
std::vector<std::string> listedMembers(const GroupCall& call) {
  const json::value* members = call.fields.if_contains("members");
  if (!members || !members->is_array() || members->as_array().empty()) {
    throw invalidParams("The field members lists no player.");
  }
  std::vector<std::string> ids;
  // Keeps the order and any duplicates as sent. One malformed key refuses the whole list, before
  // the calling handler has changed anything.
  for (const json::value& member : members->as_array()) ids.push_back(GroupCall::entityId(member));
  return ids;
}

/// A member leaves of their own will; the Commander removes anyone else, an Officer only
/// Privates. The Commander leaves by dissolving the squadron.
ServerReply removeMembers(GroupCall& call) {
  const std::string group = call.group();
  const std::vector<std::string> members = listedMembers(call);
  // Read once, before any deletion: a caller who lists himself first is still judged by the role
  // he held at the start. For a caller from outside it is empty and permits no removal.
  const std::string callerRole = Squadrons::roleIn(call.sql, group, call.player());
  WriteTransaction transaction = call.writing();
  for (const std::string& member : members) {
    const std::string role = Squadrons::roleIn(call.sql, group, member);
    // Also catches a player listed twice: the first pass deletes the row, the second finds no role
    // and refuses the call before the commit.
    if (role.empty()) throw Refusal(404, 2010, "MemberNotFound", "No such member.");
    const bool self = member == call.player();
    // An Officer who lists two Privates and then another Officer is refused at the third name, and
    // the commit that would keep the first two removals is not reached.
    const bool allowed =
        self ? role != SquadronRoles::kCommander
             : callerRole == SquadronRoles::kCommander ||
                   (callerRole == SquadronRoles::kOfficer && role == SquadronRoles::kPrivate);
    if (!allowed) throw notPermitted();
    call.sql << "DELETE FROM squadron_members WHERE squadron_id = :g AND player_id = :p",
        soci::use(group), soci::use(member);
  }
  transaction.commit();
  return jsonReply({});
}

/// Only the Commander appoints and demotes, never himself, and never to Commander. An appointment
/// is refused while the Officers already exceed a fifth of the members.
ServerReply changeMemberRole(GroupCall& call) {
  const std::string group = call.group();
  call.requireRole(group, {SquadronRoles::kCommander});
  const std::vector<std::string> members = listedMembers(call);
  const std::string destination = call.text("destinationRoleId");
  const std::string origin = call.text("originRoleId");
  // Leaves Officer and Private as destinations, so no call can make a second Commander.
  if (destination != SquadronRoles::kOfficer && destination != SquadronRoles::kPrivate) {
    throw notPermitted();
  }
  WriteTransaction transaction = call.writing();
  // The role needs a row in this squadron; otherwise ListGroupMembers, which goes through the role
  // rows, would no longer show the member.
  int known = 0;
  call.sql << "SELECT COUNT(*) FROM squadron_roles WHERE squadron_id = :g AND role_id = :r",
      soci::use(group), soci::use(destination), soci::into(known);
  if (known == 0) throw Refusal(404, 2014, "RoleNotFound", "The squadron has no such role.");
  for (const std::string& member : members) {
    if (member == call.player()) throw notPermitted();
    // The member must hold the role that the client believes they hold. This covers outsiders,
    // whose role is empty, and a change based on an outdated list.
    if (Squadrons::roleIn(call.sql, group, member) != origin) {
      throw Refusal(404, 2010, "MemberNotFound", "No such member holds that role.");
    }
    // Both counts are read again for each member, so appointments made earlier in the same call
    // count. With 10 members the fifth is 2: at 2 Officers a third is still appointed, at 3 the
    // next is refused. With 4 members it is 0.8, so one Officer is possible and a second is not.
    // Demotions skip the limit.
    if (destination == SquadronRoles::kOfficer) {
      int officers = 0;
      call.sql << "SELECT COUNT(*) FROM squadron_members WHERE squadron_id = :g AND "
                  "role_id = 'officers'",
          soci::use(group), soci::into(officers);
      const float fifth = static_cast<float>(Squadrons::memberCount(call.sql, group)) * 0.2f;
      if (fifth < static_cast<float>(officers)) {
        throw Refusal(409, 2012, "OfficerLimitReached",
                      "More members are needed before another Officer.");
      }
    }
    call.sql << "UPDATE squadron_members SET role_id = :r WHERE squadron_id = :g AND "
                "player_id = :p",
        soci::use(destination), soci::use(group), soci::use(member);
  }
  transaction.commit();
  return jsonReply({});
}

std::string checkedRoleName(const std::string& name) {
  if (name.empty() || name.size() > kLongestRoleName || !TextRules::cleanName(name)) {
    throw invalidParams("A role name has 1 to 32 characters and no separators.");
  }
  return name;
}

ServerReply createRole(GroupCall& call) {
  const std::string group = call.group();
  call.requireRole(group, {SquadronRoles::kCommander});
  const std::string role = call.text("roleId");
  // Officer is the one role that can be added; the other two are inserted when the squadron is
  // founded.
  if (role != SquadronRoles::kOfficer) throw invalidParams("Squadrons have no such role.");
  const std::string name = checkedRoleName(call.text("roleName"));
  // If the role exists already, its present name stays and the call still succeeds; changing the
  // name takes UpdateRole.
  call.sql << "INSERT INTO squadron_roles (squadron_id, role_id, role_name) VALUES (:g, :r, :n) "
              "ON CONFLICT (squadron_id, role_id) DO NOTHING",
      soci::use(group), soci::use(role), soci::use(name);
  return jsonReply({});
}

ServerReply updateRole(GroupCall& call) {
  const std::string group = call.group();
  call.requireRole(group, {SquadronRoles::kCommander});
  const std::string role = call.text("roleId");
  const std::string name = checkedRoleName(call.text("roleName"));
  // Prepared as a statement object because the number of affected rows is needed afterwards: zero
  // means that the squadron has no role with that id, which is how an unknown role is noticed
  // without a separate query.
  soci::statement rename =
      (call.sql.prepare << "UPDATE squadron_roles SET role_name = :n WHERE squadron_id = :g AND "
                           "role_id = :r",
       soci::use(name), soci::use(group), soci::use(role));
  rename.execute(true);
  if (rename.get_affected_rows() == 0) {
    throw Refusal(404, 2014, "RoleNotFound", "The squadron has no such role.");
  }
  return jsonReply({});
}

using Handler = ServerReply (*)(GroupCall&);

// The table is a local static, built at the first call and only read afterwards, so requests can
// share it without a lock. A new handler becomes reachable by an entry here; names match exactly,
// including case.
const std::map<std::string, Handler, std::less<>>& calls() {
  static const std::map<std::string, Handler, std::less<>> all{
      {"ListMembership", listMembership},
      {"ListGroupApplications", listGroupApplications},
      {"ListMembershipOpportunities", listMembershipOpportunities},
      {"ListGroupMembers", listGroupMembers},
      {"CreateGroup", createGroup},
      {"UpdateGroup", updateGroup},
      {"DeleteGroup", deleteGroup},
      {"InviteToGroup", inviteToGroup},
      {"AcceptGroupInvitation", acceptGroupInvitation},
      {"ApplyToGroup", applyToGroup},
      {"AcceptGroupApplication", acceptGroupApplication},
      {"RemoveGroupApplication", removeGroupApplication},
      {"BlockEntity", blockEntity},
      {"RemoveMembers", removeMembers},
      {"ChangeMemberRole", changeMemberRole},
      {"CreateRole", createRole},
      {"UpdateRole", updateRole},
  };
  return all;
}

}  // namespace

// The player's earliest membership, with the squadron id deciding between equal times, or none.
// CreateGroup uses it to learn whether the player is in any squadron.
std::optional<Membership> Squadrons::firstOf(soci::session& sql, const std::string& playerId) {
  Membership membership;
  sql << "SELECT s.id, s.name, m.role_id FROM squadron_members m JOIN squadrons s "
         "ON s.id = m.squadron_id WHERE m.player_id = :p ORDER BY m.joined_at, s.id LIMIT 1",
      soci::use(playerId), soci::into(membership.squadronId), soci::into(membership.squadronName),
      soci::into(membership.roleId);
  if (!sql.got_data()) return std::nullopt;
  return membership;
}

// Returns an empty text both for a player outside the squadron and for a squadron that does not
// exist. Callers use that as their membership test, so a stored role id must never be empty.
std::string Squadrons::roleIn(soci::session& sql, const std::string& squadronId,
                              const std::string& playerId) {
  std::string role;
  sql << "SELECT role_id FROM squadron_members WHERE squadron_id = :g AND player_id = :p",
      soci::use(squadronId), soci::use(playerId), soci::into(role);
  return sql.got_data() ? role : std::string();
}

int Squadrons::memberCount(soci::session& sql, const std::string& squadronId) {
  // COUNT yields a row even when nothing matches, so an unknown squadron gives 0 and got_data need
  // not be asked.
  int count = 0;
  sql << "SELECT COUNT(*) FROM squadron_members WHERE squadron_id = :g", soci::use(squadronId),
      soci::into(count);
  return count;
}

std::set<std::string> Squadrons::members(soci::session& sql, const std::string& squadronId) {
  std::set<std::string> ids;
  soci::rowset<std::string> rows =
      (sql.prepare << "SELECT player_id FROM squadron_members WHERE squadron_id = :g",
       soci::use(squadronId));
  for (const std::string& id : rows) ids.insert(id);
  return ids;
}

bool Squadrons::exists(soci::session& sql, const std::string& squadronId) {
  int count = 0;
  sql << "SELECT COUNT(*) FROM squadrons WHERE id = :g", soci::use(squadronId), soci::into(count);
  return count > 0;
}

// Adds to the points waiting for a player, making the row on the first score: 30 and then 20 leave
// 50. The addition happens inside the database statement, so there is no separate read whose value
// could be outdated by the time of the write.
void Squadrons::notePendingScore(soci::session& sql, const std::string& playerId, long long score) {
  // Zero and negative scores are dropped, so the pending total never goes down here.
  if (score <= 0) return;
  sql << "INSERT INTO unit_score_pending (player_id, points) VALUES (:p, :s) "
         "ON CONFLICT (player_id) DO UPDATE SET points = unit_score_pending.points + "
         "excluded.points",
      soci::use(playerId), soci::use(score);
}

std::optional<ServerReply> GroupCalls::handle(const std::string& name,
                                              const ServerRequest& request) {
  // An unknown name returns none before the fields are parsed or a connection is taken from the
  // pool.
  const auto found = calls().find(name);
  if (found == calls().end()) return std::nullopt;
  const json::object fields = callFields(request);
  // Holds a pooled connection until this function returns, also when a handler throws. It is
  // declared before the GroupCall that refers to it, so it outlives that object.
  soci::session sql(context_.database.pool());
  GroupCall call{context_, fields, sql,
                 Sessions::player(sql, request.authorization).value_or(std::string())};
  // Refuses a caller without a session here, once for all handlers, so that one which never asks
  // for the player is covered too.
  call.player();
  return found->second(call);
}

}  // namespace skyrend
