#pragma once

#include "engine/core.h"

namespace skyrend {

class Player;

/// An airman who has come down by parachute. He turns to a rescuer, waves, runs to him, and earns
/// whoever carries him home a credit.
class AI_Downed_Pilot final : public Component {
 public:
  enum class ActionPhase { A_WaitForRescue, B_WaveForRescue, C_RunForRescue, D_OnBoard, E_Release };

  static constexpr float kMass = 80;  ///< kg

  Ref<Player> ownerPlayer;  ///< who carries him, known on that player's device only
  ActionPhase currentActionPhase = ActionPhase::A_WaitForRescue;
  LayerMask transportLayer = 0;
  float transportRadius = 1000;      ///< m within which he notices a rescuer
  float willwaveRadius = 500;        ///< m
  float willrunRadius = 200;         ///< m
  float transportMinAlt = 100;       ///< m; whoever is higher above him is only passing
  float camMountPivot_maxDist = 20;  ///< m; a camera that is nearer at first stays with him
  /// His figure in each phase.
  Ref<Object> go_A_WaitForRescue, go_B_WaveForRescue, go_C_RunForRescue, go_D_OnBoard, go_E_Release;
  Ref<Object> tRescuerer;

  void OnBoardNow();
  void SetOwnerPlayer(Ref<Player> player) { ownerPlayer = player; }
  void ReleaseNow(Vec3 position);
  void TotalDamage() { object().destroy(); }

 private:
  void onStart() override;
  void onFrame() override;

  void actionSearchForRescue();

  bool isWithinReach(const Object& rescuer) const;
  ActionPhase phaseForRescuer() const;
  void showFigure();
  void standUpright();
  void move(bool running);

  std::optional<ActionPhase> prevActionPhase;  ///< whose figure is shown
  float speed_ = 0;                            ///< m/s
};

}  // namespace skyrend
