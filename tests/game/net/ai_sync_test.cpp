/*
 * Drives networked AI units against a fake server, with this device first as master and then as
 * holder of a copy. The fixture creates the room as kClient, spawns a unit while still master, and
 * hands over when kMaster joins, so one proxy can be seen in both roles. Incoming calls are
 * injected under a chosen sender, and outgoing ones are counted by name on the server. One test
 * goes offline instead and uses no fixture.
 */
#include "game/net/proxy/ai_sync.h"

#include "engine/physics/body.h"
#include "engine/render/overlay.h"
#include "game/ai/spawning/ai_ground_sync_damage.h"
#include "game/ai/spawning/ai_manager_net.h"
#include "game/combat/damage/partial_damage_controller.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "game/net/culling/cull_area.h"
#include "game/net/spawn/spawn_on_start.h"
#include "services/realtime/realtime_client.h"
#include "services/realtime/wire.h"
#include "support/airfield.h"
#include "support/fake_server.h"
#include "support/test.h"

namespace skyrend {
namespace {

constexpr int kMaster = 1, kClient = 2, kOther = 3;

/// The client begins as the master, so that it can make the room's objects.
class AiInARoom : public testing::Test {
 protected:
  AiInARoom() {
    openAirfield();
    // The actor number is set before connecting, and a moment runs after it so that the connection
    // is up before the room is created.
    server.clientActor = kClient;
    Realtime::connect("us", "1");
    Scene::runFor(0.1f);
    Realtime::createRoom({"room"});
    server.addPeer(kOther);
    Scene::runFor(0.1f);
  }

  // Call this after spawning; the frame lets the change of master take effect on the existing
  // proxy.
  void yieldToMaster() {
    server.addPeer(kMaster);
    Scene::runFrame();
  }

  // Leaves proxy and view at the latest unit, so a later call() reaches that one. The long run
  // gives the proxy time to produce the actor that the tests then use.
  void spawnFighter(const Values& data = {"Red", 1.f, 0, Vec3(0, 2000, 0), Quat(), 100.f, 0}) {
    proxy = Realtime::instantiateForRoom("SOVIET/SOVIET_I-16_AI", {0, 500, 0}, {}, data)
                ->get<AIManagerNET>();
    view = proxy->get<NetworkView>()->id;
    Scene::runFor(10.5f);
  }

  // Needs view to be set first, by spawnFighter or by hand.
  void call(int sender, const std::string& name, const Values& args = {}) {
    server.deliverCall(sender, view, name, args);
    Scene::runFrame();
  }

