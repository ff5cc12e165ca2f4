#include "engine/base/log.h"

#include "support/test.h"

namespace skyrend {
namespace {

std::ptrdiff_t timesIn(const std::string& text, std::string_view piece) {
  std::ptrdiff_t times = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++times;
  return times;
}

// Each menu that opens without the web services meets the same trouble; the terminal hears of it
// once, and of a different trouble once more, while a listener hears every time.
TEST(Log, TroubleOfTheWholeRunReachesTheTerminalOnce) {
  const LogCapture heard;
  testing::internal::CaptureStderr();
  for (int menu = 0; menu < 3; ++menu) logWarningOnce("version check: {}", "no web service");
  logWarningOnce("version check: {}", "refused");
  logWarning("a peer's bad call");
  logWarning("a peer's bad call");
  const std::string printed = testing::internal::GetCapturedStderr();

  EXPECT_EQ(timesIn(printed, "no web service"), 1);
  EXPECT_EQ(timesIn(printed, "refused"), 1);
  EXPECT_EQ(timesIn(printed, "bad call"), 2) << "other warnings are printed each time";
  EXPECT_EQ(timesIn(heard.text(), "no web service"), 3);
}

}  // namespace
}  // namespace skyrend
