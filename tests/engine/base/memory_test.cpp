/*
 * Plays the second start of the program by setting the environment by hand, then checks what
 * restoreTunables makes of it. The saved value comes back and the variable that held it is
 * removed.
 */
#include "engine/base/memory.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "support/test.h"

namespace skyrend {
namespace {

// Keeps a variable that is empty apart from one that isn't set, as the cases below expect
// different results for them.
std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(LargePages, TheSecondStartPutsTheTunablesBackAsTheyWereBeforeTheFirst) {
  const struct {
    const char* before;
    std::optional<std::string> restored;
  } cases[] = {{"glibc.malloc.check=3", "glibc.malloc.check=3"}, {"", ""}, {"unset", std::nullopt}};
  for (const auto& [before, restored] : cases) {
    setenv("GLIBC_TUNABLES", "glibc.malloc.check=3:glibc.malloc.hugetlb=1", 1);
    setenv("SKYREND_TUNABLES_BEFORE", before, 1);
    EXPECT_TRUE(restoreTunables()) << before;
    EXPECT_EQ(variable("GLIBC_TUNABLES"), restored) << before;
    EXPECT_EQ(variable("SKYREND_TUNABLES_BEFORE"), std::nullopt) << before;
  }
  // The first start leaves them as they are.
  setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1);
  // Relies on the loop having left SKYREND_TUNABLES_BEFORE unset.
  EXPECT_FALSE(restoreTunables());
  EXPECT_EQ(variable("GLIBC_TUNABLES"), "glibc.malloc.hugetlb=1");
}

}  // namespace
}  // namespace skyrend
