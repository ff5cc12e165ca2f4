#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

/// A map's wind, as the player's vehicle feels it: it eases towards a new gust every five seconds.
class SimWind final : public Component {
 public:
  enum class WindDirection { N, S, E, W, NE, NW, SE, SW, Calm };

  WindDirection windDir = WindDirection::N;
  float vWindMax = 10;  ///< m/s, along each axis
  float vWindMin = 1;
  Vec3 vWind;  ///< m/s, as sent

 private:
  void onStart() override { repeat("SlowUpdate", 0, 5); }
  void onStep() override;
  void SlowUpdate();

  Vec3 gust_;
  Ref<Object> player;
};

/// A trigger volume in which a steady wind blows along its +z.
class SimWindArea final : public Component, public TriggerListener {
 private:
  void onTriggerEnter(Collider& other) override;
  void onTriggerLeave(Collider& other) override;
};

/// A wind that one peer instantiates for all. Its data: direction, greatest and least speed.
class WindObjectNET final : public Component {
 public:
  Ref<SimWind> simWind;

 private:
  void onCreate() override;
};

}  // namespace skyrend
