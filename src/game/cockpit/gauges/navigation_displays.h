#pragma once

#include "engine/core.h"

namespace skyrend {

class SimAircraft;
class TextMesh;

/// The track over the ground, and the name, distance and bearing of a turn point.
class GPSsimple final : public Component {
 public:
  Ref<SimAircraft> aircraft;
  std::vector<Ref<Object>> turnPoints;  ///< the first becomes the object tagged "wpHome"
  int curTPIndex = 0;
  Ref<TextMesh> textTrack, textTP, textDist, textBrg;
  float updatePeriod = 0.5f;  ///< s
  float trk = 0;              ///< degrees
  float dist = 0;             ///< m
  float brg = 0;              ///< degrees clockwise from the display's forward direction

 private:
  void onStart() override;
  void SlowUpdate();
  void showTurnPoint(const Object& point);
};

/// A moving map on its object's renderer.
class TextureMapScroller final : public Component {
 public:
  Ref<Object> aircraft;

 private:
  void onStart() override { repeat("SlowUpdate", 0.5f, 1); }
  void SlowUpdate();
};

/// Height, speed and heading in plain red text at the left edge of the screen.
class ShowFlightData final : public Component {
 public:
  Ref<SimAircraft> aircraft;

 private:
  void onOverlay() override;
};

}  // namespace skyrend
