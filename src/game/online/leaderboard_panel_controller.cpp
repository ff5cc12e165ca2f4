/*
 * Fills the leaderboard panel from one text reply: records end in "|" and their fields are
 * separated by commas. LoadLeaderboardData limits how often that happens, the routine behind it
 * clears the old rows and fetches the reply, and addRow turns each record into a row until one is
 * malformed. The time of the last load is static, so the limit holds across all panels.
 */
#include "game/online/leaderboard_panel_controller.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/online/corva_cloud_api.h"
#include "game/online/game_center_controller.h"

namespace skyrend {
namespace {

constexpr float kReloadInterval = 60;  // s of game time
// addRow reads up to index 12, so a record needs at least 13 fields; further ones are ignored.
constexpr std::size_t kRecordFields = 13;

}  // namespace

COMPONENT(LeaderboardPanelItemController,
          FIELDS(textRank, textCallsign, textAir_GND_Kill, textNavalKill, textDeath, textBailout,
                 textVictory, textFriendlyKill, textRescue, textTotalScore));
COMPONENT(LeaderboardPanelController,
          FIELDS(leaderboardPanelItem_prefab, leaderboardPanelDivider_prefab,
                 leaderboardContentPanel),
          MESSAGES(LoadLeaderboardData, _LoadLeaderboardData, MsgBoxOKButton_clicked));
STATICS(LeaderboardPanelController, lastLoadDataTime);

int LeaderboardPanelController::GetTotalScore(int airkill, int gndkill, int navalkill, int rescue,
                                              int death, int friendlykill) {
  // A naval kill counts ten and a friendly kill takes ten away. With 5 air, 4 ground and 3 naval
  // kills, 2 rescues, 6 deaths and 1 friendly kill, this gives 20 + 5 + 4 + 2 - 6 = 25. A negative
  // sum becomes 0.
  return std::max(0, (navalkill - friendlykill) * 10 + airkill + gndkill + rescue - death);
}

void LeaderboardPanelController::LoadLeaderboardData() {
  // Zero stands for "not loaded yet", so the first request passes whatever the clock says.
  if (lastLoadDataTime == 0 || Clock::now() - lastLoadDataTime > kReloadInterval) {
    broadcast("_LoadLeaderboardData");
  }
}

void LeaderboardPanelController::MsgBoxOKButton_clicked() { object().setActive(false); }

Routine LeaderboardPanelController::_LoadLeaderboardData() {
  // Noted before anything can fail, so a load that ends early also starts the 60 s wait.
  lastLoadDataTime = Clock::now();
  if (leaderboardContentPanel) {
    for (Object* row : leaderboardContentPanel->children()) row->destroy();
  }
  const std::string playerId = GameCenterController::LoadPlayerID();
  if (playerId.empty()) {
    co_return MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK,
                                    "SORRY! You need to sign in GameCenter to view leaderboards.",
                                    colors::kRed);
  }
  const Ref<CorvaCloudAPI> api = CorvaCloudAPI::find();
  if (!api) co_return;
  while (CorvaCloudAPI::leaderboardEntryPending()) co_await nextFrame();
  // Requested only once no leaderboard entry is pending, so that the reply can already reflect it.
  const WebRequest request = api->Leaderboard_Get(playerId);
  while (!request.isDone()) co_await nextFrame();
  if (!request.error().empty()) co_return request.logFailure("leaderboard");
  std::vector<std::string> records = split(request.text(), '|');
  records.pop_back();  // what follows the last "|"
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Rows added before a malformed record stay on the panel.
    if (!addRow(records[i], i == 0)) co_return;
  }
}

bool LeaderboardPanelController::addRow(const std::string& record, bool first) {
  const std::vector<std::string> fields = split(record, ',');
  if (fields.size() < kRecordFields) return false;
  const auto air = parseInt(fields[3]);
  const auto ground = parseInt(fields[4]);
  // Only these two are parsed, because the row shows their sum; the other fields are shown as
  // sent, the total score included.
  if (!air || !ground || !leaderboardContentPanel) return false;
  Object& row = leaderboardPanelItem_prefab.instantiate(leaderboardContentPanel.get());
  row.setActive(true);
  auto& item = *row.get<LeaderboardPanelItemController>();
  const auto show = [](const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
  };
  show(item.textCallsign, fields[2]);
  show(item.textAir_GND_Kill, toText(*air + *ground));
  show(item.textNavalKill, fields[5]);
  show(item.textDeath, fields[6]);
  show(item.textBailout, fields[7]);
  show(item.textVictory, fields[8]);
  show(item.textFriendlyKill, fields[9]);
  show(item.textRescue, fields[10]);
  show(item.textTotalScore, fields[11]);
  show(item.textRank, fields[12]);
  // Instantiated after the first row under the same parent, which sets that row apart from the
  // rest.
  if (first)
    leaderboardPanelDivider_prefab.instantiate(leaderboardContentPanel.get()).setActive(true);
  return true;
}

}  // namespace skyrend
