#pragma once

#include "engine/core.h"
#include "game/core/global.h"

namespace skyrend {

class EnvColorController;
class Light;

/// The battle's clock. It turns the rig that carries the sun and the moon, and publishes the time
/// in GlobalDayNight.
class SunMoonController final : public Component, public NightGunnery {
 public:
  float hour = 12;
  float minute = 0;
  float day = 1;
  float timeOfDay = 0;          ///< hours
  float timeScale = 1;          ///< the minutes that the last step added
  float SunAltitudeAngle = 90;  ///< degrees at noon, from the northern horizon
  Ref<EnvColorController> environmentColorController;

  void SetTime(int newHour, int newMinute, float minutesPerSecond, bool enableTimeProgress);
  void ActivateCampaignClock();
  /// The time that the room's master gives. It is published at once, so that a clock that stands
  /// (as it does in the arcade difficulties) still lets the colours follow the sun to that hour.
  void SetSunMoonTimeHour(int newHour);
  void SetSunMoonTimeMintue(int newMinute);

 private:
  void onStart() override;
  void onFrame() override;
  void OneSecond();
  void DisableEnvColorController();
  void publish();

  void run();
  void runWithColors();
  float targetRoll() const;

  float z = 0;  ///< degrees, the rig's roll
  Ref<Object> player;
};

/// On a mission: sets the time at which it takes place.
class EnvTimeSetter final : public Component {
 public:
  int start_hour = 0;
  int start_min = 0;
  float timeScale = 0.5f;  ///< game minutes a second

 private:
  void onStart() override;
  void LateStart();
};

/// A clock of its own for a scene that has only a sun.
class SunController final : public Component {
 public:
  float hour = 12;
  float minute = 0;
  float timeScale = 1;  ///< game minutes a second
  Ref<Light> sunLight;

 private:
  void onStart() override;
  void onFrame() override;
  void OneSecond();

  float sunAngle = 0;  ///< degrees from the morning's horizon
};

}  // namespace skyrend
