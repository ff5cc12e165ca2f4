/*
 * Runs the clock of the day and turns its object to match. Once a second OneSecond adds game
 * minutes and publishes the hour to the globals that lights and colours read, while onFrame eases
 * the roll towards the angle for that hour. The rate is kept in GlobalDifficulty::timeScale, so
 * setting a time does not by itself start the clock. SunController, at the end, is independent: it
 * keeps its own hour and drives one light and the ambient colour.
 */
#include "game/world/sky/sun_moon_controller.h"

#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/tagged.h"
#include "game/world/sky/env_color_controller.h"

namespace skyrend {
namespace {

constexpr float kDegreesPerHour = 15;
constexpr float kRunningScale = 0.5f;  // game minutes a second
constexpr float kLongDayStart = 5;     // h; by day the clock runs at half its rate
constexpr float kLongDayEnd = 19;

/// True when it passes midnight.
bool addMinutes(float& hour, float& minute, float step) {
  minute += step;
  if (minute < 60) return false;
  // Minutes start again at 0, and a step carries one hour at most: 23 h 59.75 min plus 0.5 gives 0
  // h 0 min and true.
  minute = 0;
  hour = hour + 1 > 23 ? 0 : hour + 1;
  return hour == 0;
}

float degreesPastNoon(float hour, float minute) {
  // 15:30 gives 3.5 * 15 = 52.5 degrees, and the morning is negative.
  return (hour - 12 + minute / 60) * kDegreesPerHour;
}

}  // namespace

STATICS(SunMoonController, gunner_error_factor);
COMPONENT(SunMoonController,
          FIELDS(hour, minute, day, timeOfDay, timeScale, SunAltitudeAngle,
                 environmentColorController),
          MESSAGES(SetSunMoonTimeHour, SetSunMoonTimeMintue, OneSecond, DisableEnvColorController),
          CALLED(SetTime, ActivateCampaignClock), ORDER(-10));

void SunMoonController::onStart() {
  const GameDiffMode difficulty = GlobalGamePlayInterface::gameDiffMode;
  if (difficulty == GameDiffMode::Easy || difficulty == GameDiffMode::Hard) {
    SetTime(12, 0, 0, false);
    // The repeating message is not started here, so one call by hand publishes noon.
    OneSecond();
    environmentColorController->broadcast("SetTargetColor");
    // With time standing still the colours stay the same, so the environment can be switched off
    // after a minute.
    callAfter("DisableEnvColorController", 60);
  } else if (difficulty == GameDiffMode::Realistic) {
    SetTime(6, 0, kRunningScale, false);
    run();
  }
  // A start hour overrides the time chosen above. At 1/60 of a minute per second the clock keeps
  // real time by night and half of that by day.
  if (GlobalDifficulty::startHour > -1) {
    hour = GlobalDifficulty::startHour;
    minute = GlobalDifficulty::startMin;
    GlobalDifficulty::timeScale = 1.f / 60;
    run();
  }
  // Starts at the target, so that the sky does not swing into place.
  z = targetRoll();
}

void SunMoonController::SetTime(int newHour, int newMinute, float minutesPerSecond,
                                bool enableTimeProgress) {
  hour = static_cast<float>(newHour);
  minute = static_cast<float>(newMinute);
  GlobalDifficulty::timeScale = minutesPerSecond;
  if (enableTimeProgress) runWithColors();
}

void SunMoonController::ActivateCampaignClock() {
  GlobalDifficulty::timeScale = kRunningScale;
  runWithColors();
}

void SunMoonController::run() {
  // A second repeat of the message would double the speed of the clock.
  if (!isPending("OneSecond")) repeat("OneSecond", 1, 1);
}

void SunMoonController::runWithColors() {
  // Undoes the switching off planned in onStart, whether it is still waiting or has already
  // happened.
  cancel("DisableEnvColorController");
  environmentColorController->object().setActive(true);
  run();
}

void SunMoonController::DisableEnvColorController() {
  // Colours jump to their targets and are applied first, because an inactive environment no longer
  // does so in its frames.
  environmentColorController->broadcast("SetTargetColor");
  environmentColorController->apply();
  environmentColorController->object().setActive(false);
}

void SunMoonController::OneSecond() {
  const float before = hour + minute / 60;
  const bool longDay = before >= kLongDayStart && before <= kLongDayEnd;
  // A scale of 0.5 becomes 0.25 by day, so an hour lasts four real minutes, against two by night.
  timeScale = GlobalDifficulty::timeScale * (longDay ? 0.5f : 1);
  if (addMinutes(hour, minute, timeScale)) ++day;
  publish();
}

void SunMoonController::SetSunMoonTimeHour(int newHour) {
  hour = static_cast<float>(newHour);
  publish();
}

void SunMoonController::SetSunMoonTimeMintue(int newMinute) {
  minute = static_cast<float>(newMinute);
  publish();
}

void SunMoonController::publish() {
  timeOfDay = hour + minute / 60;
  GlobalDayNight::timeOfDay = timeOfDay;
  GlobalDayNight::timeOfDay_hour = hour;
  GlobalDayNight::timeOfDay_min = minute;
  gunner_error_factor = timeOfDay > 18 ? 1 : 0;
}

// Gives -180 at 6:00, -90 at noon and 0 at 18:00.
float SunMoonController::targetRoll() const { return degreesPastNoon(hour, minute) - 90; }

void SunMoonController::onFrame() {
  if (!player) player = findPlayer();
  // Takes on only the player's height; the horizontal position stays.
  if (player) object().setPosition(horizontal(object().position()) + kUp * player->position().y);
  // At midnight the target goes from 90 to -270, which is the same direction, so this has to blend
  // angles and not plain numbers.
  z = blendAngle(z, targetRoll(), Clock::delta());
  object().setLocalEuler({90 - SunAltitudeAngle, object().localEuler().y, z});
}

COMPONENT(EnvTimeSetter, FIELDS(start_hour, start_min, timeScale), MESSAGES(LateStart));

void EnvTimeSetter::onStart() { callAfter("LateStart", 5); }

void EnvTimeSetter::LateStart() {
  // Replaces the time that the controller chose in its own onStart. The scene must have such a
  // controller.
  Scene::first<SunMoonController>()->SetTime(start_hour, start_min, timeScale, true);
}

COMPONENT(SunController, FIELDS(hour, minute, timeScale, sunLight), MESSAGES(OneSecond));

void SunController::onStart() { repeat("OneSecond", 1, 1); }

void SunController::OneSecond() { addMinutes(hour, minute, timeScale); }

void SunController::onFrame() {
  // Here 6:00 gives 0, noon 90 and 18:00 180, so the sun is up between 0 and 180.
  sunAngle = blend(sunAngle, degreesPastNoon(hour, minute) + 90, Clock::delta());
  if (sunAngle < 0 || sunAngle > 180) return;
  // Peaks at 1 at noon and falls to 0 at both horizons; 45 and 135 degrees give 0.5.
  sunLight->intensity = std::min(sunAngle, 180 - sunAngle) / 90;
  sunLight->object().setLocalEuler({sunAngle, 0, 0});
  RenderSettings::ambience().ambient = colors::kWhite.scaled(sunLight->intensity);
}

}  // namespace skyrend
