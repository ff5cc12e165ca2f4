// The hour of a battle shows in its light: at dusk the sun stands low and the scene darkens.

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "game/world/sky/sun_moon_controller.h"
#include "support/battle.h"

namespace skyrend {
namespace {

/// The clock publishes a new hour at its next step, the colours take it up at their next slow
/// update, and the sun eases onto its angle in a few seconds more.
constexpr float kSettling = 6;  // s

float meanBrightness(const Image& image) {
  double sum = 0;
  const auto bytes = image.bytes();
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
    sum += bytes[i] + bytes[i + 1] + bytes[i + 2];
  return static_cast<float>(sum / (static_cast<double>(bytes.size()) / 4 * 3 * 255));
}

struct Daylight {
  float sunElevation;  ///< degrees above the horizon
  Color sunColor;
  float brightness;  ///< 0 to 1, over the view from behind the aircraft
};

Daylight daylightAt(Battle& battle, int hour, int minute) {
  Scene::first<SunMoonController>()->SetTime(hour, minute, 0, true);
  battle.wait(kSettling);
  const Object& aircraft = Battle::player();
  Object& eye = Scene::create("Photographer");
  eye.setPosition(aircraft.position() + fromEuler(0, aircraft.euler().y, 0) * Vec3(-6, 3, -14));
  eye.lookAt(aircraft.position());
  auto& camera = eye.add<Camera>();
  camera.depth = 100;
  camera.layers = Camera::main()->layers;
  const float brightness = meanBrightness(battle.display().capture());
  eye.destroy();
  const Object& sun = *Scene::find("Sun");
  return {.sunElevation = std::asin(-sun.forward().y) / kDegToRad,
          .sunColor = sun.get<Light>()->color,
          .brightness = brightness};
}

TEST(Daylight, DuskLightsTheRunwayLowAndWarmAndDimmerThanNoon) {
  Battle battle(
      {.vehicle = "US_P51D", .difficulty = GameDiffMode::Hard, .map = "Terrain_Guadalcanal"});
  battle.wait(3);
  const Daylight noon = daylightAt(battle, 12, 0);
  const Daylight dusk = daylightAt(battle, 17, 10);
  // The noon sun stands 80 degrees high on this map, and the rig turns 15 degrees an hour.
  EXPECT_NEAR(noon.sunElevation, 80, 1);
  EXPECT_NEAR(dusk.sunElevation, 12.5, 1);
  EXPECT_LT(dusk.sunColor.b, noon.sunColor.b - 0.2f) << "the setting sun is orange";
  EXPECT_LT(dusk.brightness, 0.9f * noon.brightness);
}

}  // namespace
}  // namespace skyrend
