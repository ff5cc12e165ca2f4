#include "engine/device/device.h"
#include "support/test.h"

namespace skyrend {
namespace {

class GameRules final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Log::setListener([](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) ADD_FAILURE() << "logged error: " << line;
    });
  }

  void OnTestEnd(const testing::TestInfo&) override {
    Scene::shutDown();
    Device::closeDataFolder();
  }
};

}  // namespace
}  // namespace skyrend

int main(int argc, char** argv) {
  // First, since some tests are listed from the content.
  skyrend::ContentFiles::open(skyrend::ContentFiles::defaultFolder());
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(
      std::make_unique<skyrend::GameRules>().release());
  return RUN_ALL_TESTS();
}
