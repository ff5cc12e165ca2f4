#pragma once

// Instruments whose scale is a strip of texture that scrolls past a mark.

#include "engine/core.h"

namespace skyrend {

class Gmeter;
class Renderer;
class SimAircraft;

class Tape : public Component {
 public:
  Ref<Renderer> objTape;
  bool isScrollY = true;
  float scrollFactor_per_dash = -0.04f;  ///< of the texture
  float unit_per_dash = 100;
  float uv_X = 0, uv_Y = 0;

 protected:
  void scrollTo(float reading);
};

class ALT_TAPE_UV final : public Tape {
 public:
  Ref<SimAircraft> aircraft;
  float convertFactor = kMetresToFeet;
  float max_conv_ALT = 48500;
  float converted_alt = 0;

 private:
  void onFrame() override;
};

/// Its reading is the true airspeed times the air's density.
class ASI_TAPE_UV final : public Tape {
 public:
  Ref<SimAircraft> aircraft;
  float convertionFactor = kMpsToKnots;
  float minimumSpd = 0;  ///< where the tape begins
  float maxSpd = 1400;
  float air_speed = 0;

 private:
  void onFrame() override;
};

class VSI_TAPE final : public Tape {
 public:
  VSI_TAPE() { unit_per_dash = 1000; }

  Ref<SimAircraft> aircraft;
  Ref<Renderer> renTape;
  float convFactor = kMpsToFeetPerMinute;
  float min = -12000, max = 12000;
  float vs = 0;

 private:
  void onFrame() override;
};

class Gmeter_TAPE final : public Tape {
 public:
  Gmeter_TAPE() {
    scrollFactor_per_dash = 0.04f;
    unit_per_dash = 1;
  }

  Ref<Gmeter> gMeter;
  float min = -4, max = 10;
  float gLoad = 0;  ///< smoothed

 private:
  void onFrame() override;
};

}  // namespace skyrend
