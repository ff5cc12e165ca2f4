/*
 * Runs the services role over a temporary folder that is made before the role and removed after
 * it.
 */
#include "loopback_services.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace skyrend {
namespace {

std::string freshFolder() {
  std::string folder = (std::filesystem::temp_directory_path() / "skyrend-bench-XXXXXX").string();
  // mkdtemp() writes the folder's final name over the six X in place.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder for the services");
  return folder;
}

}  // namespace

LoopbackServices::LoopbackServices() : folder_(freshFolder()), tickets_(TicketKey::random()) {
  ServerSettings settings;
  settings.dataFolder = folder_;
  settings.bindAddress = "127.0.0.1";
  settings.servicesPort = 0;
  settings.rooms = false;
  try {
    role_ = std::make_unique<ServicesRole>(settings, tickets_);
    role_->start();
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the same clean-up is done
    // here, the role before its folder.
    role_.reset();
    std::filesystem::remove_all(folder_);
    throw;
  }
}

LoopbackServices::~LoopbackServices() {
  role_.reset();
  std::filesystem::remove_all(folder_);
}

}  // namespace skyrend
