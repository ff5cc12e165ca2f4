/*
 * Wraps the engine's digests, and builds from them the salted hash that names stored values and
 * the hashed device identity.
 */
#include "game/core/store/global_security.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/device/digest.h"

namespace skyrend {
namespace {

std::string readSalt(std::string_view name) {
  return ContentFiles::read("settings").require("salts").require(name).text();
}

}  // namespace

std::string GlobalSecurity::Md5Sum(std::string_view text) { return md5Hex(text); }

std::string GlobalSecurity::Sha256(std::string_view text) { return sha256Hex(text); }

std::string GlobalSecurity::StringEnc(std::string_view message) {
  // Both salts are read on the first call and kept for the rest of the run. Changing either one
  // changes every hash, so values stored under the old hashes would no longer be found.
  static const std::string SecretKey1 = readSalt("SecretKey1");
  static const std::string SecretKey2 = readSalt("SecretKey2");
  return Sha256(Md5Sum(std::string(message) + SecretKey1) + SecretKey2);
}

std::string GlobalSecurity::DeviceID() { return Md5Sum(Device::id() + Device::model()); }

std::string GlobalSecurity::OldDeviceID() { return Md5Sum(Device::id()); }

}  // namespace skyrend
