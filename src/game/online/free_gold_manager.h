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
  void PostOnWall(int amount);
  void PostOnWallNow();
  void LikeUsOnFacebook(int amount);
  void LikeUsOnFacebookNow();
  /// The social network's share dialog for that post.
  static std::string shareAddress(const std::string& link, const std::string& name,
                                  const std::string& caption, const std::string& description,
                                  const std::string& redirect);

 private:
  void onStart() override;
  void say(const std::string& text);
  /// Pays a favour's gold on the stored balance.
  static void pay(int amount);
};

}  // namespace skyrend
