/*
 * Supplies the wind and the lift that aircraft feel. SimWind and SimWindArea send SetWind, while
 * thermals and ridges work out a rising speed and hand it over as SetLift. Values stay with the
 * receiver until replaced, so the trigger volumes send zero on leaving. WindObjectNET sets up a
 * SimWind from the data that came with its network object.
 */
#include "game/world/air/sim_wind.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/tagged.h"
#include "game/flight/sim_aircraft.h"
#include "services/realtime/network_view.h"

namespace skyrend {
namespace {

constexpr float kAreaWindSpeed = 12;  // m/s
constexpr float kGustRate = 0.1f;     // per second

}  // namespace

COMPONENT(SimWind, FIELDS(windDir, vWindMax, vWindMin, vWind), MESSAGES(SlowUpdate));

void SimWind::SlowUpdate() {
  // The name spells the direction. Diagonals are not normalised.
  const std::string_view name = enumName(windDir);
  // Each axis draws its own strength, with a sign from the letters found: NE with draws of 3 and 7
  // gives (3, 0, 7). Calm contains none of the letters, so both axes are 0.
  const auto along = [&](const char* plus, const char* minus) {
    return static_cast<float>(contains(name, plus) - contains(name, minus)) *
           randomRange(vWindMin, vWindMax);
  };
  gust_ = Vec3{along("E", "W"), 0, along("N", "S")};
}

void SimWind::onStep() {
  // The step is a small share of the remaining difference, so five seconds close only about 40% of
  // it and the wind never jumps to a gust.
  vWind = blend(vWind, gust_, kGustRate * Clock::delta());
  if (player) {
    player->broadcast("SetWind", vWind);
  } else {
    // The player is looked up again whenever the reference is empty; the wind goes out from the
    // following step.
    player = findPlayer();
  }
}

COMPONENT(SimWindArea);

void SimWindArea::onTriggerEnter(Collider& other) {
  if (other.tag() == "Player") other.broadcast("SetWind", object().forward() * kAreaWindSpeed);
}

void SimWindArea::onTriggerLeave(Collider& other) {
  if (other.tag() == "Player") other.broadcast("SetWind", Vec3());
}

COMPONENT(WindManagerNET, FIELDS(windObject, windDir));

COMPONENT(SimThermalLift, FIELDS(aircraft, thermalLayerID, liftSpeed, radius));

float SimThermalLift::risingAt(Vec3 point) const {
  // Only the sideways distance counts, not the height. With the defaults, 75 m off the axis gives
  // 3 * (1 - 0.25) = 2.25 m/s; beyond the radius max holds it at 0, where the formula would turn
  // into sink.
  const float off = length(horizontal(point - object().position()));
  return liftSpeed * std::max(1 - square(off / radius), 0.f);
}

void SimThermalLift::onTriggerStay(Collider& other) {
  // Noted before the layer test, so it also shows layers that get no lift.
  stayingLayer = other.layer();
  if (stayingLayer != thermalLayerID) return;
  aircraft = other.object().root();
  aircraft->broadcast("SetLift", kUp * risingAt(aircraft->position()));
}

void SimThermalLift::onTriggerLeave(Collider& other) {
  if (other.layer() == thermalLayerID) other.object().root().broadcast("SetLift", Vec3());
}

COMPONENT(SimRidgeLift, FIELDS(aircraft, terrainLayer, vWind, maxAGLfactor));

void SimRidgeLift::onStep() {
  if (!aircraft) return;
  const Ref<SimAircraft> flight = aircraft->getBelow<SimAircraft>();
  if (!flight) return;
  const Vec3 before = vWind;
  vWind = flight->vWind;
  // This step works with the wind of the step before. Zero wind must stop here, since reach would
  // be 0 and is divided by below.
  if (before == Vec3()) return;
  const float reach = length(before) * maxAGLfactor;
  const auto hit = Physics::raycast(aircraft->position(), -kUp, reach, layerBit(terrainLayer));
  groundBelow = hit ? hit->distance : -1;
  // The wind names where it comes from; the air moves the other way, up a slope that faces it.
  const Vec3 blowing = -horizontal(before);
  const float was = rising;
  // Only wind blowing against the surface normal lifts; a lee slope gives 0. With 10 m/s, a normal
  // leaning 0.5 into the wind, reach 300 m and ground 150 m below: 10 * 0.5 * (1 - 0.5) = 2.5 m/s.
  rising = hit ? std::max(-dot(blowing, hit->normal), 0.f) * (1 - hit->distance / reach) : 0;
  // One last zero is sent when the lift ends. After that nothing is sent, so lift from another
  // source is not overwritten at every step.
  if (rising > 0 || was > 0) flight->SetLift(kUp * rising);
}

COMPONENT(WindObjectNET, FIELDS(simWind));

void WindObjectNET::onCreate() {
  const NetworkView& view = *get<NetworkView>();
  object().setName(object().name() + toText(view.id));
  const auto data = Value(view.instantiationData()).to<std::vector<float>>();
  // The size is tested before any element is read. An infinite or NaN speed makes the sum
  // non-finite, so one test covers both. The peer that owns the object stops here too, with only
  // the name changed.
  if (view.isMine() || !data || data->size() != 3 || !std::isfinite((*data)[1] + (*data)[2]))
    return;
  // The parent comes first, because WindGenerated is sent upwards from this object.
  object().setParent(Scene::findTagged("WindManager"));
  simWind->windDir = static_cast<SimWind::WindDirection>(truncateToInt((*data)[0]));
  simWind->vWindMax = (*data)[1];
  simWind->vWindMin = (*data)[2];
  sendUp("WindGenerated", simWind->windDir);
}

}  // namespace skyrend
