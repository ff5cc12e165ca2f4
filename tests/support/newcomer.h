#pragma once

#include "drive/driver.h"
#include "support/look_round.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "support/test_pilot.h"
#include "support/trigger_finger.h"

namespace skyrend {

/// Somebody who starts the game for the first time, and does nothing that a player could not, nor
/// sooner than one could. SKYREND_SOAK_SEED changes his luck.
class Newcomer : private TempFolder, public Driver {
 public:
  /// Returns in the main menu, where the tour is on offer. In real time, the game keeps to the
  /// wall clock, as it must to play with others on a server.
  explicit Newcomer(bool realTime = false);
  ~Newcomer();

  /// Declines the tour, and taps the kind of battle and then each further control.
  void open(std::initializer_list<const char*> controls);
  /// Waits until the screen shows the text, and with a person's hands a reaction time more: what he
  /// does in answer comes once he has read it. He presses a control, too, a reaction time after it
  /// comes within reach.
  void read(const std::string& text, float seconds);

  /// Returns when the loading panel has gone, with the hands on the keys. Each aircraft that he
  /// flies, however it came, has luck of its own.
  TestPilot& awaitAircraft(Hands::Kind hands = Hands::Kind::Keys);
  /// Shot down, or out of ammunition that no reload will bring, it first restarts from the pause
  /// panel, and flies the new aircraft with the hands it last awaited one with.
  TestPilot& fitAircraft();
  /// Likewise, unless the condition comes to hold first, while he waits for the new one.
  TestPilot* fitAircraftUnless(const std::function<bool()>& done);
  /// Restarts from the pause panel, and flies the new aircraft as `awaitAircraft` does, unless the
  /// condition comes to hold first (as when his last rounds bring the enemy down); then none.
  TestPilot* startAgainUnless(const std::function<bool()>& done);
  /// Attacks enemy aircraft until the condition holds.
  void fightUntil(const std::function<bool()>& done, float seconds, const std::string& what);
  void endBattle();
  void awaitMenu(float seconds);
  /// Ends this game, starts another on what it has saved, and runs the script from the main menu.
  testing::AssertionResult restartAnd(const std::string& script) const;

  static Object& player() { return object("#Player"); }
  static bool flies(Ref<Object> aircraft);
  /// Whether his aircraft flies and has rounds to fire, or soon will have: a person by what the
  /// HUD tells him, as `readsRounds` says.
  bool readyToFight();
  /// Near, ahead and on the ground or the sea rather than in the air, as far as may be, another
  /// player's vehicle too; if he follows one, that one unless another is plainly easier. A person
  /// chooses among those the screen shows him where his view points, ahead or, as he looks round,
  /// behind him: marked, with the range its label reads, or in the picture large enough to make
  /// out and not behind the land or a cloud, with the range its size tells him, a quarter or so
  /// off; where they lie off his nose as he sees them. Friend from foe he tells by a mark's
  /// colour, or unmarked by its shape and markings within some 600 to 800 m; one farther off he
  /// cannot tell, and leaves alone. The one he follows he knows by what he saw of it, for a while
  /// after he has lost it from sight. A person sees the marks as his pilot's glances take them in;
  /// precise eyes see every one.
  /// Empty if none flies.
  static Ref<Object> easiestEnemy(const Object* followed = nullptr, bool person = false);
  /// An aircraft that a gunner turns his guns to, and whether he has told it for a foe.
  struct Bogey {
    Ref<Object> aircraft;
    bool foe = false;
  };
  /// The nearest other aircraft that flies, of those the screen shows a person as `easiestEnemy`
  /// says, unless he has told it for a friend: the one a gunner, who cannot choose, must meet. One
  /// that he cannot yet tell he turns to all the same, and fires at only once he knows it a foe.
  /// He stays with the one he follows until another is plainly nearer. The marks he sees as his
  /// `eyes` take them in.
  static Bogey nearestBogey(Sighting& eyes, const Object* followed = nullptr);
  /// As it is stored.
  static int xp();

 private:
  /// Whether the HUD tells him that he has rounds left: its readout of the weapon he last fired
  /// counts them, and a reload is announced with how long it takes, and again when it is done.
  bool readsRounds();
  /// His aircraft is there to fly, and the loading panel gone.
  static bool aircraftReady();
  /// m: how high he is above the ground. A person reads the altimeter, which shows the height
  /// above the sea, against the height of the ground where he last stood, or of the sea.
  float heightOverGround(TestPilot& pilot) const;
  void attack(TestPilot& pilot, Object& enemy);
  /// How a person goes at a bomber, which flies straight and level: he gets onto its track behind
  /// it, closes in slowly and matches its speed; true while he is behind it and may fire.
  bool passAt(TestPilot& pilot, Object& bomber);
  void fire(TestPilot& pilot, bool on);
  /// A person looks behind him every few seconds, and soon when he sees nobody to fight, unless he
  /// is busy with one near him: he holds the look key until his view has come round, takes in what
  /// it shows a moment, and taps the look-ahead key. Meanwhile he sees what the view shows, and not
  /// what lies ahead.
  void glance(bool seesNone, bool busy);
  /// Turns his view ahead again, if he had it turned, and takes his finger off the look key.
  void lookAhead();

  bool firing_ = false;
  const char* doing_ = "";  ///< what he is about, for the fight's log
  TriggerFinger finger_;
  double burstSince_ = 0;     ///< s of game time: when the burst began, or may begin
  double pressedAt_ = 0;      ///< s of game time: when the fire button last went down
  float floor_ = 250;         ///< m above the ground, below which he follows nobody
  mutable float ground_ = 0;  ///< m above the sea: the ground where he last stood, as he read it
  bool passing_ = false;      ///< behind a bomber, lining up on it or settled in
  bool settled_ = false;      ///< in behind it, with the sight on it
  Ref<Object> chased_;        ///< the bomber he went at last
  Ref<Object> perch_;         ///< where on a bomber's track, short of it, he makes for
  Ref<Object> followed_;      ///< the enemy he is after
  /// Degrees: the heading on which he last saw the enemy he was after, while he sees none.
  std::optional<float> lastSeenOn_;
  Hands::Kind hands_ = Hands::Kind::Keys;
  LookRound looking_{*this};
  int aircraft_ = 0;                  ///< how many he has flown
  double reloadToldAt_ = -kInfinity;  ///< s of game time: when he last read that a reload began
  std::string gunsLine_;              ///< how the weapon readout begins when it counts his guns
};

}  // namespace skyrend
