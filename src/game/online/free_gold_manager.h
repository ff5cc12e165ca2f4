#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Redeems promo codes against the game's web service, and pays once for favours to the game.
class FreeGoldManager final : public Component {
 public:
  Ref<Object> LikeUsOnFB_button;
  Ref<Object> ReviewAppstore_button;
  Ref<Object> FB_Post_button;
  Ref<Object> uiLoadingPanel;

  void PromoCode();
  Routine MsgBoxOKInputButton_clicked(std::string input);
  void SlowUpdate();
  void ReviewOnAppStore(int amount);
  void ReviewOnAppStoreNow();

 private:
  void onStart() override;
  void say(const std::string& text);
};

}  // namespace skyrend
