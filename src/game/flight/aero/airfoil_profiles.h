#pragma once

// Each profile hands its section's tables, at start, to the surfaces at and below its object.

#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class SimAirfoil;

class SimNACA_2412 final : public Component {
  void onStart() override;
};

class SimNACA_TsAGI_S12 final : public Component {
  void onStart() override;
};

class SimHQ_2512 final : public Component {
  void onStart() override;
};

class SimNACA_plate final : public Component {
 public:
  std::vector<Ref<SimAirfoil>> extAirfoils;  ///< further surfaces, outside its subtree

 private:
  void onStart() override;
};

/// A laminar section. It stalls abruptly, except in the easy flight model and for the AI.
class SimNACA_64215 final : public Component {
 public:
  bool isAlwaysEasy = false;

  void SetAIAircraft() { isAlwaysEasy = true; }

 private:
  void onStart() override;
};

/// The same with more lift in the easy flight model, and no favour for the AI.
class SimNACA_64215_right final : public Component {
  void onStart() override;
};

}  // namespace skyrend
