#pragma once

#include "drive/driver.h"
#include "game/core/kinds.h"
#include "game/core/layers.h"

namespace skyrend {

/// An offline battle in the real scene, entered as a launcher in the menus enters it.
class Battle : public Driver {
 public:
  struct Setup {
    std::string vehicle = "US_P51D";  ///< the code of a sheet
    AircraftType type = AircraftType::land_fighter;
    GameDiffMode difficulty = GameDiffMode::Easy;  ///< Easy starts in the air, the others below
    int side = kAllies;                            ///< Easy is always with the Allies
    int loadout = 0;
    std::string map = "Terrain_Oahu2";
    std::string mission = "default";
    Options driver;
  };

  Battle() : Battle(Setup()) {}
  /// Returns when the loading panel has gone and the player has the controls.
  explicit Battle(const Setup& setup);

  /// The player's vehicle. Throws if there is none.
  static Object& player() { return object("#Player"); }
  static Object& environment() { return object("#FlightEnvironment"); }
  /// Sets the choices that a launcher sets, without loading the scene.
  static void choose(const Setup& setup);
  void awaitControls();

  using Driver::picture;
  /// The same through a camera of its own, at `offset` from the subject by the subject's heading.
  void picture(const std::string& name, const Object& subject, Vec3 offset);
};

}  // namespace skyrend
