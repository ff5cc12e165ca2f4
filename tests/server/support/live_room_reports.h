#pragma once

#include <string>
#include <vector>

#include "server/rooms/report_poster.h"
#include "server/tickets/rooms_report.h"
#include "server/tickets/ticket.h"

namespace skyrend {

/// A rooms process as the services hear of it: it posts its rooms over HTTP, tagged with a key.
class ReportingProcess {
 public:
  ReportingProcess(int servicesPort, const TicketKey& key, std::string name = "rooms-1");

  /// Posts a report of these rooms, later than the last; throws, saying why, when refused.
  void report(const std::vector<LiveRoom>& rooms);
  /// Posts `report` tagged with `key` as it stands.
  void post(const RoomsReport& report, const TicketKey& key) const;
  /// A report of these rooms, later than the last.
  RoomsReport next(const std::vector<LiveRoom>& rooms);

 private:
  RoomsRole::DeliverReport deliver_;
  const TicketKey& key_;
  std::string name_;
  std::int64_t sent_;
};

}  // namespace skyrend
