/*
 * Copies the build's identity and links from component fields into the Global and GlobalDist
 * statics, which the edition-specific components then compare with their own fields. A matching
 * store entry or icon set sends its values up by message, to end in the fields of GameModeManager.
 * The identity has to be in place before anything compares with it, so it is written on creation,
 * while the music and the texture wait for their start.
 */
#include "game/core/startup/distribution.h"

#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace skyrend {

// The low order creates this ahead of PlatformPreference, at -90, which writes some of the same
// globals later.
COMPONENT(GameDistributionManager,
          FIELDS(gameTitle, gameDist, platDist, gameMode, gameVersion, gameBundleVersionCode,
                 WebsiteURL, CustomerSupportURL, FaceBookPageURL, FaceBookAppURL),
          ORDER(-100));

void GameDistributionManager::onCreate() {
  Global::gameTitle = gameTitle;
  Global::gameMode = gameMode;
  Global::gameVersion = gameVersion;
  Global::gameBundleVersionCode = gameBundleVersionCode;
  GlobalDist::gameDist = gameDist;
  GlobalDist::platDist = platDist;
  GlobalDist::WebsiteURL = WebsiteURL;
  GlobalDist::CustomerSupportURL = CustomerSupportURL;
  GlobalDist::FaceBookPageURL = FaceBookPageURL;
  GlobalDist::FaceBookAppURL = FaceBookAppURL;
}

// The setters are found by name through sendUp, so renaming one means changing this list and its
// sender together.
COMPONENT(GameModeManager,
          FIELDS(AppName, AppIcons, AppStore_URL, AppStore_FULL_URL, AppStore_BUNDLE_ID),
          MESSAGES(SetAppName, SetAppIcons, SetAppStoreURL, SetAppStore_FULL_URL,
                   SetAppStore_BUNDLE_ID));

void GameModeManager::onCreate() {
  GlobalDist::AppStore_URL = AppStore_URL;
  GlobalDist::AppStore_FULL_URL = AppStore_FULL_URL;
}

COMPONENT(GameDistAppStoreURL,
          FIELDS(gameDist, platDist, gameMode, APPSTORE_BUNDLE_ID, APPSTORE_URL, APPSTORE_FULL_URL),
          UNSENT(ApplyDistribution));

void GameDistAppStoreURL::ApplyDistribution() {
  // Edition, mode and platform must all match: an entry for IOS sends nothing while the published
  // platform is AMA.
  if (!GlobalDist::isEdition(gameDist, gameMode) || platDist != GlobalDist::platDist) return;
  sendUp("SetAppStore_BUNDLE_ID", APPSTORE_BUNDLE_ID);
  sendUp("SetAppStore_FULL_URL", APPSTORE_FULL_URL);
  sendUp("SetAppStoreURL", APPSTORE_URL);
}

COMPONENT(GameDistIcons, FIELDS(gameDist, gameMode, AppName, AppIcons), UNSENT(ApplyDistribution));

void GameDistIcons::ApplyDistribution() {
  // The platform plays no part here, so one set of icons serves an edition in each of its stores.
  if (!GlobalDist::isEdition(gameDist, gameMode)) return;
  sendUp("SetAppName", AppName);
  sendUp("SetAppIcons", AppIcons);
}

COMPONENT(GameDistMusic, FIELDS(gameDist, musicClip, player));

void GameDistMusic::onStart() {
  if (gameDist != GlobalDist::gameDist) return;
  player->clip = musicClip;
  player->loop = true;
  player->play();
}

COMPONENT(TextureDistManager, FIELDS(gameDistribution, targetMaterial, applyTexture));

void TextureDistManager::onStart() {
  // The material is shared, so the new picture shows on everything that is drawn with it.
  if (gameDistribution == GlobalDist::gameDist && targetMaterial) {
    targetMaterial->setTexture("_MainTex", applyTexture);
  }
}

}  // namespace skyrend
