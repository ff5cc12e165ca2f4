#include "server/support/live_room_reports.h"

#include <fmt/core.h>

#include <chrono>

namespace skyrend {

// Numbers, encodes and tags room reports, then posts them to the services on this machine. The
// count starts at the clock's milliseconds, so a process created later under the same name
// normally starts higher. The key is held by reference and must outlive this object.
ReportingProcess::ReportingProcess(int servicesPort, const TicketKey& key, std::string name)
    : deliver_(postReportsTo(fmt::format("http://127.0.0.1:{}", servicesPort))),
      key_(key),
      name_(std::move(name)),
      sent_(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count()) {}

RoomsReport ReportingProcess::next(const std::vector<LiveRoom>& rooms) {
  return {.process = name_, .sent = ++sent_, .rooms = rooms};
}

void ReportingProcess::report(const std::vector<LiveRoom>& rooms) { post(next(rooms), key_); }

void ReportingProcess::post(const RoomsReport& report, const TicketKey& key) const {
  // The tag is computed over the very text that is sent.
  const std::string text = report.encode();
  deliver_(text, key.tagReport(text));
}

}  // namespace skyrend
