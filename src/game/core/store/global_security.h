#pragma once

#include <string>
#include <string_view>

namespace skyrend {

/// Digests in lower-case hexadecimal, and the device's identity.
class GlobalSecurity {
 public:
  static std::string Md5Sum(std::string_view text);
  static std::string Sha256(std::string_view text);
  /// Keyed with the two salts of content/settings.yaml.
  static std::string StringEnc(std::string_view message);

  static std::string DeviceID();
  /// The earlier form, without the model's name.
  static std::string OldDeviceID();
};

}  // namespace skyrend
