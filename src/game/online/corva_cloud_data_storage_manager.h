#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Keeps the settings store in step with the e-mail account service: while autosave is on, it
/// uploads the mirror tables whenever their content changes; after a sign-in it loads the saved
/// tables back before the menu opens.
class CorvaCloudDataStorageManager final : public Component {
 public:
  static inline std::string access_token;  ///< of the signed-in account; never log it

  bool enableAutoSave = false;
  std::string prev_checksum;  ///< of the tables' text at the last check

  void Check();
  Routine SaveData();
  Routine LoadData();
  void MsgBoxOKButton_clicked();

  /// The tables' text whose change starts an upload.
  static std::string tablesDigest();
  /// Writes a saved copy into the settings store; false when it is not one.
  static bool applyDownload(const std::string& reply);

 private:
  void onStart() override;
  void signOut();
  static void loadProfileAndMenu();
};

}  // namespace skyrend
