/*
 * Reads the system clock as whole seconds since the Unix epoch, dropping fractions.
 */
#include "server/services/service_context.h"

#include <chrono>

namespace skyrend {

std::int64_t unixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace skyrend
