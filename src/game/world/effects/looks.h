#pragma once

// Small ways of changing how an object looks.

#include "engine/core.h"

namespace skyrend {

class Material;
class Texture;

/// A flipbook: the next texture in every frame.
class TextureSwitching final : public Component {
 public:
  std::vector<std::shared_ptr<Texture>> textures;
  Name shaderTextureID = "_MainTex";

 private:
  void onFrame() override;

  std::size_t i = 0;
};

class RandomTexture final : public Component {
 public:
  std::vector<std::shared_ptr<Texture>> textures;

 private:
  void onStart() override;
};

/// A figure in a crowd, animated by showing one pose at a time.
class FastAnimation final : public Component {
 public:
  enum class AniMode { Sit, Stand, Run };

  AniMode aniMode = AniMode::Stand;
  Ref<Object> stand;
  Ref<Object> sit;
  std::vector<Ref<Object>> runnings;

 private:
  void onStart() override { repeat("SlowUpdate", 0, 0.1667f); }
  void SlowUpdate();

  std::size_t counter = 0;
};

/// Unless graphics are simplified, swaps each material below for the richer one whose name it
/// holds.
class MultipleMaterialQualityController final : public Component {
 public:
  std::vector<std::shared_ptr<Material>> complexMaterials;

 private:
  void onStart() override;
};

}  // namespace skyrend
