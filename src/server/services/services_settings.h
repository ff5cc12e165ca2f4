#pragma once

#include <map>
#include <string>

namespace skyrend {

/// What the services leave to whoever runs them, read from `settings.json` in the data folder.
/// Every key may be missing.
struct ServicesSettings {
  std::map<std::string, int> promoCodes;  ///< code to the gold it credits, once an account
  std::map<std::string, std::string>
      generalInfo;  ///< key to value; "WW2_SKR_VersionCode" among them
  /// The salt that the account save's check value shares with the game: the game's own setting, so
  /// that a server started with no settings answers the game as shipped.
  std::string accountSecret = "Qh7cLs2wVn9Tz";
  std::string mailFrom = "support@skyrend.invalid";  ///< the sender of the services' mail
  /// Where players' abuse reports go; the only address besides their own squadron's that the
  /// game's mail path sends to.
  std::string supportEmail = "support@skyrend.invalid";
  std::string smtpUrl;  ///< "smtp://host:port"; empty: mail stays in the outbox table
  std::string smtpUser;
  std::string smtpPassword;
  std::string certificate;  ///< PEM file; with `privateKey`, the listener speaks HTTPS
  std::string privateKey;

  /// Reads `path`; a missing file gives the defaults. Throws, saying why, on a malformed one.
  static ServicesSettings load(const std::string& path);
};

}  // namespace skyrend
