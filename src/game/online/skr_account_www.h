#pragma once

#include <string>

#include "game/core/store/web_request.h"

namespace skyrend {

/// The requests of the game's e-mail account service, under which the whole settings store is
/// saved. Passwords arrive hashed; e-mail addresses are sent in lower case.
class SKRAccountWWW {
 public:
  static inline std::string URL;  ///< the service's base address, ending in "/"

  /// The salt of the save request's check, shared with the service.
  static std::string secret();
  static std::string baseAddress();

  static WebRequest AccountFindCallsign(const std::string& callsign);
  static WebRequest AccountEmailCheck(const std::string& email);
  static WebRequest AccountSignUp(const std::string& email, const std::string& passwordHash);
  static WebRequest AccountSignIn(const std::string& email, const std::string& passwordHash);
  static WebRequest AccountSaveData(const std::string& accessToken);
  static WebRequest AccountLoadData(const std::string& accessToken);
  static WebRequest AccountForgotPassword(const std::string& email);
  static WebRequest AccountChangePassword(const std::string& accessToken,
                                          const std::string& currentPassword,
                                          const std::string& newPassword);

  /// What proves a save unaltered: the SHA-256 of the token, the three tables and the salt.
  static std::string checkValue(const std::string& accessToken, const std::string& strings,
                                const std::string& floats, const std::string& integers);
};

}  // namespace skyrend
