#pragma once

// Game-wide state. It outlives every scene, so what a launcher does not set stays as the last
// battle left it.

#include <string>

#include "game/core/kinds.h"

namespace skyrend {

/// Only builds with the same title meet in matchmaking.
enum class GameTitle { Skyrend };
enum class GameMode { LITE, FULL };
enum class GameDistribution { Standard };
enum class PlatformDistribution { IOS, AMA, GOO, MAC_STORE, OCULUS_GO };

/// The build's identity, the player's choices for the next battle, and weapon constants.
class Global {
 public:
  static inline GameTitle gameTitle = GameTitle::Skyrend;
  static inline GameMode gameMode = GameMode::FULL;
  static inline std::string gameVersion = "3.3.0";
  static inline int gameBundleVersionCode = 25;

  static inline std::string gameDifficultySelector;  ///< the name of a GameDiffMode
  static inline OnlineMode onlineMode = OnlineMode::Survival;
  static inline bool playOnlineMode = false;
  static inline std::string PlayerAircraftName;  ///< of its template
  static inline std::string PlayerAircraftType;  ///< the name of an AircraftType
  static inline int PlayerAircraftTierLevel = 0;
  static inline std::string TerrainPrefabName;
  static inline std::string SelectedMissionPrefabName;
  static inline std::string TakeoffLocation;
  static inline std::string PreviousSceneName;
  static inline int loadoutConfigID = 0;
  static inline int playerSide = 0;  ///< kAllies, kAxis, or kNoSide until chosen

  static inline float bulletVelocity = 820;  ///< m/s, assumed by lead computers that know no guns
  static inline float maxHeatSeekLockAngle = 120;           ///< degrees
  static inline float SemiActiveRadarMissileMalRatio = 20;  ///< % of launches that never guide
  static inline float radarTerrainInterferenceDist = 200;   ///< m
  static inline float spawnGraceDamageTime = 5;             ///< s in which a new unit is unhurt

  /// The first three characters: "3.3" of "3.3.0".
  static std::string shortGameVersion();
  /// Only clients that compose the same text share a lobby.
  static std::string composeGameVersion();
  /// The same for a battle of that map and difficulty, in the present mode.
  static std::string composeGameVersion(std::string_view map, std::string_view difficulty);
  /// Told when the spectator view begins and ends and when the pilot ejects; it has no effect.
  static void tailCamMountDelayMode(int /*mode*/) {}
};

/// In decimal hours. The game clock publishes the time once a second.
class GlobalDayNight {
 public:
  static inline float timeOfDay = 0;
  static inline float timeOfDay_hour = 0;
  static inline float timeOfDay_min = 0;  ///< the minute of the hour

  static constexpr float timeDawn_start = 5.7f;
  static constexpr float timeNoon_start = 6.4f;
  static constexpr float timeDusk_start = 16.9f;
  static constexpr float timeNight_start = 17.5f;
};

/// How much worse the guns aim in the dark, which the game clock sets.
struct NightGunnery {
  static inline float gunner_error_factor = 0;  ///< 1 from 18:00 to midnight
};

class GlobalDifficulty {
 public:
  static inline float fuelConsumptionScale = 3;  ///< times the nominal consumption
  static inline float fuelLoad = 1;              ///< of full internal fuel, at a spawn
  static inline float timeScale = 1;             ///< game minutes a second
  static inline float startHour = -1;            ///< negative: the game clock chooses
  static inline float startMin = -1;
};

/// How the build is distributed, and its links. Empty links open nothing.
class GlobalDist {
 public:
  static inline GameDistribution gameDist = GameDistribution::Standard;
  static inline PlatformDistribution platDist = PlatformDistribution::IOS;

  static inline std::string FaceBookPageURL;
  static inline std::string FaceBookAppURL;
  static inline std::string WebsiteURL;
  static inline std::string CustomerSupportURL;
  static inline std::string AppStore_URL;
  static inline std::string AppStore_FULL_URL;

  /// Whether this build is that edition.
  static bool isEdition(GameDistribution distribution, GameMode mode) {
    return distribution == gameDist && mode == Global::gameMode;
  }
};

/// The face values of the medals. Prices and conversions go by GlobalPilotProfile.
class GlobalEconomy {
 public:
  static constexpr int silverMedal = 10;
  static constexpr int goldMedal = 1000;
  static constexpr int gold_silver_ratio = 10;
};

class GlobalText {
 public:
  static constexpr const char* text_AircraftDamaged =
      "This aircraft is out of service \n due to damages from the last battle.\n\n"
      "Please select a different one and \nthis aircraft will be fixed \non your next battle.";
};

/// Keys of local preferences.
class GlobalKey {
 public:
  static constexpr const char* lastCrashAircraftName = "lastCrashAircraftName";
  static constexpr const char* selectedCountry = "FlagSelect_1";  ///< holds a GameCountry's name
};

}  // namespace skyrend
