#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/backend/backend.h"

namespace skyrend {

/// The entity types that squadrons name.
enum class EntityTypes { title_player_account, group };

struct GroupRole {
  std::string RoleId;
  std::string RoleName;
};

/// A group that an entity belongs to, with the entity's roles in it.
struct GroupWithRoles {
  EntityKey Group;
  std::string GroupName;
  std::vector<GroupRole> Roles;
};

/// An application, an invitation or a member: the player's key and its lineage, and the group.
struct GroupEntity {
  EntityKey Entity;
  EntityKey Group;
  std::map<std::string, EntityKey> Lineage;  ///< "master_player_account" names the account

  std::string accountId() const;
};

struct GroupRoleMembers {
  std::string RoleId;
  std::string RoleName;
  std::vector<GroupEntity> Members;
};

/// The replies of the group calls, read from the JSON text that their messages carry. A reply
/// that is not of its shape reads as empty.
struct GroupReplies {
  static std::vector<GroupWithRoles> membership(const std::string& reply);
  static std::vector<GroupEntity> applications(const std::string& reply);
  static std::vector<GroupRoleMembers> members(const std::string& reply);
  static EntityKey createdGroup(const std::string& reply);
  /// A failure's message argument: "code|name|message".
  static std::string packError(const BackendError& error);
  static BackendError unpackError(const std::string& packed);
};

/// The one component through which the game reaches the backend's groups. Each operation sends
/// its request and returns; the reply reaches the caller's object and its children as a message
/// named after the operation, carrying the reply's JSON text.
class PlayfabGroupLib final : public Component {
 public:
  static EntityKey EntityKeyMaker(const std::string& entityId, EntityTypes type);

  void ListMembership(const EntityKey* player, Ref<Object> caller);
  void ListGroupApplications(const std::string& groupId, Ref<Object> caller);
  void ListMembershipOpportunities(const EntityKey* player, Ref<Object> caller);
  void ListGroupMembers(const std::string& groupId, Ref<Object> caller);
  void CreateGroup(const std::string& groupName, const EntityKey* player, Ref<Object> caller);
  void UpdateGroup(const std::string& groupId, const std::string& groupName, Ref<Object> caller);
  void DeleteGroup(const std::string& groupId);
  void InviteToGroup(const std::string& groupId, const EntityKey& player);
  void ApplyToGroup(const std::string& groupId, const EntityKey* player, Ref<Object> caller);
  void AcceptGroupApplication(const std::string& groupId, const EntityKey& player,
                              Ref<Object> caller);
  void RemoveGroupApplication(const std::string& groupId, const EntityKey& player,
                              Ref<Object> caller);
  void BlockGroupEntity(const std::string& groupId, const EntityKey& player, Ref<Object> caller);
  void RemoveMember(const std::string& groupId, const EntityKey& player, Ref<Object> caller);
  void ChangeMemberRole(const std::string& groupId, const EntityKey& member,
                        const std::string& destinationRoleId, const std::string& originRoleId,
                        Ref<Object> caller);
  /// The calls that the creation form makes directly; their outcome is not reported.
  void CreateRole(const std::string& groupId, const std::string& roleId,
                  const std::string& roleName);
  void UpdateRole(const std::string& groupId, const std::string& roleId,
                  const std::string& roleName);
  /// Another player's display name; a failure is only logged.
  void GetPlayerProfile(const std::string& playerId,
                        std::function<void(const std::string& displayName)> onName);

  /// The shared red box: the error's name, a line break and its message.
  void OnSharedError(const BackendError& error);

  /// The scene's one; logs an error when there is none.
  static Ref<PlayfabGroupLib> find();
};

}  // namespace skyrend
