/*
 * Prints a figure beside its budget on one aligned line; the bound picks both the comparison and
 * the sign shown, and a figure equal to the limit is ok.
 */
#include "budget.h"

#include "engine/core.h"

namespace skyrend {

void Budget::report(double figure, const std::string& remark) const {
  const bool atMost = bound == Bound::AtMost;
  const bool met = atMost ? figure <= limit : figure >= limit;
  fmt::print("{:<42}{:>8.2f} {:<3} {} {:>3} {:<3} {:<4}  {}\n", name, figure, unit,
             atMost ? "<=" : ">=", limit, unit, met ? "ok" : "over", remark);
  // Text still buffered would be copied into the next process that runApart() forks, and printed
  // twice.
  std::fflush(stdout);
}

}  // namespace skyrend
