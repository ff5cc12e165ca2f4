#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Starts the sign-in to the platform's game services a little after the menu opens, and hands
/// its outcome to the backend's login. Only a build for that platform keeps it.
class AndroidGameCircleController final : public Component {
 public:
  Ref<Object> playfabLogin;  ///< the object of the backend's login

  void SlowStart();
  void _signIn();
  void _authenticationSucceededEvent();
  void _authenticationFailedEvent();

 private:
  void onCreate() override;
  void onStart() override;
};

/// Tells its object of the platform sign-in's outcome, and shows the player why one failed.
class AndroidGameCircleEvents final : public Component {
 public:
  /// The text that a failure shows.
  static std::string failureText(const std::string& platformError);

 private:
  void onEnable() override;
  void onDisable() override;

  int subscription_ = 0;
};

}  // namespace skyrend
