#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "game/core/store/store_mirror.h"
#include "game/modes/dogfight/instant_dogfight_panel_controller.h"
#include "services/backend/backend.h"
#include "services/http/http.h"
#include "soak/soak.h"
#include "support/test.h"

namespace skyrend {
namespace {

class GameRules final : public testing::EmptyTestEventListener {
  /// The game-wide values as the program starts, before any test has changed them.
  void OnTestProgramStart(const testing::UnitTest&) override {
    for (const auto& [name, field] : staticFields()) {
      starting_.push_back({field, field.type->keep(field.address)});
    }
    screen_ = Screen::size();
    shaderValues_ = Material::global();
  }

  void OnTestStart(const testing::TestInfo&) override {
    countErrorsFromNow();
    Log::setListener([](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) ADD_FAILURE() << "logged error: " << line;
    });
  }

  // What a test leaves behind, the next one in this process must not find.
  void OnTestEnd(const testing::TestInfo&) override {
    Scene::shutDown();
    Device::closeDataFolder();
    Device::stayOpen();
    // What the game keeps for the next battle of the run, but no store holds.
    StoreMirror::clearTables();
    InstantDogfightPanelController::axisList.clear();
    InstantDogfightPanelController::alliesList.clear();
    Backend::setClient(Backend::connectTo(""));  // signed out, as the game starts
    Http::setSessionToken({});                   // with no bearer of the last server's session
    for (const auto& [field, value] : starting_) field.type->copy(field.address, value.get(), {});
    Screen::setSize(static_cast<int>(screen_.x), static_cast<int>(screen_.y));
    Material::global() = shaderValues_;
    Overlay::setTopLayer({});
  }

  std::vector<std::pair<StaticField, std::shared_ptr<const void>>> starting_;
  Vec2 screen_;
  Material shaderValues_;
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
