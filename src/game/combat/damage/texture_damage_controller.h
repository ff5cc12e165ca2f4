#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class Renderer;
class Texture;

/// Shows a part's wear as decals in three stages, and a fourth when the vehicle explodes.
class TextureDamageController final : public Component {
 public:
  std::vector<Ref<Renderer>> targetRenderers;
  std::shared_ptr<Texture> damage1, damage2, damage3, damage4;
  bool isExplode = false;

  void Damage();
  void Explode();
  void RePair();
  void REMOTE_ApplyDamageTexture1(const std::string& part) { replay(part, damage1); }
  void REMOTE_ApplyDamageTexture2(const std::string& part) { replay(part, damage2); }
  void REMOTE_ApplyDamageTexture3(const std::string& part) { replay(part, damage3); }
  void REMOTE_ApplyDamageTexture4(const std::string& part) { replay(part, damage4); }
  void SetRigidbodyRef(Ref<Body> body) { mainRigid_ = body; }

 private:
  void apply(Name report, const std::shared_ptr<Texture>& decal);
  void replay(const std::string& part, const std::shared_ptr<Texture>& decal);
  void show(const std::shared_ptr<Texture>& decal);

  Ref<Body> mainRigid_;
  std::vector<std::shared_ptr<Texture>> originals_;  ///< by renderer, noted at the first change
};

}  // namespace skyrend
