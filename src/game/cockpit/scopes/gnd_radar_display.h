#pragma once

#include "engine/core.h"

namespace skyrend {

class SimRadar;

/// The ground map: a radar's contacts on a map that turns under the aircraft, and a designator that
/// picks one of them for the bomb computer.
class GNDRadarDisplay final : public Component {
 public:
  Ref<SimRadar> simRadar;
  Ref<Object> aircraft;
  Ref<Object> tMapMesh;
  Ref<Object> blipTemplate;  ///< lies on the map, so that its copies scale and turn with it
  Ref<Object> tDesignator;
  float defaultDisplayRange = 46300;  ///< m; one unit of the map
  float currentDisplayRange = 46300;  ///< m
  Ref<Object> fixTarget;              ///< the bomb computer takes and clears it
  int j = 0;                          ///< the blip that the next tap designates

  void RadarUpdate();
  void TouchTap(const std::string& source);

 private:
  struct Blip {
    Ref<Object> mark;
    Ref<Object> contact;
  };

  void onStart() override { blipTemplate->setActive(false); }

  std::vector<Blip> blipList;
};

}  // namespace skyrend