  FakeServer& server = FakeServer::install();
  Ref<AIManagerNET> proxy;
  int view = 0;
};

TEST_F(AiInARoom, TheDeviceThatRunsAUnitWritesItsCellsOnTheScreen) {
  const CullArea& area = Scene::create("Area").add<CullArea>();
  spawnFighter();
  std::string cells;
  // Labels are compared whole, so the trailing separator counts: cells 3 and 7 must read "3 | 7 |
  // ".
  for (const int cell : area.activeCells(proxy->actor->position())) cells += toText(cell) + " | ";
  const auto shown = [](const std::string& text) {
    return std::ranges::count(Overlay::labels(), text) == 1;
  };
  EXPECT_TRUE(shown("Inside cells:\n" + cells)) << cells;
  EXPECT_TRUE(shown("Subscribed cells:\n" + cells));
  EXPECT_TRUE(shown(toText(proxy->get<NetworkView>()->group)));

  yieldToMaster();
  EXPECT_FALSE(shown("Subscribed cells:\n" + cells)) << "a copy's cells are not this device's";
}

TEST(AiOffline, AnOfflineBattleWritesNoCellsOnTheScreen) {
  openAirfield();
  Realtime::goOffline();
  Scene::create("Area").add<CullArea>();
  const Ref<Object> fighter =
      Realtime::instantiateForRoom("SOVIET/SOVIET_I-16_AI", {0, 500, 0}, {},
                                   {"Red", 1.f, 0, Vec3(0, 2000, 0), Quat(), 100.f, 0});
  ASSERT_TRUE(fighter);
  Scene::runFor(10.5f);
  ASSERT_TRUE(fighter->get<AIManagerNET>()->actor) << "the unit is flying";
  for (const std::string& label : Overlay::labels()) {
    EXPECT_EQ(label.find("cells:"), std::string::npos) << label;
  }
}

TEST_F(AiInARoom, SeveralUnitsWriteTheirCellsAsOneBlockThatOverlapsNothing) {
  const CullArea& area = Scene::create("Area").add<CullArea>();
  std::vector<std::string> rows;
  for (const Vec3 place : {Vec3(0, 2000, 0), Vec3(0, 2000, 30), Vec3(60'000, 2000, 60'000)}) {
    spawnFighter({"Red", 1.f, 0, place, Quat(), 100.f, 0});
    std::string cells;
    for (const int cell : area.activeCells(proxy->actor->position())) cells += toText(cell) + " | ";
    // Units in the same cells add one row between them, and rows keep the order of spawning, which
    // the expected label follows.
    if (std::ranges::find(rows, cells) == rows.end()) rows.push_back(cells);
  }
  ASSERT_EQ(rows.size(), 2u) << "two units share a cell, the third flies in another";
  const auto labels = Overlay::labels();
  EXPECT_EQ(std::ranges::count(labels, "Subscribed cells:\n" + rows[0] + "\n" + rows[1]), 1);

  const auto overlap = [](const Rect& a, const Rect& b) {
    // Strict comparisons let blocks touch: one ending at x = 10 does not overlap one starting at
    // 10.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  std::vector<Rect> inks;
  for (const auto& [text, ink, colour, marks, points] : Overlay::written()) {
    if (text.find("cells:") == std::string::npos) continue;
    for (const Rect& other : inks) EXPECT_FALSE(overlap(ink, other)) << text;
    inks.push_back(ink);
  }
  EXPECT_EQ(inks.size(), 2u);
}

TEST_F(AiInARoom, TheMasterIgnoresBadDataAndReportsItsActor) {
  // A word stands where a number belongs, and the whole set is dropped: even the sound team name
  // is not taken, and the aircraft starts at the proxy's height of 500, not 2000.
  spawnFighter({"Red", "skilful", 0, Vec3(0, 2000, 0), Quat(), 100.f, 0});
  EXPECT_EQ(proxy->teamID, "");
  EXPECT_NEAR(proxy->actor->position().y, 500, 50);
  EXPECT_EQ(server.calls("RPC_UpdateAutoPilot"), 1);
  EXPECT_EQ(server.calls("RPC_Sync_AI_Waypoint"), 1);

  proxy->actor->destroy();
  EXPECT_TRUE(runUntil([this] { return !proxy; }, 2.5f));
  EXPECT_TRUE(runUntil([this] { return server.calls("RPC_Destroyed") == 1; }, 0.2f));
}

TEST_F(AiInARoom, ACopyFollowsAndObeysTheMasterAlone) {
  spawnFighter();
  yieldToMaster();
  // Forgets what was sent as master, so that the later count of zero covers the copy alone.
  server.sent.clear();
  const Vec3 velocity{90, 0, 0};
  Vec3 place{0, 50, 500};
  // Each report moves the place on by 90 * 0.2 = 18 m. The last one sent has x = 59 * 18 = 1062,
  // and the loop leaves 1080, where the master's aircraft would be after the final 0.2 s. Places
  // are relative to the proxy.
  for (int report = 0; report < 60; ++report, place += velocity * 0.2f) {
    proxy->get<SyncMovement>()->object().notify<StateStream>([&](StateStream& stream) {
      stream.readState({place, fromEuler(0, 90, 0), velocity}, Realtime::serverTime());
    });
    Scene::runFor(0.2f);
  }
  EXPECT_TRUE(isNear(proxy->actor->position(), proxy->object().position() + place, 25));
  EXPECT_EQ(server.calls("RPC_UpdateAutoPilot"), 0);

  const auto unit = proxy->actor->get<SimDamagablePart>();
  call(kOther, "RPC_Explode");
  EXPECT_FALSE(unit->isExplode);
  call(kMaster, "RPC_Explode");
  EXPECT_TRUE(unit->isExplode);
  EXPECT_FALSE(proxy->get<SyncMovement>());
}

TEST_F(AiInARoom, HitsOnACopysPartsTravelAtMostTenTimesASecond) {
  spawnFighter();
  yieldToMaster();
  Object& part = proxy->actor->getBelow<PartialDamageController>()->object();
  const Vec2 hit(10, kAxis);
  // The hits fall at about 0, 0.05 and 0.12 s; the second comes within a tenth of a second of the
  // first, so three hits make two calls.
  for (const float pause : {0.05f, 0.07f, 0.2f}) {
    part.sendUp("Damage", hit);
    Scene::runFor(pause);
  }
  EXPECT_EQ(server.calls("RPC_PartialDamage"), 2);

  const auto unit = proxy->actor->get<SimDamagablePart>();
  const float health = unit->health;
  // A part's hit is accepted from a peer who is not the master, unlike an explosion. It costs 10
  // health here and is not sent on, so the count stays at 2.
  call(kOther, "RPC_PartialDamage", {part.name(), hit});
  EXPECT_EQ(unit->health, health - hit.x);
  EXPECT_EQ(server.calls("RPC_PartialDamage"), 2);
}

TEST_F(AiInARoom, APlaceholdersGunSharesItsHealthWhichOnlyTheMasterRestores) {
  const auto placeholder =
      spawnYaml("{position: [70, 1, 0], SpawnOnStart: {unit: ai/AxisFlak}}").get<SpawnOnStart>();
  Scene::runFor(26);
  ASSERT_TRUE(placeholder->target);
  EXPECT_EQ(placeholder->target->get<AIGroundSyncDamage>()->id, placeholder->id);
  EXPECT_NEAR(placeholder->target->position().x, 70, 0.1f);
  // This unit did not come from spawnFighter, so call() has to be pointed at it.
  view = placeholder->target->get<NetworkView>()->id;
  const auto gun = placeholder->target->get<SimDamagablePart>();

  gun->Damage({10, kAllies});
  call(kOther, "RPC_Request_health");
  call(kOther, "RPC_Request_health_child", {7});
  EXPECT_EQ(server.calls("RPC_Update_health"), 2);
  EXPECT_EQ(server.calls("RPC_Update_health_child"), 0);

  yieldToMaster();
  // Another peer may lower the health but not raise it: its 20 is taken and its 60 ignored, while
  // the same 60 from the master is taken.
  call(kOther, "RPC_Update_health", {20.f});
  call(kOther, "RPC_Update_health", {60.f});
  EXPECT_EQ(gun->health, 20);
  call(kMaster, "RPC_Update_health", {60.f});
  EXPECT_EQ(gun->health, 60);
}

}  // namespace
}  // namespace skyrend
