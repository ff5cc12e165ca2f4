/*
 * Checks the aircraft sheets and the Airframe worked out from them: the parked stance, propeller
 * clearance, piston speeds and heights, and what a variant shares with its parent. Two of the
 * tests go through all aircraft codes, so a new sheet is covered without being listed, and the
 * trace names the one that fails.
 */
#include "builders/aircraft/airframe.h"

#include "support/test.h"

namespace skyrend {
namespace {

TEST(Airframe, EverySheetStandsOnItsWheelsWithItsPropellersClear) {
  for (const std::string& code : VehicleSheets::codes("aircraft")) {
    SCOPED_TRACE(code);
    const Airframe frame(AircraftSheet::of(code));
    const auto aboveGround = [&](Vec3 place) {
      // Turns a point by the parked pitch, then lifts it by the parked height, so 0 is the ground.
      // A wheel of radius 0.4 must have its centre at 0.38 to 0.42.
      return (fromEuler(-frame.parkedPitch, 0, 0) * place).y + frame.parkedHeight;
    };
    for (const Airframe::Wheel& wheel : frame.wheels) {
      EXPECT_NEAR(aboveGround(wheel.centre), wheel.radius, 0.02f) << wheel.name;
    }
    // The product is negative only when the first and last wheels lie on opposite sides of z = 0.
    EXPECT_LT(frame.wheels.front().centre.z * frame.wheels.back().centre.z, 0) << "it would tip";
    // Measured in the airframe's own axes, without the parked pitch.
    const float ground = frame.wheels[0].centre.y - frame.wheels[0].radius;
    for (const Vec3 hub : frame.engines) {
      EXPECT_GT(hub.y - frame.sheet.engines.propeller.diameter / 2, ground + 0.1f);
    }
  }
}

// Published top speeds are those at the engine's rated height, and are faster than at sea level.
TEST(Airframe, EveryPistonSheetGivesItsSpeedAtSeaLevelAndTheHeightOfItsTopSpeed) {
  for (const std::string& code : VehicleSheets::codes("aircraft")) {
    const AircraftSheet& sheet = AircraftSheet::of(code);
    if (!sheet.engines.piston()) continue;
    SCOPED_TRACE(code);
    const PerformanceSheet& figures = sheet.performance;
    EXPECT_GT(figures.seaLevelSpeed, 0.7f * figures.topSpeed);
    EXPECT_LT(figures.seaLevelSpeed, figures.topSpeed);
    EXPECT_GT(figures.ratedAltitude, 1000);
    EXPECT_LT(figures.ratedAltitude, figures.ceiling);
    EXPECT_TRUE(sheet.engines.superchargerStages > 0 || sheet.engines.turbocharged);
  }
}

TEST(Airframe, AVariantKeepsItsParentsFiguresButNotItsTemplates) {
  const AircraftSheet& parent = AircraftSheet::of("JAPAN_A6M2");
  const AircraftSheet& variant = AircraftSheet::of("JAPAN_PREM_A6M2");
  EXPECT_EQ(variant.mass, parent.mass);
  EXPECT_EQ(variant.trim.cowling, parent.trim.cowling);
  EXPECT_NE(variant.trim.band, parent.trim.band);
  EXPECT_NE(variant.templates.playerPath(), parent.templates.playerPath());
  EXPECT_TRUE(Template::find("JAPAN/prop_A6M2_AI"));
}

}  // namespace
}  // namespace skyrend
