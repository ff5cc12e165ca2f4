#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/online/mirror_table.h"

namespace skyrend {

/// Owns the mirror tables: every key that the settings store has read or written since they were
/// last emptied, which creating this component does. As a menu button's handler, it restores the
/// whole settings store from the copy that the web service keeps under this device.
class CorvaCloudDataSaveRestoreManager final : public Component, public StoreMirror {
 public:
  /// The start of the game makes the tables; the menu's instance, there for the restore, keeps
  /// what the start recorded.
  bool emptyTablesOnCreation = true;

  /// Wipes the settings store and the local preferences and writes the copy into the store. The
  /// platform's player id is kept, and the saved e-mail sign-in if asked.
  static void replaceStore(const RestoreReply& copy, bool keepEmailLogin);

  void btnAutoRestore_click();
  void MsgBoxYesButton_clicked();
  void MsgBoxNoButton_clicked();
  void MsgBoxOKButton_clicked();
  Routine RestoreGameData(std::string restoreCode);
  void RestoreFailed();
  void CheckPlayFabUploadFinish();

 private:
  void onCreate() override;
};

}  // namespace skyrend
