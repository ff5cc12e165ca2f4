/*
 * Sends squadron requests to the web service and turns its plain text replies into structs. Each
 * request method only names a page and its keys and hands back the WebRequest, without waiting for
 * the answer or looking at it. The reply text is then a matter for parseList, for a page of
 * squadrons, or parseRecord, for a single one; both are static and keep no state between calls.
 * Code that needs the component gets it through find.
 */
#include "game/online/squadrons/unit_www_lib.h"

#include "engine/core.h"
#include "game/online/corva_cloud_api.h"

namespace skyrend {
namespace {

// The path is appended with nothing in between, so the base URL has to end in a slash: paths here,
// such as Unit/Get.php, have no leading one.
std::string at(std::string_view path) { return CorvaCloudAPI::URL + std::string(path); }

}  // namespace

COMPONENT(UnitWWWLib);

// An existing component is looked for first, so one added here is found again by later calls
// instead of being added twice. A new one goes on the object that carries CorvaCloudAPI. With
// neither in the scene the result is an empty Ref, which the caller has to test for.
Ref<UnitWWWLib> UnitWWWLib::find() {
  Ref<UnitWWWLib> found = Scene::first<UnitWWWLib>(Search::All);
  if (found) return found;
  if (const Ref<CorvaCloudAPI> api = Scene::first<CorvaCloudAPI>(Search::All)) {
    return api->object().add<UnitWWWLib>();
  }
  logError("the scene has no UnitWWWLib");
  return {};
}

WebRequest UnitWWWLib::UnitList(int offset, int limit) const {
  return WebRequest::get(at("Unit/Listn.php"),
                         {{"offset", toText(offset)}, {"limit", toText(limit)}});
}

WebRequest UnitWWWLib::UnitFind(int offset, int limit, const std::string& name) const {
  return WebRequest::get(at("Unit/Find.php"),
                         {{"offset", toText(offset)}, {"limit", toText(limit)}, {"name", name}});
}

// Tag comes before name here but after it in UnitUpdate. All parameters are strings, so swapped
// arguments still compile and would send the name under the tag key.
WebRequest UnitWWWLib::UnitCreate(const std::string& id, const std::string& tag,
                                  const std::string& name, const std::string& motto,
                                  const std::string& description, const std::string& email) const {
  return WebRequest::get(at("Unit/Create.php"), {{"id", id},
                                                 {"tag", tag},
                                                 {"name", name},
                                                 {"desc", description},
                                                 {"motto", motto},
                                                 {"email", email}});
}

WebRequest UnitWWWLib::UnitDelete(const std::string& id) const {
  return WebRequest::get(at("Unit/Delete.php"), {{"id", id}});
}

// There is no partial update: a caller that changes only the notice still has to supply the
// current values of all the other fields.
WebRequest UnitWWWLib::UnitUpdate(const std::string& id, const std::string& name,
                                  const std::string& tag, const std::string& motto,
                                  const std::string& description, const std::string& notice,
                                  const std::string& email, const std::string& weblink) const {
  return WebRequest::get(at("Unit/Update3.php"), {{"name", name},
                                                  {"tag", tag},
                                                  {"motto", motto},
                                                  {"desc", description},
                                                  {"notice", notice},
                                                  {"id", id},
                                                  {"email", email},
                                                  {"weblink", weblink}});
}

WebRequest UnitWWWLib::UnitGet(const std::string& id) const {
  return WebRequest::get(at("Unit/Get.php"), {{"id", id}});
}

WebRequest UnitWWWLib::UnitMemberCountUpdate(const std::string& unitID, int count) const {
  return WebRequest::get(at("Unit/MemberCountUpdate.php"),
                         {{"id", unitID}, {"count", toText(count)}});
}

WebRequest UnitWWWLib::UnitTotalScoreAdd(const std::string& unitID, int score) const {
  // The query is left out of the log, as every query is.
  logInfo("{}", at("Unit/TotalScoreAdd.php"));
  return WebRequest::get(at("Unit/TotalScoreAdd.php"), {{"id", unitID}, {"score", toText(score)}});
}

WebRequest UnitWWWLib::SendEmail(const std::string& fromName, const std::string& from,
                                 const std::string& address, const std::string& subject,
                                 const std::string& body) const {
  return WebRequest::get(at("Mail/Send.php"), {{"fromName", fromName},
                                               {"from", from},
                                               {"address", address},
                                               {"subject", subject},
                                               {"body", body}});
}

std::vector<UnitListRecord> UnitWWWLib::parseList(const std::string& reply) {
  std::vector<UnitListRecord> records;
  std::vector<std::string> pieces = split(reply, '~');
  // Each record must be closed by "~". For "a;Foo;3;20~b;Bar;4;20~" the dropped piece is the empty
  // one at the end; without the final "~" it would be the record b.
  pieces.pop_back();  // what follows the last "~"
  for (const std::string& piece : pieces) {
    const std::vector<std::string> fields = split(piece, ';');
    if (fields.size() < 4) continue;
    const auto count = parseInt(fields[2]);
    const auto maximum = parseInt(fields[3]);
    // This asks whether the numbers parsed, not what they are, so a count of 0 keeps its record.
    if (!count || !maximum) continue;
    records.push_back({fields[0], fields[1], *count, *maximum});
  }
  return records;
}

// Fields are found by position alone, so a ";" inside a text shifts all that follow. A motto of
// "x;y" would put y in the description, the description in the notice, and the notice where the
// score is expected.
std::optional<UnitRecord> UnitWWWLib::parseRecord(const std::string& reply, bool* complete) {
  if (complete) *complete = false;
  if (reply.empty()) return std::nullopt;
  const std::vector<std::string> fields = split(reply, ';');
  UnitRecord record;
  // A field past the end reads as an empty string, so a short reply never indexes out of range.
  const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  record.id = field(0);
  record.tag = field(1);
  record.name = field(2);
  record.motto = field(3);
  record.description = field(4);
  record.notice = field(5);
  const auto score = parseInt(field(6));
  // Stopping here leaves the email, both counts and the web link at their defaults, even if the
  // reply holds them.
  if (!score) return record;
  record.totalScore = *score;
  record.email = field(7);
  const auto count = parseInt(field(8));
  if (!count) return record;
  record.memberCount = *count;
  const auto maximum = parseInt(field(9));
  if (!maximum) return record;
  record.memberMax = *maximum;
  // Index 10 is passed over on purpose of the layout: the link is the twelfth field. A reply of
  // ten fields therefore yields both counts but an empty link, and is not reported as complete.
  record.webLink = field(11);
  if (complete) *complete = fields.size() >= 12;
  return record;
}

}  // namespace skyrend
