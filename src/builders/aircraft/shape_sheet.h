#pragma once

// The entries of an aircraft's sheet that give its shape, as read off a three-view drawing. All are
// in metres and degrees. A station (`at`) counts aft from the tip of the nose; a height counts up
// from the datum line, which runs through the centre of mass. What lies off the centreline is given
// for the right side and mirrored.

#include "engine/core.h"

namespace skyrend {

struct FuselageSheet {
  /// Rows of [station, half width, top, bottom]. An end of no width is rounded off.
  std::vector<std::array<float, 4>> sections;
  float boxiness = 2.3f;  ///< 2 is an ellipse, 4 nearly a rectangle
  float glazedNose = 0;   ///< glass back to this station
  float glazedTail = 0;   ///< glass over this length
  int windows = 0;        ///< cabin windows along each side
  RECORD(sections, boxiness, glazedNose, glazedTail, windows);
};

/// The inner panel of a cranked or gull wing.
struct KinkSheet {
  float x = 0;      ///< where the outer panel begins; 0 for a straight wing
  float chord = 0;  ///< there
  float sweep = 0;
  float dihedral = 0;
  RECORD(x, chord, sweep, dihedral);
};

/// A wing, a tailplane or a fin.
struct SurfaceSheet {
  float at = 0;      ///< of the root's leading edge
  float height = 0;  ///< of the root
  float x = 0;       ///< of the root; twin fins stand off the centreline
  float span = 0;    ///< tip to tip, or a fin's height; the wing takes the aircraft's span
  float rootChord = 0;
  float tipChord = 0;  ///< before the tip is rounded
  float sweep = 0;     ///< of the leading edge
  float dihedral = 0;
  float tip = 0.2f;       ///< the share of root to tip that is rounded; 1 gives an ellipse
  float heel = 0;         ///< the same at the root, for oval fins
  float tipPivot = 0.4f;  ///< the share of the chord on which the rounding closes
  float thickness = 0;    ///< of the root, as a share of its chord; 0 takes the usual
  KinkSheet kink;
  RECORD(at, height, x, span, rootChord, tipChord, sweep, dihedral, tip, heel, tipPivot, thickness,
         kink);
};

enum class CanopyStyle {
  Framed,      ///< flat panes in a frame, with a sliding hood
  Bubble,      ///< a windscreen and one clear hood
  Open,        ///< a windscreen alone
  FlightDeck,  ///< a roofed cabin with two seats abreast
  Nose,        ///< none: the pilot sits in the glazed nose
};

struct CanopySheet {
  CanopyStyle style = CanopyStyle::Framed;
  float at = 0;  ///< of the windscreen's foot
  float length = 0;
  float top = 0;
  float halfWidth = 0.33f;
  float screen = 0.45f;  ///< length of the windscreen
  float taper = 0;       ///< length over which the glass falls away at the back
  float spine = 0;       ///< the station where a fairing behind it runs into the fuselage
  float boxiness = 2.4f;
  int frames = 2;  ///< hoops behind the windscreen
  RECORD(style, at, length, top, halfWidth, screen, taper, spine, boxiness, frames);
};

struct NacelleSheet {
  float x = 0;
  float at = 0;  ///< of its front
  float height = 0;
  float length = 0;
  float radius = 0;
  RECORD(x, at, height, length, radius);
};

struct PropellerSheet {
  float diameter = 0;
  int blades = 3;
  float spinner = 0.12f;  ///< radius
  float spinnerLength = 0.35f;
  RECORD(diameter, blades, spinner, spinnerLength);
};

enum class GearLayout { Taildragger, Tricycle, Skids };
enum class GearFold { Inward, Outward, Backward, Forward, Fixed };

/// A measure left at 0 follows from the aircraft's size.
struct GearSheet {
  GearLayout layout = GearLayout::Taildragger;
  GearFold fold = GearFold::Inward;
  bool spats = false;
  bool tailWheelFolds = false;
  float track = 0;   ///< between the main wheels
  float height = 0;  ///< of the datum line above the ground, with the aircraft level
  float wheelRadius = 0;
  RECORD(layout, fold, spats, tailWheelFolds, track, height, wheelRadius);
};

enum class PodKind {
  Scoop,    ///< open at the front: a radiator or an intake
  Fairing,  ///< a painted teardrop
  Blister,  ///< a glazed one
  Turret,   ///< a glazed dome
};

/// A small body added to the airframe.
struct PodSheet {
  PodKind kind = PodKind::Scoop;
  float x = 0;
  float at = 0;      ///< of its front
  float height = 0;  ///< of its axis
  Vec3 size;         ///< width, height, length
  RECORD(kind, x, at, height, size);
};

struct RotorSheet {
  float at = 0;
  float height = 0;
  float diameter = 0;
  int blades = 2;
  RECORD(at, height, diameter, blades);
};

/// Colours that an aircraft keeps in every skin. Those left out are camouflaged.
struct TrimSheet {
  std::optional<Color> spinner;
  std::optional<Color> cowling;
  std::optional<Color> band;  ///< round the rear fuselage
  std::optional<Color> rudder;
  std::optional<Color> antiGlare;  ///< ahead of the windscreen
  bool sharkMouth = false;
  std::string number;  ///< digits on the fuselage
  RECORD(spinner, cowling, band, rudder, antiGlare, sharkMouth, number);
};

}  // namespace skyrend
