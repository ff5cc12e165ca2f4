#pragma once

#include <string>

#include "server/rooms/rooms_role.h"

namespace skyrend {

/// Posts each report to the services at `servicesUrl` ("http://host:port" or "https://..."), as
/// a rooms process does that runs apart from them. Certificates are checked against the system's.
RoomsRole::DeliverReport postReportsTo(std::string servicesUrl);

}  // namespace skyrend
