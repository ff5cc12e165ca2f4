#pragma once

#include "engine/core.h"

namespace skyrend {

class Material;
class Projector;
class Renderer;
class SimAircraft;
class Texture;

/// Shows its own renderer, a disc with some thickness, while the propeller's flat blur is seen
/// edge-on and would vanish.
class PropAngleEffect : public Component {
 public:
  Ref<Renderer> spinPropRenderer;

 protected:
  virtual Vec3 axis() const { return object().forward(); }
  virtual float opacity() const { return 0.4f; }
  void onStart() override;
  void onFrame() override;

 private:
  Color color_;
};

/// The same for a rotor.
class PropAngleEffect_vectorUp final : public PropAngleEffect {
 private:
  Vec3 axis() const override { return object().up(); }
  float opacity() const override { return 0.2f; }
};

/// A bang and a shake at the speed of sound.
class SuoerSonicEffect final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  float superSonicSpeed = 343;  ///< m/s
  bool isSuperSonic = false;

 private:
  void onFrame() override;
};

/// Projects a plain shadow under a low aircraft when real ones are switched off.
class ShadowManager final : public Component {
 public:
  Ref<SimAircraft> simAircraft;
  Ref<Projector> projector;
  float maxShadowAGL = 10;  ///< m
  bool act = true;

 private:
  void onStart() override;
  void SlowUpdate();
  void Explode() { object().setActive(false); }
  void TurnOffFakeShadow();
  void TurnOnFakeShadow();
};

/// Gives the plain shadow the outline of folded wings.
class ShadowSwitcher final : public Component {
 public:
  std::shared_ptr<Material> shadowMaterial;
  std::shared_ptr<Texture> foldedShadow;

 private:
  void onStart() override;
};

}  // namespace skyrend
