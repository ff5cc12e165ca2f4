/*
 * Writes the settings file once, then starts the services role on it; a restart keeps the folder,
 * database and key.
 */
#include "server/support/running_services.h"

#include <fstream>

namespace skyrend {

RunningServices::RunningServices(TestDatabase::Kind kind) : database_(kind) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // role starts.
  std::ofstream(folder_.path() + "/settings.json")
      << R"({"promoCodes": {")" << kPromoCode << R"(": )" << kPromoGold
      << R"(}, "generalInfo": {"WW2_SKR_VersionCode": "42"}, "accountSecret": ")" << kAccountSecret
      << R"("})";
  restart();
}

RunningServices::~RunningServices() { role_.reset(); }

void RunningServices::restart() {
  role_.reset();
  ServerSettings settings;
  settings.dataFolder = folder_.path();
  settings.bindAddress = "127.0.0.1";
  // Port 0 lets the system pick, so take clients anew after a restart.
  settings.servicesPort = 0;
  settings.database = database_.connection();
  settings.rooms = false;
  role_ = std::make_unique<ServicesRole>(settings, tickets_);
  role_->start();
}

}  // namespace skyrend
