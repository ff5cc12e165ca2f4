#pragma once

// The build's identity, and the components that act in only one edition of the game.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/core/global.h"

namespace skyrend {

class AudioSource;
class Material;
class Texture;

/// Publishes what this build is, and its links, when it is created.
class GameDistributionManager final : public Component {
 public:
  GameTitle gameTitle = GameTitle::Skyrend;
  GameDistribution gameDist = GameDistribution::Standard;
  PlatformDistribution platDist = PlatformDistribution::IOS;
  GameMode gameMode = GameMode::FULL;
  std::string gameVersion = "3.3.0";
  int gameBundleVersionCode = 25;
  std::string WebsiteURL, CustomerSupportURL, FaceBookPageURL, FaceBookAppURL;

 private:
  void onCreate() override;
};

/// The game's entry in its store. It publishes the two links when it is created.
class GameModeManager final : public Component {
 public:
  std::string AppName;
  std::vector<std::string> AppIcons;  ///< paths of textures
  std::string AppStore_URL, AppStore_FULL_URL, AppStore_BUNDLE_ID;

 private:
  void onCreate() override;
  void SetAppName(const std::string& name) { AppName = name; }
  void SetAppIcons(const std::vector<std::string>& icons) { AppIcons = icons; }
  void SetAppStoreURL(const std::string& url) { AppStore_URL = url; }
  void SetAppStore_FULL_URL(const std::string& url) { AppStore_FULL_URL = url; }
  void SetAppStore_BUNDLE_ID(const std::string& id) { AppStore_BUNDLE_ID = id; }
};

/// One edition's entry in one store, for the GameModeManager above it.
class GameDistAppStoreURL final : public Component {
 public:
  GameDistribution gameDist = GameDistribution::Standard;
  PlatformDistribution platDist = PlatformDistribution::IOS;
  GameMode gameMode = GameMode::FULL;
  std::string APPSTORE_BUNDLE_ID, APPSTORE_URL, APPSTORE_FULL_URL;

  void ApplyDistribution();
};

/// One edition's name and icons, for the GameModeManager above it.
class GameDistIcons final : public Component {
 public:
  GameDistribution gameDist = GameDistribution::Standard;
  GameMode gameMode = GameMode::FULL;
  std::string AppName;
  std::vector<std::string> AppIcons;  ///< paths of textures

  void ApplyDistribution();
};

/// One edition's music.
class GameDistMusic final : public Component {
 public:
  GameDistribution gameDist = GameDistribution::Standard;
  AudioClipPtr musicClip;
  Ref<AudioSource> player;

 private:
  void onStart() override;
};

/// One edition's picture for a shared material.
class TextureDistManager final : public Component {
 public:
  GameDistribution gameDistribution = GameDistribution::Standard;
  std::shared_ptr<Material> targetMaterial;
  std::shared_ptr<Texture> applyTexture;

 private:
  void onStart() override;
};

}  // namespace skyrend
