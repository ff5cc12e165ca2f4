/*
 * Runs the lessons inside the battle: a script waits for the player's aircraft, and after a delay
 * its lesson speaks through the message line. The flight lessons go on by the names of completed
 * waypoints, the others by checking the session's count of air kills. Success is paid into the
 * pilot's profile before the closing lines are said, and each ending leaves the battle through a
 * delayed QuitGame. The routines wait by polling shared flags such as NaviText::isBusy, so the
 * order of saying and waiting sets the pace.
 */
#include "game/modes/training/training_scripts.h"

#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/cockpit/hud/navi_text.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/tagged.h"
#include "game/flight/sim_aircraft.h"
#include "game/modes/offline_launch.h"
#include "game/modes/training/training_manager.h"

namespace skyrend {
namespace {

constexpr float kNearestMark = 500;     // m
constexpr float kLiftOffSpeed = 30;     // m/s
constexpr float kRollOutTime = 30;      // s from the landing to the menu
constexpr float kFirstCheckDelay = 15;  // s after the briefing
constexpr float kCheckPeriod = 5;       // s
// The bomber briefing names this cost and the next in its text, so they have to change together.
constexpr int kDeathCost = 100;         // XP
constexpr int kBailOutCost = 50;        // XP

// The message line shows a text for as long as it is long, so blanks hold it on the screen.
std::string padded(std::string_view text, int length) {
  // Fills up to a total length: padded("FULL throttle!", 48) adds 34 blanks to 14 characters. A
  // text already that long stays as it is.
  return fmt::format("{:<{}}", text, length);
}
// Unlike padded, this adds the same amount whatever the text's length: a line break and then
// `blanks` blanks, so 10 makes the text 11 characters longer.
std::string held(std::string_view text, int blanks) {
  return fmt::format("{}\n{:{}}", text, "", blanks);
}

// False too while there is no player or he has no SimAircraft, so a routine that waits on it
// simply keeps waiting.
bool playerHasLiftOffSpeed() {
  const Ref<Object> player = findPlayer();
  const Ref<SimAircraft> aircraft = player ? player->getBelow<SimAircraft>() : nullptr;
  return aircraft && aircraft->fwdAirspeed >= kLiftOffSpeed;
}

/// Off the runway and going up: the wheels may come up now, and not before.
bool playerClimbsAway() {
  constexpr float kClearOfTheRunway = 15;  // m
  const Ref<Object> player = findPlayer();
  const Ref<SimAircraft> aircraft = player ? player->getBelow<SimAircraft>() : nullptr;
  return aircraft && aircraft->altitudeAGL > kClearOfTheRunway && aircraft->verticalSpeed > 0;
}

}  // namespace

COMPONENT(TrainingScript, FIELDS(award_XP),
          MESSAGES(SlowUpdate, _Start_TutorialBasicControls, Start_TutorialBasicControls,
                   QuitGame));

void TrainingScript::SlowUpdate() {
  const Ref<Object> player = findPlayer();
  if (!player) return;
  // Cancelled before the call, so that the first aircraft found sets off the lesson and later
  // ticks do not set it off again.
  cancel("SlowUpdate");
  onPlayerFound(*player);
}

// An override has to call this as well, or the briefing is never scheduled.
void TrainingScript::onPlayerFound(Object& /*player*/) {
  callAfter("_Start_TutorialBasicControls", kBriefingDelay);
}

// Takes the lines by value, since the routine lives on after the call and a reference to a
// caller's temporary would dangle. It looks once a second, so it may end up to a second after the
// message line falls idle.
Routine TrainingScript::sayAndWait(Lines lines) {
  say(lines);
  while (NaviText::isBusy) co_await seconds(1);
}

// Credits and saves at once, not when the praise is shown: as an argument of closeLesson it runs
// before that routine starts to wait. The sum goes into the silver amount, though the pupil reads
// it as XP. Each call pays again, so callers must see to it that a success gets here once.
TrainingScript::Lines TrainingScript::pay(int xp, Lines praise) {
  GlobalPilotProfile::SetSilverAmount(GlobalPilotProfile::player_silverMedal_amount + xp);
  GlobalPilotProfile::SaveSettings(true);
  praise.push_back(fmt::format("You've earnt {} XP", xp));
  return praise;
}

// Holds the closing lines back until the message line is active. The delay to QuitGame counts from
// when they are said, so a wait here puts off the exit too.
Routine TrainingScript::closeLesson(Lines lines, float quitDelay) {
  constexpr float kLook = 0.25f;  // s
  while (!NaviText::isActive) co_await seconds(kLook);
  say(lines);
  callAfter("QuitGame", quitDelay);
}

// Reaches the HUD scripts that are in the scene at the time of the call; one added later is not
// changed.
void TrainingScript::markOnlyDistantTargets() {
  for (const auto marks : Scene::all<HUDHightLightScript>()) marks->minRadius = kNearestMark;
}

void TrainingScript::QuitGame() { leaveBattle(object(), false); }

// Take-off and landing

COMPONENT(TutorialTakeoffLanding, BASE(TrainingScript), FIELDS(waypoints, takeOffHint),
          MESSAGES(OnWaypointCompleted));

void TutorialTakeoffLanding::onStart() {
  TrainingScript::onStart();
  markOnlyDistantTargets();
}

Routine TutorialTakeoffLanding::lesson() {
  static const Lines kWelcome{
      "Welcome to Pearl Harbor",
      "Today we are going to learn the basic\n of aircraft take-off and landing.",
      "Start with a quick tour on the basic controls."};
  static const Lines kLiftOff{
      "Now slightly pull up the control to lift off.",
      "Pull up too quickly or climbing too sharp will stall your aircraft."};

  co_await sayAndWait(kWelcome);
  const auto tutorialManager = Scene::first<MainGamePlayTutoriaManager>();
  tutorialManager->Start_TutorialBasicControls();
  while (tutorialManager->tutorialRunning) co_await seconds(1);

  if (takeOffHint) takeOffHint->setActive(true);
  // Said without waiting, because the pupil may reach lift-off speed while the lines still show.
  // The wait below also tests the panel's flag, as the panel can be opened again by message during
  // the run.
  say({"Increase throttle to 100% power to start take-off.",
       "Do not pull up until your speed reachs 80 mph or become green."});
  while (tutorialManager->tutorialRunning || !playerHasLiftOffSpeed()) co_await seconds(0.25f);

  waypoints.at(0)->setActive(true);
  co_await sayAndWait(kLiftOff);
  // A hop off the runway is no climb: the wheels raised at its top would come down on the belly.
  constexpr float kClimbingFor = 2;  // s
  constexpr float kLook = 0.25f;     // s
  // Adds up an unbroken climb: eight good looks in a row, 8 × 0.25 s, make the 2 s. One look that
  // fails sets the sum back to 0, so after seven good ones (1.75 s) a dip starts the count afresh.
  for (float climbing = 0; climbing < kClimbingFor;) {
    co_await seconds(kLook);
    climbing = playerClimbsAway() ? climbing + kLook : 0;
  }
  say({"Excellent! ", "Tap on GEAR button to retract the landing gear.",
       "Retract landing gear will minimize airdrag and \nwill increase speed significantly.",
       "Maintain your heading and follow the waypoint arrows.",
       "Climb to 3000 ft straight until we reachs the waypoint ahead.",
       "Watch your speed, always maintain speed above 100 mph."});
}

void TutorialTakeoffLanding::OnWaypointCompleted(const std::string& wpName) {
  static const std::map<std::string, Lines> kAdvice{
      {"WP_1",
       {"Nice job! Proceed to next waypoint", "Tap on VIEW button for checkout other views."}},
      {"WP_2", {"Proceed to next waypoint", "Tap on FIRE button to test your guns."}},
      {"WP_2.5", {"Proceed to next waypoint"}},
      {"WP_3", {"Proceed to next waypoint.", "Why not try some maneuvers and aerobatics."}},
      {"WP_4",
       {"Great flight!", "Time for descent and land.",
        "Reduce throttle, reduce speed to 150 mph."}},
      {"WP_5",
       {"Base approach!", "Maintain 150 mph",
        "Tap on GEAR to lower the undercarrige once speed is below 200 mph.",
        "Make sure landing gear is down (GREEN button)"}},
      {"WP_6", {"Final approach!", "Use throttle to maintain 120 mph.", "Touch down at 80 mph."}},
  };
  // A name without an entry is passed over in silence. WP_7 has none, since it ends the lesson
  // below.
  if (kAdvice.contains(wpName)) say(kAdvice.at(wpName));
  if (wpName != "WP_7") return;
  start(closeLesson(pay(award_XP, {"Congratulations!", "Landing is successful."}), kRollOutTime));
}

// Dive bombing

COMPONENT(TutorialDiveBombing, BASE(TrainingScript), FIELDS(waypoints),
          MESSAGES(OnWaypointCompleted));

// Replaces whatever the launch left in the global, so the lesson has its loadout even if its entry
// in the menu names none.
void TutorialDiveBombing::onCreate() { Global::loadoutConfigID = kLoadout; }

void TutorialDiveBombing::onStart() {
  TrainingScript::onStart();
  markOnlyDistantTargets();
}

Routine TutorialDiveBombing::lesson() {
  static const Lines kWelcome{
      "Welcome to Pearl Harbor",
      "Today we are going to learn the basic\n of dive bombing a naval target.",
      "Maintain your current altitude,\nfollow the arrow ahead.",
      padded("Maintain speed at 150 MPH with 75% throttle.", 91)};

  // Switched on before the welcome, whose third line already sends the pupil after the arrow.
  waypoints.at(0)->setActive(true);
  co_await sayAndWait(kWelcome);
  say({padded("We will flip the aircraft on top the ship target,", 91),
       padded("Idle the throttle to deploy airbrakes while diving down,", 91),
       padded("Drop payload at 2,000 feet and \n pull up in the opposite direction.", 90)});
}

void TutorialDiveBombing::OnWaypointCompleted(const std::string& wpName) {
  if (wpName == "WP_1") {
    // The dots do the work of blanks: a longer text stands longer, so they set the pace of the
    // countdown.
    say({"IDLE your throttle,", "Prepare to ROLL LEFT 180 degrees in...", "3..........",
         "2..........", "1..........", "NOW! ROLL and DIVE on target...........",
         "AIM the red crosshair at the ship,", "Wait for my signal for bomb drop."});
  } else if (wpName == "WP_2") {
    say({"RELEASE bombs NOW!", "Pull out and head toward the opposite direction.",
         padded("FULL throttle!", 48), "Land at base to complete the mission."});
  } else if (wpName == "WP_3") {
    // The verdict falls at this waypoint, on the session's ground kills so far. Only the chosen
    // branch is evaluated, so a miss credits nothing; both outcomes then close the lesson alike.
    start(closeLesson(GlobalGameSession::my_Ground_kills > 0
                          ? pay(award_XP, {"Congratulations!", "The bomb hit target."})
                          : Lines{"The bomb missed target.", "Please quit and try again!"},
                      kQuitDelay));
  }
}

// The trainings with a count of kills

COMPONENT(KillGoalTraining, BASE(TrainingScript), FIELDS(win_kill_count),
          MESSAGES(CheckMissionEnded, MissionEnded));

Routine KillGoalTraining::briefAndWatch(Lines lines) {
  co_await sayAndWait(std::move(lines));
  // The checks start after the briefing but compare the session's total, so a kill made while the
  // lines were still showing counts.
  repeat("CheckMissionEnded", kFirstCheckDelay, kCheckPeriod);
}

// Empty means that the goal is not reached, which differs from a result of 0 or less: that is a
// success whose pay has been used up.
std::optional<int> KillGoalTraining::earnings() const {
  if (static_cast<float>(GlobalGameSession::my_Air_kills) < win_kill_count) return std::nullopt;
  return award_XP;
}

void KillGoalTraining::CheckMissionEnded() {
  if (static_cast<float>(GlobalGameSession::my_Air_kills) < win_kill_count) return reportProgress();
  // Stops the checks first, or the next one, 5 s later, would end the mission and pay the award
  // again.
  cancel("CheckMissionEnded");
  MissionEnded();
}

void KillGoalTraining::reportProgress() {
  const int kills = GlobalGameSession::my_Air_kills;
  // Stores the new count and compares the old one in a single step, so a check without a new kill
  // says nothing.
  if (std::exchange(prev_my_air_kill, kills) == kills) return;
  // Only a count below the goal leads here, so with no negative counts the divisor is above 0.
  // With a goal of 3, one kill gives 33 and two give 67.
  const int percent = roundToInt(static_cast<float>(kills) / win_kill_count * 100);
  sendUp("showText", held(fmt::format("Objective is {}% completed!", percent), 33));
}

// Can also arrive as a message before the goal is met; then it pays nothing, says nothing and just
// leaves after the delay.
void KillGoalTraining::MissionEnded() {
  if (const auto xp = earnings()) {
    // Deductions may exceed the award: 100 XP less two deaths at 100 would be -100, and without
    // the floor at 0 the pupil's own savings would pay for it.
    start(closeLesson(pay(std::max(*xp, 0), {"Congratulation!", "Mission accomplished!"}),
                      kQuitDelay));
  } else {
    callAfter("QuitGame", kQuitDelay);
  }
}

COMPONENT(TutorialAerialGunner, BASE(KillGoalTraining), FIELDS(seatHint, turretHint),
          MESSAGES(ShowSeatHint));

void TutorialAerialGunner::onCreate() { Global::loadoutConfigID = kLoadout; }

void TutorialAerialGunner::onStart() {
  TrainingScript::onStart();
  markOnlyDistantTargets();
  // Repeated for the whole lesson, because it also notices a replaced aircraft, which SlowUpdate
  // no longer looks for.
  repeat("ShowSeatHint", 0, 0.25f);
}

void TutorialAerialGunner::ShowSeatHint() {
  const Ref<Object> player = findPlayer();
  // An aircraft that comes after the first, as after a restart, is the lesson's as that one was.
  if (player && lent_ && player.get() != lent_->get()) lend(*player);
  const bool manned = player && std::ranges::any_of(player->allBelow<PlayableGunnerManager>(),
                                                    [](Ref<PlayableGunnerManager> seat) {
                                                      return seat->isSelected;
                                                    });
  // One hint excludes the other. With no player `manned` is false, so the seat hint shows.
  if (seatHint) seatHint->setActive(!manned);
  if (turretHint) turretHint->setActive(manned);
}

void TutorialAerialGunner::onPlayerFound(Object& player) {
  // Before the base's call, so that the aircraft is already prepared while the briefing delay
  // runs.
  lend(player);
  TrainingScript::onPlayerFound(player);
}

void TutorialAerialGunner::lend(Object& player) {
  // Remembered so that ShowSeatHint prepares each new aircraft once and not at every look. While
  // it is empty, ShowSeatHint leaves the first aircraft to onPlayerFound.
  lent_ = Ref<Object>(player);
  player.broadcast("StartAutoPilotLockTurn");
  // The practice is the pupil's: the kills that count are those he makes from a turret himself, so
  // its own gunner holds his fire, whether the pupil sits at the controls or has left the turret.
  for (const auto seat : player.allBelow<PlayableGunnerManager>(Search::All))
    seat->No_AI_control = true;
  for (const auto turret : player.allBelow<GunTurretAIController>(Search::All)) turret->act = false;
}

Routine TutorialAerialGunner::lesson() {
  static const Lines kWelcome{padded("Welcome to Aerial Gunner training session.", 60)};
  static const Lines kTask{
      "There are four aerial targets for your practice\n at multiple distances.",
      held("Shoot them down as quickly as possible before they kill you.", 10)};

  co_await sayAndWait(kWelcome);
  co_await briefAndWatch(kTask);
}

COMPONENT(TutorialBomberIntercept, BASE(KillGoalTraining));

// No coroutine itself: it hands on the routine of briefAndWatch, which owns the lines, so the
// temporary list may end with this call.
Routine TutorialBomberIntercept::lesson() {
  return briefAndWatch(
      {"Welcome to Bomber Intercept training session.",
       held("Takeoff and climb to 2000 meters to intercept incoming B-24 bombers.", 15),
       held("Destroy all bombers to complete the training.", 38),
       held("Each bailout would cost 50 XP.", 52), held("Each death would cost 100 XP.", 54)});
}

std::optional<int> TutorialBomberIntercept::earnings() const {
  const std::optional<int> full = KillGoalTraining::earnings();
  if (!full) return std::nullopt;
  // For an award of 500, one death and two bailouts leave 500 - 100 - 100 = 300. The result may
  // fall below 0; MissionEnded raises it to 0 before it pays.
  return *full - GlobalGameSession::my_Death * kDeathCost -
         GlobalGameSession::my_Eject * kBailOutCost;
}

COMPONENT(TutorialDogfightBasic, BASE(KillGoalTraining), MESSAGES(_Start_Tutorial, Start_Tutorial));

// Keeps the base's earnings, so deaths and bailouts cost nothing here.
Routine TutorialDogfightBasic::lesson() {
  return briefAndWatch({held("Welcome to Dogfight Basic training session.", 28),
                        held("Destroy all enemy fighters to complete the training.", 19)});
}

}  // namespace skyrend
