#pragma once

#include "engine/core.h"

namespace skyrend {

/// What is printed on an instrument. Angles are degrees clockwise from the top.
struct FaceSheet {
  enum class Kind {
    Dial,
    Card,  ///< a dial that turns, as the child "Card", with its figures set round it
    Tape,  ///< a strip that scrolls, as the child "Tape", with 25 steps from `from`
    None,
  };

  Kind kind = Kind::Dial;
  std::string title;
  std::string unit;
  float from = 0;
  float to = 0;
  float perLitre = 0;  ///< for a fuel gauge, in place of `to`: its scale fits the aircraft's tanks
  int steps = 0;       ///< between the figures
  int ticks = 2;       ///< to a step
  float divide = 1;    ///< a figure is its reading over this
  std::vector<std::string> figures;  ///< in place of those
  float start = -150;
  float sweep = 300;
  std::optional<float> redFrom;
  RECORD(kind, title, unit, from, to, perLitre, steps, ticks, divide, figures, start, sweep,
         redFrom);

  float angleOf(float reading) const {
    return to == from ? 0 : start + sweep * (reading - from) / (to - from);
  }
};

/// An entry under `instruments` in content/vehicles/cockpits.yaml.
struct InstrumentSheet {
  FaceSheet face;
  std::vector<std::string> needles{"Needle"};  ///< children with the meshes "meshes/needles/NAME"
  bool alwaysOn = false;                       ///< it works on while the cockpit is out of sight
  RECORD(face, needles, alwaysOn);

  std::string name;
  Node object;  ///< its gauge, and any further children, in units of its radius
  Vec2 cell;    ///< its column from the middle and its row from the top
};

/// The instruments of one of the `panels` of that file, for an aircraft with that much fuel.
std::vector<InstrumentSheet> readPanel(const std::string& panel, float fuelLitres);

}  // namespace skyrend
