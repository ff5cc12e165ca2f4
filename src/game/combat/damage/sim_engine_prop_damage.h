#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

class Body;
class Mesh;
class MeshRenderer;
class SimEngineDamageManager;

/// Bends a propeller that strikes something, and stops its engine. Its object is a trigger volume.
class SimEnginePropDamage final : public Component, public TriggerListener {
 public:
  Ref<SimEngineDamageManager> engineDamageManager;
  std::vector<Ref<SimEnginePropDamage>> otherProps;
  int mySide = 0;
  Ref<MeshRenderer> meshProp;
  std::shared_ptr<Mesh> meshPropDamaged;
  std::vector<Ref<Object>> objectsToHide;  ///< the spinning disc
  bool isAI = false;
  bool act = false;  ///< strikes count
  bool isDamaged = false;

  void ExecutePropDamage();
  void ExecutePropDamage_NAME(const std::string& propeller);
  void RePair();
  void SetSide(int side) { mySide = side; }
  void SetRigidbodyRef(Ref<Body> body) { mainRig_ = body; }
  void SetAIAircraft() { isAI = true; }

 private:
  void onCreate() override;
  void onTriggerStay(Collider& other) override;

  void LateStart() { act = true; }
  void LateDamage();
  void LateEject();

  bool isTurning() const;

  Ref<Body> mainRig_;
  Ref<Object> struck_;
  std::shared_ptr<Mesh> normalMesh_;
};

}  // namespace skyrend
