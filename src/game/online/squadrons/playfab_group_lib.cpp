/*
 * Turns group operations into named backend calls with JSON bodies and brings their outcomes back
 * as messages broadcast to the caller's object. Operations that report to a caller build their
 * fields and hand them to groupCall, together with the message names and the way success and
 * failure are to be answered; the rest call the backend directly and end in a log line, the shared
 * box, a callback or nothing. Receivers turn the JSON text of a reply into structs through
 * GroupReplies.
 */
#include "game/online/squadrons/playfab_group_lib.h"

#include <nlohmann/json.hpp>

#include "engine/core.h"
#include "game/core/message_box/message_box_caller.h"

namespace skyrend {
namespace {

using Json = nlohmann::json;

/// How a call answers its caller.
enum class Answer {
  Reply,         ///< the success message carries the reply
  Bare,          ///< the success message carries nothing
  Required,      ///< as Bare, and an error is logged when nobody receives it
  RequiredReply  ///< as Reply, likewise
};
enum class OnError {
  Box,           ///< the shared box
  Message,       ///< the failure message carries the error
  BareMessage,   ///< the failure message carries nothing
  MessageAndBox  ///< the success message, bare, and then the shared box
};

Json keyJson(const EntityKey& key) { return {{"id", key.id}, {"type", key.type}}; }

// A missing "id" throws, so calls belong inside a try block as in GroupReplies; a missing "type"
// just reads as empty.
EntityKey keyFrom(const Json& json) {
  return {json.at("id").get<std::string>(), json.value("type", std::string())};
}

// With exceptions switched off, malformed text gives a discarded value instead of a throw. The
// first at() on that value then throws, so bad syntax and a missing key end in the same catch of
// the caller.
Json parsed(const std::string& reply) { return Json::parse(reply, nullptr, false); }

// The three parts are optional, so one reader serves both applications and members; an absent part
// leaves its key empty. A part that is present but lacks an id throws, and that voids the whole
// reply.
GroupEntity entityFrom(const Json& json) {
  GroupEntity entity;
  if (json.contains("entity")) entity.Entity = keyFrom(json.at("entity"));
  if (json.contains("group")) entity.Group = keyFrom(json.at("group"));
  if (json.contains("lineage")) {
    for (const auto& [type, key] : json.at("lineage").items()) entity.Lineage[type] = keyFrom(key);
  }
  return entity;
}

}  // namespace

COMPONENT(PlayfabGroupLib);

// With an entity "T1" whose lineage maps "master_player_account" to "M1" the result is "M1";
// without that lineage entry it is "T1", which is then the entity's own id and not an account's.
std::string GroupEntity::accountId() const {
  const auto found = Lineage.find("master_player_account");
  return found == Lineage.end() ? Entity.id : found->second.id;
}

std::vector<GroupWithRoles> GroupReplies::membership(const std::string& reply) {
  std::vector<GroupWithRoles> groups;
  try {
    // The document needs a name of its own: before C++23, looping directly over
    // parsed(reply).at("groups") would walk through a temporary that is already destroyed.
    const Json whole = parsed(reply);
    for (const Json& group : whole.at("groups")) {
      GroupWithRoles entry{
          keyFrom(group.at("group")), group.at("groupName").get<std::string>(), {}};
      for (const Json& role : group.at("roles")) {
        entry.Roles.push_back(
            {role.at("roleId").get<std::string>(), role.at("roleName").get<std::string>()});
      }
      groups.push_back(std::move(entry));
    }
  } catch (const std::exception&) {
    // Entries read before the fault are dropped too, so the caller gets the whole list or nothing,
    // and cannot tell a bad reply from a real empty one.
    return {};
  }
  return groups;
}

std::vector<GroupEntity> GroupReplies::applications(const std::string& reply) {
  std::vector<GroupEntity> applications;
  try {
    const Json whole = parsed(reply);
    for (const Json& application : whole.at("applications")) {
      applications.push_back(entityFrom(application));
    }
  } catch (const std::exception&) {
    return {};
  }
  return applications;
}

std::vector<GroupRoleMembers> GroupReplies::members(const std::string& reply) {
  std::vector<GroupRoleMembers> roles;
  try {
    const Json whole = parsed(reply);
    for (const Json& role : whole.at("roles")) {
      // A role whose "members" array is empty still yields a block, so the role stays visible to
      // the caller; a role without that key voids the reply.
      GroupRoleMembers block{
          role.at("roleId").get<std::string>(), role.at("roleName").get<std::string>(), {}};
      for (const Json& member : role.at("members")) block.Members.push_back(entityFrom(member));
      roles.push_back(std::move(block));
    }
  } catch (const std::exception&) {
    return {};
  }
  return roles;
}

EntityKey GroupReplies::createdGroup(const std::string& reply) {
  try {
    // No named document is needed here, because keyFrom copies the strings before the temporary
    // dies at the end of the statement. An empty id in the result marks a failed read.
    return keyFrom(parsed(reply).at("group"));
  } catch (const std::exception&) {
    return {};
  }
}

// A failure message takes a single string, so the three parts are joined for the broadcast and
// split again by unpackError. The name must not contain a bar, or its tail would be read as part
// of the message.
std::string GroupReplies::packError(const BackendError& error) {
  return toText(error.code) + "|" + error.name + "|" + error.message;
}

// Only the first two bars divide the text, so the message may hold bars itself: "404|NotFound|a|b"
// has them at 3 and 12 and gives 404, "NotFound" and "a|b". With fewer than two bars a default
// error comes back.
BackendError GroupReplies::unpackError(const std::string& packed) {
  const std::size_t first = packed.find('|');
  const std::size_t second = packed.find('|', first == std::string::npos ? first : first + 1);
  BackendError error;
  if (first == std::string::npos || second == std::string::npos) return error;
  // A code that is not a number becomes 0, while the name and message are still kept.
  error.code = parseInt(packed.substr(0, first)).value_or(0);
  error.name = packed.substr(first + 1, second - first - 1);
  error.message = packed.substr(second + 1);
  return error;
}

// The enumerator's own spelling is the type text that goes to the backend, so renaming a value of
// EntityTypes changes the requests.
EntityKey PlayfabGroupLib::EntityKeyMaker(const std::string& entityId, EntityTypes type) {
  return {entityId, std::string(enumName(type))};
}

// The result can be null, and callers have to test it before use.
Ref<PlayfabGroupLib> PlayfabGroupLib::find() {
  const Ref<PlayfabGroupLib> found = Scene::first<PlayfabGroupLib>(Search::All);
  if (!found) logError("the scene has no PlayfabGroupLib");
  return found;
}

void PlayfabGroupLib::OnSharedError(const BackendError& error) {
  logWarning("backend group call failed: {}", error.report);
  MessageBoxCaller::notice(object(), error.name + "\n" + error.message, colors::kRed);
}

namespace {

// The common path of the operations that answer a caller. Before sign-in it only logs: no request
// goes out and neither a message nor the box follows, so a caller must not count on an answer.
// Otherwise exactly one of the two callbacks decides what the caller's object hears.
void groupCall(Ref<PlayfabGroupLib> library, const std::string& name, const Json& fields,
               Ref<Object> caller, Name success, Answer answer, Name failure, OnError onError) {
  // Nothing is asked of a backend that the player is not signed in to.
  if (!Backend::client().signedIn()) return logInfo("{} waits for the backend's login", name);
  // Names typed by players can hold invalid UTF-8, on which the default dump would throw; the
  // replace handler puts a replacement character there instead.
  Backend::client().call(
      name, fields.dump(-1, ' ', false, Json::error_handler_t::replace),
      [caller, success, answer](const std::string& reply) {
        // The test runs when the reply arrives, since the caller's object may have gone while the
        // request was under way.
        if (success.empty() || !caller) return;
        // The handler's signature must fit the chosen Answer: one string parameter for the reply
        // kinds, none for the bare ones.
        const bool withReply = answer == Answer::Reply || answer == Answer::RequiredReply;
        const bool heard =
            withReply ? caller->broadcast(success, reply) : caller->broadcast(success);
        if (!heard && (answer == Answer::Required || answer == Answer::RequiredReply)) {
          logError("nothing under {} received {}", caller->describe(), success.str());
        }
      },
      [library, caller, success, failure, onError](const BackendError& error) {
        switch (onError) {
          case OnError::Message:
            if (caller) caller->broadcast(failure, GroupReplies::packError(error));
            return;
          case OnError::BareMessage:
            if (caller) caller->broadcast(failure);
            return;
          case OnError::MessageAndBox:
            // The caller is told first and the box is opened by the next case, so the fallthrough
            // is needed for the error to be seen.
            if (caller) caller->broadcast(success);
            [[fallthrough]];
          case OnError::Box:
            if (library) library->OnSharedError(error);
            return;
        }
      });
}

// The fields are taken by value, so the caller's object stays unchanged, and "groupId" is written
// last and wins over an entry of the same name.
Json withGroup(const std::string& groupId, Json fields = Json::object()) {
  fields["groupId"] = groupId;
  return fields;
}

}  // namespace

// A null player leaves "entity" out of the request. On an error the box is shown and no message is
// sent, so a screen waiting for OnListMembership has to cope with silence.
void PlayfabGroupLib::ListMembership(const EntityKey* player, Ref<Object> caller) {
  Json fields = Json::object();
  if (player) fields["entity"] = keyJson(*player);
  groupCall(Ref<PlayfabGroupLib>(this), "ListMembership", fields, caller, "OnListMembership",
            Answer::Reply, {}, OnError::Box);
}

void PlayfabGroupLib::ListGroupApplications(const std::string& groupId, Ref<Object> caller) {
  groupCall(Ref<PlayfabGroupLib>(this), "ListGroupApplications", withGroup(groupId), caller,
            "OnListGroupApplications", Answer::Reply, {}, OnError::Box);
}

void PlayfabGroupLib::ListMembershipOpportunities(const EntityKey* player, Ref<Object> caller) {
  Json fields = Json::object();
  if (player) fields["entity"] = keyJson(*player);
  groupCall(Ref<PlayfabGroupLib>(this), "ListMembershipOpportunities", fields, caller,
            "OnListMembershipOpportunities", Answer::Reply, {}, OnError::Box);
}

void PlayfabGroupLib::ListGroupMembers(const std::string& groupId, Ref<Object> caller) {
  groupCall(Ref<PlayfabGroupLib>(this), "ListGroupMembers", withGroup(groupId), caller,
            "OnListGroupMembers", Answer::Reply, {}, OnError::Box);
}

// The outcome arrives under two names: OnCreateGroupSuccess carries JSON that createdGroup can
// read, and OnCreateGroupFailed carries the packed text for unpackError. No box opens, so showing
// the error is up to the caller's object.
void PlayfabGroupLib::CreateGroup(const std::string& groupName, const EntityKey* player,
                                  Ref<Object> caller) {
  Json fields{{"groupName", groupName}};
  if (player) fields["entity"] = keyJson(*player);
  groupCall(Ref<PlayfabGroupLib>(this), "CreateGroup", fields, caller, "OnCreateGroupSuccess",
            Answer::Reply, "OnCreateGroupFailed", OnError::Message);
}

void PlayfabGroupLib::UpdateGroup(const std::string& groupId, const std::string& groupName,
                                  Ref<Object> caller) {
  groupCall(Ref<PlayfabGroupLib>(this), "UpdateGroup",
            withGroup(groupId, {{"groupName", groupName}}), caller, "OnUpdateGroupSuccess",
            Answer::Reply, "OnUpdateGroupFailed", OnError::Message);
}

// There is no caller to notify: success is only logged, and a screen showing the group gets no
// message to refresh on.
void PlayfabGroupLib::DeleteGroup(const std::string& groupId) {
  const Ref<PlayfabGroupLib> self(this);
  Backend::client().call(
      "DeleteGroup", withGroup(groupId).dump(),
      [groupId](const std::string&) { logInfo("Group Deleted: {}", groupId); },
      [self](const BackendError& error) {
        if (self) self->OnSharedError(error);
      });
}

// Adds a player in two chained calls, an invitation and then its acceptance. The second starts
// only in the success callback of the first, because there must be an invitation to accept. Both
// take the same group and entity, so one JSON text serves them, and an error in either ends the
// chain in the shared box.
void PlayfabGroupLib::InviteToGroup(const std::string& groupId, const EntityKey& player) {
  const Ref<PlayfabGroupLib> self(this);
  const auto failed = [self](const BackendError& error) {
    if (self) self->OnSharedError(error);
  };
  const std::string fields = withGroup(groupId, {{"entity", keyJson(player)}}).dump();
  Backend::client().call(
      "InviteToGroup", fields,
      [fields, failed, groupId, id = player.id](const std::string&) {
        Backend::client().call(
            "AcceptGroupInvitation", fields,
            [groupId, id](const std::string&) {
              logInfo("Entity Added to Group: {} to {}", id, groupId);
            },
            failed);
      },
      failed);
}

void PlayfabGroupLib::ApplyToGroup(const std::string& groupId, const EntityKey* player,
                                   Ref<Object> caller) {
  Json fields = withGroup(groupId);
  if (player) fields["entity"] = keyJson(*player);
  groupCall(Ref<PlayfabGroupLib>(this), "ApplyToGroup", fields, caller, "OnApplyToGroup",
            Answer::Reply, "OnApplyToGroupError", OnError::Message);
}

void PlayfabGroupLib::AcceptGroupApplication(const std::string& groupId, const EntityKey& player,
                                             Ref<Object> caller) {
  groupCall(Ref<PlayfabGroupLib>(this), "AcceptGroupApplication",
            withGroup(groupId, {{"entity", keyJson(player)}}), caller, "OnAcceptApplication",
            Answer::RequiredReply, {}, OnError::Box);
}

void PlayfabGroupLib::RemoveGroupApplication(const std::string& groupId, const EntityKey& player,
                                             Ref<Object> caller) {
  groupCall(Ref<PlayfabGroupLib>(this), "RemoveGroupApplication",
            withGroup(groupId, {{"entity", keyJson(player)}}), caller, "OnRemoveGroupApplication",
            Answer::Required, {}, OnError::Box);
}

// The backend's name for this operation is BlockEntity. On failure the caller's object hears only
// that it failed: the error is neither passed on, boxed nor logged.
void PlayfabGroupLib::BlockGroupEntity(const std::string& groupId, const EntityKey& player,
                                       Ref<Object> caller) {
  groupCall(Ref<PlayfabGroupLib>(this), "BlockEntity",
            withGroup(groupId, {{"entity", keyJson(player)}}), caller, "OnBlockGroupEntity",
            Answer::Bare, "OnBlockGroupEntityError", OnError::BareMessage);
}

void PlayfabGroupLib::RemoveMember(const std::string& groupId, const EntityKey& player,
                                   Ref<Object> caller) {
  // The call takes a list, so the one member is wrapped. Json::array is spelled out because bare
  // braces around a single value may be read as a copy of that value, depending on the compiler.
  groupCall(Ref<PlayfabGroupLib>(this), "RemoveMembers",
            withGroup(groupId, {{"members", Json::array({keyJson(player)})}}), caller,
            "OnRemoveMember", Answer::Required, {}, OnError::Box);
}

// OnChangeMemberRole is sent after a failure as well, followed by the box, so its handler must not
// take the message as proof that the role changed.
void PlayfabGroupLib::ChangeMemberRole(const std::string& groupId, const EntityKey& member,
                                       const std::string& destinationRoleId,
                                       const std::string& originRoleId, Ref<Object> caller) {
  groupCall(Ref<PlayfabGroupLib>(this), "ChangeMemberRole",
            withGroup(groupId, {{"members", Json::array({keyJson(member)})},
                                {"destinationRoleId", destinationRoleId},
                                {"originRoleId", originRoleId}}),
            caller, "OnChangeMemberRole", Answer::Bare, {}, OnError::MessageAndBox);
}

void PlayfabGroupLib::CreateRole(const std::string& groupId, const std::string& roleId,
                                 const std::string& roleName) {
  Backend::client().call("CreateRole",
                         withGroup(groupId, {{"roleId", roleId}, {"roleName", roleName}}).dump(),
                         nullptr, nullptr);
}

void PlayfabGroupLib::UpdateRole(const std::string& groupId, const std::string& roleId,
                                 const std::string& roleName) {
  Backend::client().call("UpdateRole",
                         withGroup(groupId, {{"roleId", roleId}, {"roleName", roleName}}).dump(),
                         nullptr, nullptr);
}

// onName runs only for a reply that is an object with a "displayName". Otherwise it is never
// called, so the caller should already show something in place of the name.
void PlayfabGroupLib::GetPlayerProfile(const std::string& playerId,
                                       std::function<void(const std::string&)> onName) {
  Backend::client().call(
      "GetPlayerProfile", Json{{"playerId", playerId}}.dump(),
      [onName = std::move(onName)](const std::string& reply) {
        const Json profile = Json::parse(reply, nullptr, false);
        if (profile.is_object() && profile.contains("displayName") && onName) {
          onName(profile.value("displayName", std::string()));
        }
      },
      [playerId](const BackendError& error) {
        logWarning("the profile of {} was not read: {}", playerId, error.report);
      });
}

}  // namespace skyrend
