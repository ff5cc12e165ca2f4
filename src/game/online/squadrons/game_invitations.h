#pragma once

// Rooms announced on the web service: the public directory of Hard and Realistic rooms, and the
// invitations of a squadron's members. The battle's master or inviter announces; the menus list.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/store/web_request.h"

namespace skyrend {

class Dropdown;
class MissionLoader;

/// What joining an announced room needs, kept field by field: a room name or a callsign may
/// hold any separator.
struct AnnouncedRoom {
  int mode = 0;  ///< 1 Hard, 2 Realistic
  std::string roomName;
  std::string terrainTemplate;
  std::string missionTemplate;
  int side = 0;          ///< the invited side; 0 in the directory
  std::string option;    ///< as the drop-down shows it
  std::string passcode;  ///< an invitation's, for a room behind one; never in the room's name
};

struct Announcements {
  /// The records of "|" fields, each followed by "+". A record that is short, whose numbers are
  /// not numbers, or whose map or mission is not one of the game's is skipped. `sideField` is the
  /// field of the invited side, or -1; an invitation's passcode, if any, follows it.
  static std::vector<AnnouncedRoom> parse(const std::string& reply, int sideField);
  /// "Historic", "Realistic" or nothing for the mode, then the map and the creator.
  static std::string optionText(int mode, const std::string& terrain, const std::string& creator);
  /// The first 8 characters of the name, then the side counts.
  static std::string creatorText(const std::string& name, int allies, int axis);
  /// Whether a map and a mission are of the game's own catalogue, and so safe to load by name.
  static bool knownTemplates(const std::string& terrain, const std::string& mission);
  /// Launches the battle of that room, which the room browser then joins by name.
  static void launch(const AnnouncedRoom& room, Object& from);
};

/// The directory's list in the menus.
class GameEventManagerScript final : public Component {
 public:
  Ref<Object> gameEventPanel;
  Ref<Dropdown> dropGameEvent;
  std::vector<std::string> m_DropOptions;
  std::vector<AnnouncedRoom> m_RoomData;
  bool act = true;

  void SlowUpdate();
  Routine GetGameEvent();
  void JoinButtonClick();
  void EnableGameEventPanel();
  void DisableGameEventPanel();
  WebRequest GameEventDataGet(const std::string& version) const;

  static std::string versionText();

 private:
  void onCreate() override;
  void onStart() override;
};

/// Announces the battle's public Hard or Realistic room while it has room; on the master.
class GameEventCreatorScript final : public Component {
 public:
  static inline std::string removeRoomID;
  Ref<MissionLoader> terrainMissionLoader;
  std::string room_id;
  std::string terrainName;
  std::string creatorName;
  std::string gameVersion;
  int gameMode = 0;
  std::string connectionString;
  bool act = true;

  void SlowUpdate();
  void PhotonPlayerConnected();
  void PhotonPlayerDisconnected();
  void GameStop();
  /// For a battle whose room is not for the public, such as a co-op mission's.
  void StopAnnouncing() { act = false; }
  WebRequest GameEventDataSet(const std::string& roomid, const std::string& terrain,
                              const std::string& creator, const std::string& version, int mode,
                              const std::string& connection, int playerCount) const;
  WebRequest GameEventDataRemove(const std::string& roomid) const;
  /// A room that a player could not find any more, from the room browser.
  void AnnouncedRoomGone(const std::string& roomid) const { GameEventDataRemove(roomid); }

  /// What a refresh does with the room's entry.
  enum class Refresh { Remove, Keep, Announce };
  static Refresh refreshFor(int players, int maximum);

 private:
  void onStart() override;
  void refresh();
};

/// The squadron's invitations in the menus.
class UnitGameInvitationList final : public Component {
 public:
  Ref<Object> panelInvitation;
  Ref<Dropdown> dropInvitation;
  std::vector<std::string> m_DropOptions;
  std::vector<AnnouncedRoom> m_RoomData;
  Ref<Object> rectFoldedPanel;
  Vec3 savedOriginalPos;

  void SlowUpdate();
  Routine ListInvitation();
  void DismissButtonClick();
  void RestoreButtonClick();
  void JoinButtonClick();

  static std::string invitationVersion();

 private:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

  bool folded_ = false;  ///< the panel's own place may be the layout's, a shift of zero
};

/// Invites the squadron to the battle's room, every 15 s for some five minutes.
class UnitGameInvitationCreate final : public Component {
 public:
  Ref<MissionLoader> terrainMissionLoader;
  std::string room_id;
  std::string terrainName;
  std::string creatorName;
  std::string gameVersion;
  int gameMode = 0;
  std::string connectionString;
  int invite_counter = 0;

  void InviteMembersButton_clicked();
  void InitInvitation();
  void SendInvite();
  void UpdateUnitGameInvitationDatabase();
  WebRequest UnitGameInviteCreate(const std::string& roomid, const std::string& terrain,
                                  const std::string& creator, const std::string& version, int mode,
                                  const std::string& connection, int playerCount, int playerSide,
                                  const std::string& passcode = {}) const;
  static WebRequest UnitGameInviteRemove(const std::string& roomid);
  void AnnouncedRoomGone(const std::string& roomid) const { UnitGameInviteRemove(roomid); }

  /// Whether the inviting side has filled its half of the room.
  static bool sideFull(int sideCount, int maximum);

 private:
  void onStart() override;
};

}  // namespace skyrend
