#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace skyrend {

class TextField;

/// Logs in to the backend with an e-mail login, replaces the local progress by the account's and
/// keeps the login for later starts. Its statics are that saved login: the readers give the empty
/// text when nothing is saved.
class LoginSKRAccountPanelController final : public Component {
 public:
  static void SaveEmailPasswordLocally(std::string_view email, std::string_view password);
  static bool IsSavedEmailPasswordLocally();
  static std::string ReadLocallySavedEmail();
  static std::string ReadLocallySavedPassword();

  Ref<TextField> txtEmailAddress;
  Ref<TextField> txtPassword;
  Ref<Object> btnLogin;

  void btnLoginAccount();

 private:
  void onEnable() override;
  void onStart() override;
};

}  // namespace skyrend
