#include "game/online/login_skr_account_panel_controller.h"

#include "engine/device/preferences.h"

namespace skyrend {
namespace {

constexpr const char* kEmailKey = "Playfab_EmailAddress";
constexpr const char* kPasswordKey = "Playfab_Password";

}  // namespace

void LoginSKRAccountPanelController::SaveEmailPasswordLocally(std::string_view email,
                                                              std::string_view password) {
  Preferences::setString(kEmailKey, email);
  Credentials::set(kPasswordKey, password);
}

bool LoginSKRAccountPanelController::IsSavedEmailPasswordLocally() {
  return Preferences::has(kEmailKey);
}

std::string LoginSKRAccountPanelController::ReadLocallySavedEmail() {
  return Preferences::getString(kEmailKey);
}

std::string LoginSKRAccountPanelController::ReadLocallySavedPassword() {
  return Credentials::get(kPasswordKey).value_or("");
}

}  // namespace skyrend
