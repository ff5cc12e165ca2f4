/*
 * Reads the services' settings from a JSON file over the defaults that ServicesSettings starts
 * with. A file that cannot be opened leaves those defaults as they are, while a failure in parsing
 * or in a value's type is rethrown with the file's path in front.
 */
#include "server/services/services_settings.h"

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace skyrend {
namespace {

namespace json = boost::json;

std::string text(const json::object& settings, std::string_view key, std::string fallback) {
  const json::value* value = settings.if_contains(key);
  // A value of another type counts as missing: a number under a text key gives the fallback, not
  // an error.
  return value && value->is_string() ? std::string(value->as_string()) : fallback;
}

/// A file named in the settings lies in the data folder unless its path is absolute.
std::string inFolder(const std::string& folder, const std::string& file) {
  // An empty name must stay empty, meaning no file; joined to the folder it would become the
  // folder's own path.
  if (file.empty() || std::filesystem::path(file).is_absolute()) return file;
  return (std::filesystem::path(folder) / file).string();
}

}  // namespace

ServicesSettings ServicesSettings::load(const std::string& path) {
  ServicesSettings settings;
  std::ifstream file(path);
  if (!file) return settings;
  std::stringstream content;
  content << file.rdbuf();
  try {
    const json::object root = json::parse(content.str()).as_object();
    if (const json::value* codes = root.if_contains("promoCodes")) {
      for (const auto& [code, gold] : codes->as_object()) {
        // Accepts whole and fractional numbers and cuts the fraction off: 250.9 credits 250. Text
        // in place of a number throws, and so rejects the whole file.
        settings.promoCodes[std::string(code)] = static_cast<int>(gold.to_number<double>());
      }
    }
    if (const json::value* info = root.if_contains("generalInfo")) {
      for (const auto& [key, value] : info->as_object()) {
        // Values that are not text are kept as their JSON: 12 becomes "12" and true becomes
        // "true".
        settings.generalInfo[std::string(key)] =
            value.is_string() ? std::string(value.as_string()) : json::serialize(value);
      }
    }
    settings.accountSecret = text(root, "accountSecret", settings.accountSecret);
    settings.mailFrom = text(root, "mailFrom", settings.mailFrom);
    settings.supportEmail = text(root, "supportEmail", settings.supportEmail);
    if (const json::value* smtp = root.if_contains("smtp")) {
      settings.smtpUrl = text(smtp->as_object(), "url", "");
      settings.smtpUser = text(smtp->as_object(), "user", "");
      settings.smtpPassword = text(smtp->as_object(), "password", "");
    }
    // Relative names are taken from the folder of the settings file, not the working folder:
    // "cert.pem" beside "/data/settings.json" becomes "/data/cert.pem".
    const std::string folder = std::filesystem::path(path).parent_path().string();
    settings.certificate = inFolder(folder, text(root, "certificate", ""));
    settings.privateKey = inFolder(folder, text(root, "privateKey", ""));
  } catch (const std::exception& failure) {
    throw std::runtime_error(path + " is not valid: " + failure.what());
  }
  return settings;
}

}  // namespace skyrend
