/*
 * Drives small visual and sound effects from the state of an aircraft or the camera. The propeller
 * disc is faded each frame by viewing angle, the sonic bang fires on a change of speed range, and
 * the plain shadow is checked twice a second. ShadowManager's act flag separates being allowed to
 * show from being wanted at the moment.
 */
#include "game/world/effects/aircraft_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/core/layers.h"
#include "game/core/settings/global_graphics.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr float kEdgeOn = 84;  // degrees from the axis

}  // namespace

COMPONENT(PropAngleEffect, FIELDS(spinPropRenderer));
COMPONENT(PropAngleEffect_vectorUp, BASE(PropAngleEffect));

void PropAngleEffect::onStart() {
  // The original colour is kept because onFrame writes a new alpha into the material each time.
  color_ = get<Renderer>()->ownMaterial().color();
  if (GlobalGraphics::isFrugal()) object().destroy();
}

void PropAngleEffect::onFrame() {
  Renderer& disc = *get<Renderer>();
  const Ref<Camera> camera = Camera::main();
  if (!spinPropRenderer || !spinPropRenderer->enabled() || !camera) return disc.setEnabled(false);
  const float angle = angleBetween(axis(), object().position() - camera->object().position());
  // Folding the angle at 90 treats front and back alike. At 87 degrees the share is 3 / 7, or 0.17
  // alpha at opacity 0.4; edge-on it is 6 / 7, and up to 84 the disc is switched off.
  const float share = std::max(std::min(angle, 180 - angle) - kEdgeOn, 0.f) / 7;
  disc.setEnabled(share > 0);
  if (share > 0) disc.ownMaterial().setColor("_Color", color_.withAlpha(share * opacity()));
}

COMPONENT(SuoerSonicEffect, FIELDS(aircraft, superSonicSpeed, isSuperSonic));

void SuoerSonicEffect::onFrame() {
  // exchange hands back the last frame's state, so the bang comes once per crossing and can come
  // again after the speed has dropped below the limit.
  const bool was = std::exchange(isSuperSonic, aircraft->fwdAirspeed >= superSonicSpeed);
  if (was || !isSuperSonic) return;
  get<AudioSource>()->play();
  if (const auto camera = Camera::main()) camera->broadcast("ShakeCamera", 5.f);
}

COMPONENT(ShadowManager, FIELDS(simAircraft, projector, maxShadowAGL, act),
          MESSAGES(SlowUpdate, Explode, TurnOffFakeShadow), UNSENT(TurnOnFakeShadow));

void ShadowManager::onStart() {
  // The projector takes the layers to leave out, hence the inverted mask: the shadow falls on
  // ground layers only.
  projector->ignoreLayers = ~layers::kGroundMask;
  repeat("SlowUpdate", 0, 0.5f);
}

void ShadowManager::SlowUpdate() {
  const bool wanted = GlobalGraphics::realtimeShadow != 1 && simAircraft &&
                      simAircraft->altitudeAGL <= maxShadowAGL;
  // While act is false this may switch the projector off but not on, so TurnOffFakeShadow is not
  // undone by the next check.
  if (act || !wanted) projector->setEnabled(wanted);
}

// The assignment's value is passed on, which sets flag and projector together without waiting for
// SlowUpdate.
void ShadowManager::TurnOffFakeShadow() { projector->setEnabled(act = false); }
void ShadowManager::TurnOnFakeShadow() { projector->setEnabled(act = true); }

COMPONENT(ShadowSwitcher, FIELDS(shadowMaterial, foldedShadow));

// The material is shared, so whatever else uses it gets the folded outline as well.
void ShadowSwitcher::onStart() { shadowMaterial->setTexture("_ShadowTex", foldedShadow); }

}  // namespace skyrend
