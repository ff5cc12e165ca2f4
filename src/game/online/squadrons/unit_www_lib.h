#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/store/web_request.h"

namespace skyrend {

/// One squadron of a list page.
struct UnitListRecord {
  std::string id;
  std::string name;
  int memberCount = 0;
  int memberMax = 0;
};

/// A squadron's record on the web service.
struct UnitRecord {
  std::string id, tag, name, motto, description, notice;
  int totalScore = 0;
  std::string email;
  int memberCount = 0;
  int memberMax = 0;
  std::string webLink;
};

/// The requests of the squadrons' records on the game's web service. Every builder starts one GET
/// on `CorvaCloudAPI.URL` and returns it at once; every value is escaped, so that none can add or
/// change a key.
class UnitWWWLib final : public Component {
 public:
  WebRequest UnitList(int offset, int limit) const;
  WebRequest UnitFind(int offset, int limit, const std::string& name) const;
  WebRequest UnitCreate(const std::string& id, const std::string& tag, const std::string& name,
                        const std::string& motto, const std::string& description,
                        const std::string& email) const;
  WebRequest UnitDelete(const std::string& id) const;
  WebRequest UnitUpdate(const std::string& id, const std::string& name, const std::string& tag,
                        const std::string& motto, const std::string& description,
                        const std::string& notice, const std::string& email,
                        const std::string& weblink) const;
  WebRequest UnitGet(const std::string& id) const;
  WebRequest UnitMemberCountUpdate(const std::string& unitID, int count) const;
  WebRequest UnitTotalScoreAdd(const std::string& unitID, int score) const;
  WebRequest SendEmail(const std::string& fromName, const std::string& from,
                       const std::string& address, const std::string& subject,
                       const std::string& body) const;

  /// The records of a list page, in order. A record that is short or whose counts are not
  /// numbers is skipped.
  static std::vector<UnitListRecord> parseList(const std::string& reply);
  /// None for an empty reply. Fields up to the first that does not parse are filled; `complete`
  /// says whether all did.
  static std::optional<UnitRecord> parseRecord(const std::string& reply, bool* complete = nullptr);

  /// The scene's one, made on the fly when the scene has none.
  static Ref<UnitWWWLib> find();
};

}  // namespace skyrend
