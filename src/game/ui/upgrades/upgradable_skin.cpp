/*
 * Paints a vehicle by replacing the materials on its renderers with those of a skin number. The
 * number reaches applySkin from the AI index, from an UpdateSkinIndex message or from display, and
 * the LoadMaterials broadcast then does the painting. Two saved numbers per vehicle code keep a
 * preview apart from a choice: display writes "_current", ConfirmSkinSelect writes "_confirm". In
 * the lobby SlowUpdate polls "_current" and the purchases, and shows whatever has changed.
 */
#include "game/ui/upgrades/upgradable_skin.h"

#include "engine/core.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/store/corva_cloud.h"
#include "game/ui/hangar/loadout_panel_manager.h"
#include "game/ui/upgrades/upgrade_list.h"

namespace skyrend {
namespace {

void repaint(const Object& object, const std::string& name,
             const std::shared_ptr<Material>& paint) {
  for (const Ref<MeshRenderer> renderer : object.allBelow<MeshRenderer>(Search::All)) {
    // A partial match is enough. The next repaint tests the name of the paint put on here, so each
    // skin's material must itself contain the listed name to stay replaceable.
    if (renderer->material && contains(renderer->material->name, name)) renderer->material = paint;
  }
}

}  // namespace

COMPONENT(UpgradableSkin,
          FIELDS(upgradeCode, mainRenderGO, secondRenderGO, thirdRenderGO, defaultSkinMaterialNames,
                 isLobbyMode, isRemote, isAI, AI_skin_index, currentIndex),
          MESSAGES(applySkin, SetAIAircraft, InitialStateSync, UpdateSkinIndex, LoadMaterials,
                   SlowUpdate),
          UNSENT(SwitchSkin, ConfirmSkinSelect));

int UpgradableSkin::highestSkin() const {
  // Position 2 as the last bought gives skin 3; nothing bought gives -1 + 1 = 0, the stock skin.
  return UpgradeList::lastBought(upgradeCode, UpgradeType::Misc).value_or(-1) + 1;
}

void UpgradableSkin::onStart() {
  if (isAI) return applySkin(AI_skin_index);
  if (isRemote) return;
  // Starting from the confirmed skin overwrites "_current", which drops a preview that was never
  // confirmed.
  display(CorvaCloud::GetInt(key("_confirm")));
  // Must be read before the polling starts, or SlowUpdate would take old purchases for a new one
  // and jump to the highest skin.
  knownHighest_ = highestSkin();
  if (isLobbyMode) repeat("SlowUpdate", 0, 0.25f);
}

void UpgradableSkin::display(int skin) {
  currentIndex = skin;
  CorvaCloud::SetInt(key("_current"), skin);
  applySkin(skin);
}

void UpgradableSkin::SlowUpdate() {
  if (!running()) return;
  const int before = std::exchange(knownHighest_, highestSkin());
  // A purchase wins over the saved preview: when the highest skin goes from 2 to 3, skin 3 is put
  // on display, though not confirmed.
  const int wanted = knownHighest_ != before ? knownHighest_ : CorvaCloud::GetInt(key("_current"));
  if (wanted != currentIndex) display(wanted);
  if (const Ref<UpgradeList> list = UpgradeList::inScene(UpgradeType::Misc)) {
    LoadoutPanelManager::skinDesc = list->numbered(currentIndex).value_or(UpgradeItem()).desc;
  }
}

void UpgradableSkin::SwitchSkin() {
  if (!CorvaCloud::HasKey(key("_current"))) return;
  // Steps through the owned skins and wraps: with 2 as the highest, 0, 1, 2, 0.
  display(currentIndex < highestSkin() ? currentIndex + 1 : 0);
  ConfirmSkinSelect();
}

void UpgradableSkin::ConfirmSkinSelect() { CorvaCloud::SetInt(key("_confirm"), currentIndex); }

void UpgradableSkin::InitialStateSync() {
  if (!isRemote) sendUp("SetSkinIndex", currentIndex);
}

void UpgradableSkin::LoadMaterials(int skin) {
  for (const std::string& name : defaultSkinMaterialNames) {
    const std::string path = fmt::format("{}/{}/{}", upgradeCode, skin, name);
    const std::shared_ptr<Material> paint = Library<Material>::find(path);
    // One missing material ends the whole pass; names earlier in the list are painted by then,
    // later ones keep their old look.
    if (!paint) return logWarning("there is no skin material \"{}\"", path);
    for (const Ref<Object> painted : {mainRenderGO, secondRenderGO, thirdRenderGO}) {
      if (painted) repaint(*painted, name, paint);
    }
  }
}

}  // namespace skyrend
