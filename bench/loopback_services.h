#pragma once

#include <memory>
#include <string>

#include "server/services/services_role.h"

namespace skyrend {

/// The services role alone, started on a free port of the loopback address, over a fresh data
/// folder that goes when it does.
class LoopbackServices {
 public:
  LoopbackServices();
  ~LoopbackServices();
  LoopbackServices(const LoopbackServices&) = delete;
  LoopbackServices& operator=(const LoopbackServices&) = delete;

  int port() const { return role_->port(); }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  TicketKey tickets_;
  std::unique_ptr<ServicesRole> role_;
};

}  // namespace skyrend
