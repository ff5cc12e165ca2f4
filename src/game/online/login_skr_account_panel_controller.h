#pragma once

#include <string>
#include <string_view>

namespace skyrend {

/// The backend's e-mail sign-in, as this device remembers it. The readers give the empty text when
/// nothing is saved.
class LoginSKRAccountPanelController {
 public:
  static void SaveEmailPasswordLocally(std::string_view email, std::string_view password);
  static bool IsSavedEmailPasswordLocally();
  static std::string ReadLocallySavedEmail();
  static std::string ReadLocallySavedPassword();
};

}  // namespace skyrend
