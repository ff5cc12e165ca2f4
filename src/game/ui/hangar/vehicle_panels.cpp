/*
 * Fills the hangar's side panels from a vehicle's AircraftInfo. The ratings and the data sheet are
 * copied once per vehicle, while the fitted equipment is read from the scene's upgrade lists twice
 * a second, so a change shows without choosing the vehicle again.
 */
#include "game/ui/hangar/vehicle_panels.h"

#include "engine/core.h"
#include "engine/ui/widgets.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/ui/hangar/loadout_panel_manager.h"
#include "game/ui/upgrades/upgrade_list.h"

namespace skyrend {

COMPONENT(SASManager,
          FIELDS(SpeedSlider, ArmamentSlider, SurvivabilitySlider, AircraftText, engineText,
                 weaponText, miscText),
          MESSAGES(SlowUpdate));
COMPONENT(DataPanelManager, FIELDS(AircraftImage, DescriptionHeader, DescriptionText, SpecText));

void SASManager::SASChange(const AircraftInfo& record) {
  SpeedSlider->value = record.speed;
  ArmamentSlider->value = record.arm;
  SurvivabilitySlider->value = record.survival;
  AircraftText->text = record.aircraftName;
  // Called directly, so that the equipment does not lag half a second behind the ratings.
  SlowUpdate();
}

void SASManager::SlowUpdate() {
  const auto fitted = [](UpgradeType type) {
    const Ref<UpgradeList> list = UpgradeList::inScene(type);
    return list ? list->defaultItemDesc : "";
  };
  engineText->text = fitted(UpgradeType::Engine);
  weaponText->text = fitted(UpgradeType::Weapon);
  miscText->text = fitted(UpgradeType::Misc);
  // An empty text, as when the scene has no weapon list, leaves the published description in
  // place.
  if (!weaponText->text.empty()) LoadoutPanelManager::loadoutDesc = weaponText->text;
}

void DataPanelManager::DataPanelChange(const AircraftInfo& record) {
  AircraftImage->texture = record.aircraftImage;
  // Without a picture the image is switched off, not left on with no texture.
  AircraftImage->setEnabled(record.aircraftImage != nullptr);
  DescriptionHeader->text = record.aircraftName;
  DescriptionText->text = record.description;
  SpecText->text = record.spec;
}

}  // namespace skyrend
