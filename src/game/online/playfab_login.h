#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/backend/backend.h"

namespace skyrend {

class PlayfabLib;

/// Signs the player in to the backend by the platform's id, a saved e-mail login or the device's
/// id, and then asks the cloud-save sync to upload a new account's progress or to bring back an
/// existing one's.
class PlayfabLogin final : public Component {
 public:
  static inline std::string playerPlayfabID;  ///< of the signed-in player; empty before
  static inline EntityKey playerEntityKey;    ///< by which squadrons know the player

  void LoginWithGameCenterAccount(const std::string& platformPlayerId);
  void LoginPlayfab();

  void OnGameCenterLoginSuccess(const LoginResult& result);
  void OnLoginSuccess(const LoginResult& result);
  /// The end of a link of the platform's id, which the game never asks for: brings the account's
  /// data down.
  void OnGameCenterLinkSuccess();
  /// Shows the player the backend's refusal where it has words for one, and logs every failure.
  void OnPlayFabGenericFailure(const BackendError& error);

 private:
  void onStart() override;

  void signedIn(const LoginResult& result);
  BackendClient::OnLogin handler(void (PlayfabLogin::*method)(const LoginResult&));
  BackendClient::OnFailure failureHandler();

  Ref<PlayfabLib> playfabLib;
};

}  // namespace skyrend
