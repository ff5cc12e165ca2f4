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

/// Makes the battle's wind objects. Each peer's map carries its own wind, so it makes none yet.
class WindManagerNET final : public Component {
 public:
  Template windObject;  ///< with a WindObjectNET
  SimWind::WindDirection windDir = SimWind::WindDirection::N;

  void GenerateWinds(bool /*isOnline*/) {}
};

/// A rising column of warm air, as a trigger volume. What flies in it on its layer is lifted: the
/// air rises fastest on the column's axis, and not at all at its wall.
class SimThermalLift final : public Component, public TriggerListener {
 public:
  Ref<Object> aircraft;     ///< the last that stayed in it
  int thermalLayerID = 12;  ///< the layer of what it lifts
  int stayingLayer = -1;    ///< of what stayed in it last
  float liftSpeed = 3;      ///< m/s, on the axis
  float radius = 150;       ///< m, of the column

  /// At that point, m/s upwards.
  float risingAt(Vec3 point) const;

 private:
  void onTriggerStay(Collider& other) override;
  void onTriggerLeave(Collider& other) override;
};

/// Wind that strikes a slope and rises. It follows the aircraft's wind, and sounds the ground below
/// it to the height within which a ridge lifts it: the wind blowing into the slope rises along it,
/// less the higher the aircraft is within that height.
class SimRidgeLift final : public Component {
 public:
  Ref<Object> aircraft;
  int terrainLayer = 8;
  Vec3 vWind;               ///< m/s, the aircraft's wind at the last step
  float maxAGLfactor = 30;  ///< s: the sounded height is the wind's speed times this
  float groundBelow = -1;   ///< m, the height above the ground found last; -1 if none
  float rising = 0;         ///< m/s, given to the aircraft at the last step

 private:
  void onStep() override;
};

/// A wind that one peer instantiates for all. Its data: direction, greatest and least speed.
class WindObjectNET final : public Component {
 public:
  Ref<SimWind> simWind;

 private:
  void onCreate() override;
};

}  // namespace skyrend
