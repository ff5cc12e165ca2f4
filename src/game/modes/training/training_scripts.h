#pragma once

// The instructors of the five trainings. Each sits on its mission's root.

#include "engine/core.h"

namespace skyrend {

/// Waits for the player's vehicle, talks the player through a lesson, pays for it and ends the
/// battle.
class TrainingScript : public Component {
 public:
  int award_XP = 2000;

 protected:
  using Lines = std::vector<std::string>;

  static constexpr float kBriefingDelay = 5;  ///< s after the vehicle has appeared
  static constexpr float kQuitDelay = 10;     ///< s

  void onStart() override { repeat("SlowUpdate", 1, 1); }
  virtual void onPlayerFound(Object& player);
  virtual Routine lesson() = 0;

  void say(const Lines& lines) { sendUp("showTexts", lines); }
  /// Returns when the last line has begun.
  Routine sayAndWait(Lines lines);
  /// Adds the award to the pilot's XP; returns the praise with the award told after it.
  static Lines pay(int xp, Lines praise);
  /// Says the lesson's last words and ends the battle that long after they begin. Where the
  /// message line is off the screen, as under the spawn map of a pupil who went down with his last
  /// victim, the words wait until it is back, and the battle waits with them: a lesson is not over
  /// before the pupil has been told how it went.
  Routine closeLesson(Lines lines, float quitDelay);
  /// Leaves what is near to be seen without a mark over it.
  static void markOnlyDistantTargets();

 private:
  void SlowUpdate();
  void _Start_TutorialBasicControls() { broadcast("Start_TutorialBasicControls"); }
  Routine Start_TutorialBasicControls() { return lesson(); }
  void QuitGame();
};

class TutorialTakeoffLanding final : public TrainingScript {
 public:
  TutorialTakeoffLanding() { award_XP = 500; }

  std::vector<Ref<Object>> waypoints;  ///< it shows the first, and each shows the next
  Ref<Object> takeOffHint;             ///< optional: is shown once the controls have been read

 private:
  void onStart() override;
  Routine lesson() override;
  void OnWaypointCompleted(const std::string& wpName);
};

class TutorialDiveBombing final : public TrainingScript {
 public:
  static constexpr int kLoadout = 4;

  std::vector<Ref<Object>> waypoints;  ///< it shows the first, and each shows the next

 private:
  void onCreate() override;
  void onStart() override;
  Routine lesson() override;
  void OnWaypointCompleted(const std::string& wpName);
};

/// A training that is passed by shooting aircraft down.
class KillGoalTraining : public TrainingScript {
 public:
  float win_kill_count = 2;

 protected:
  /// Says the lines, and then begins to watch the count.
  Routine briefAndWatch(Lines lines);
  /// Empty if nothing was earned.
  virtual std::optional<int> earnings() const;
  virtual void reportProgress();

 private:
  void CheckMissionEnded();
  void MissionEnded();

  int prev_my_air_kill = 0;
};

class TutorialAerialGunner final : public KillGoalTraining {
 public:
  static constexpr int kLoadout = 3;

  TutorialAerialGunner() { win_kill_count = 4; }

  Ref<Object> seatHint;    ///< optional: shown until the player is in a turret
  Ref<Object> turretHint;  ///< optional: shown while he is

 private:
  void onCreate() override;
  void onStart() override;
  void ShowSeatHint();
  void onPlayerFound(Object& player) override;
  /// Makes the aircraft the lesson's: it circles by itself, and its gunners leave the fighters to
  /// the pupil.
  void lend(Object& player);
  Routine lesson() override;
  std::optional<int> earnings() const override { return award_XP; }

  /// The last aircraft so made, once there has been one; empty inside once it is gone.
  std::optional<Ref<Object>> lent_;
  void reportProgress() override {}
};

class TutorialBomberIntercept final : public KillGoalTraining {
 private:
  Routine lesson() override;
  std::optional<int> earnings() const override;
};

class TutorialDogfightBasic final : public KillGoalTraining {
 private:
  void onPlayerFound(Object& /*player*/) override { callAfter("_Start_Tutorial", kBriefingDelay); }
  void _Start_Tutorial() { broadcast("Start_Tutorial"); }
  Routine Start_Tutorial() { return lesson(); }
  Routine lesson() override;
};

}  // namespace skyrend
