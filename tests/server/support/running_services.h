#pragma once

#include <memory>
#include <string>

#include "server/services/services_role.h"
#include "server/support/services_client.h"
#include "server/support/test_database.h"
#include "support/temp_folder.h"

namespace skyrend {

/// The services role in the test's process, on a free port, with a data folder of its own and
/// the settings that the tests rely on.
class RunningServices {
 public:
  static constexpr const char* kAccountSecret = "0123456789abc";
  static constexpr const char* kPromoCode = "WELCOME";
  static constexpr int kPromoGold = 500;

  explicit RunningServices(TestDatabase::Kind kind);
  ~RunningServices();

  void restart();
  ServicesClient client() const { return ServicesClient(role_->port()); }
  int port() const { return role_->port(); }
  const ServicesRole& role() const { return *role_; }
  const std::string& folder() const { return folder_.path(); }
  const std::string& database() const { return database_.connection(); }
  /// The cluster's key, which rooms processes tag their reports with.
  const TicketKey& tickets() const { return tickets_; }

 private:
  TempFolder folder_;
  TestDatabase database_;
  TicketKey tickets_ = TicketKey::random();
  std::unique_ptr<ServicesRole> role_;
};

}  // namespace skyrend
