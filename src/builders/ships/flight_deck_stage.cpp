// A carrier's deck, with its catapults, wires and crew. Positions are from the middle of its
// planks.

#include "builders/ships/deck_hand.h"
#include "builders/ships/ship_build.h"
#include "builders/sounds/sources.h"
#include "engine/animation/animation_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/ribbons.h"
#include "engine/render/texture.h"
#include "game/core/behaviours/markers.h"
#include "game/core/layers.h"
#include "game/flight/carrier/arrester_gear.h"
#include "game/flight/carrier/deck_crew.h"
#include "game/flight/carrier/sim_carrier.h"

namespace skyrend {
namespace {

constexpr float kThickness = 1.2f;  // m
constexpr float kTaper = 4;         // m off each corner

// The two catapults, counted from 0, so get the numbers 3 and 4.
constexpr int kFirstCatapult = 3;        // as their doors' clips are numbered
constexpr float kTrackLength = 60;       // m
constexpr float kAircraftHeight = 1.8f;  // m, about that of a centre of mass

constexpr int kWires = 6;
constexpr float kFirstWire = 25;   // m from the stern
constexpr float kWireSpacing = 9;  // m

// The track ends 2 m short of the bow. On a deck 260 m long and 30 m wide, catapult 0 starts at x
// = -6, z = 68, and catapult 1 at x = 6.
Vec3 catapultAt(const FlightDeckSheet& deck, int index) {
  return {(index == 0 ? -0.2f : 0.2f) * deck.width, 0, deck.length / 2 - kTrackLength - 2};
}

// On a 260 m deck wire 0 lies at z = -105 and wire 5 at -60.
float wireAt(const FlightDeckSheet& deck, int index) {
  return kFirstWire + kWireSpacing * static_cast<float>(index) - deck.length / 2;
}

// The picture

void paintPlanks(Painter& painter, const FlightDeckSheet& deck) {
  constexpr Vec2 kPanel{3, 1.2f};  // m
  // A fixed seed, so the same deck gets the same planks each time.
  RandomStream random(5);
  for (float y = -deck.length / 2; y < deck.length / 2; y += kPanel.y) {
    // Rows begin a random distance beyond the left edge, so the joints of neighbouring rows do not
    // line up.
    for (float x = -deck.width / 2 - random.range(0, kPanel.x); x < deck.width / 2; x += kPanel.x) {
      // Wear darkens a middle strip, fully within 2 m of the centreline and not at all beyond 8 m.
      // It grows from nothing amidships to 13% at 60 m aft, since y points to the stern here.
      const float worn = 1 - 0.13f * (1 - smoothFraction(2, 8, std::abs(x + kPanel.x / 2))) *
                                 smoothFraction(0, 60, y);
      // Panels overlap their neighbours by 0.2 m, which leaves no gaps between them.
      painter.fill({x, y, kPanel.x + 0.2f, kPanel.y + 0.2f},
                   deck.planks.scaled(worn * random.range(0.94f, 1.06f)));
    }
  }
}

/// In metres, with the bow at the top.
void paintDeck(Painter& painter, const FlightDeckSheet& deck) {
  constexpr Color kLine = Color::hex(0xd9d9cf), kSteel = Color::hex(0x2c3238);
  constexpr float kLift = 13;  // m
  // From here on the origin is the middle of the deck and a unit is a metre, so this must come
  // before the drawing. A point at z on the deck is painted at y = -z.
  painter.translate(painter.size() / 2.f);
  painter.scale(painter.size() / Vec2(deck.width, deck.length));
  paintPlanks(painter, deck);
  for (const float y : {-0.16f * deck.length, 0.14f * deck.length}) {
    painter.box(
        {-kLift / 2, y - kLift / 2, kLift, kLift},
        {.fill = kSteel.withAlpha(0.2f), .border = 0.3f, .borderColor = Color::hex(0xc9a53a)});
  }
  // Dashes of 5 m with gaps of 4 m, starting 24 m from the bow.
  for (float y = 24 - deck.length / 2; y < deck.length / 2 - 24; y += 9) {
    for (const float x : {-0.4f * deck.width, 0.f, 0.4f * deck.width})
      painter.fill({x - 0.25f, y, 0.5f, 5}, kLine);
  }
  for (int i = 0; i < 2; ++i) {
    const Vec3 start = catapultAt(deck, i);
    // The track is painted from its forward end: a start at z = 68 fills y from -128 to -68.
    painter.fill({start.x - 0.25f, -start.z - kTrackLength, 0.5f, kTrackLength}, kSteel);
    painter.box({start.x - 3, -start.z - 3, 6, 6},
                {.fill = colors::kClear, .border = 0.25f, .borderColor = kLine});
  }
  // Both numbers are 17 m high and stand 4 m in from their end of the deck.
  for (const float y : {4 - deck.length / 2, deck.length / 2 - 21}) {
    painter.text({-8, y, 16, 17}, deck.number,
                 {.size = 17, .color = kLine, .align = TextAlign::Center, .face = Typeface::Bold});
  }
}

Object& addDeck(ShipBuild& build) {
  const FlightDeckSheet& sheet = *build.sheet.flightDeck;
  const Vec4 edge{0, sheet.length / 2, -sheet.length / 2, sheet.width / 2};
  // The lower level is drawn in by 1 m all round, so the sides slope inwards. The slab is open
  // because the planks take the place of its roof.
  const BlockSheet slab{.levels = {edge - Vec4(kThickness, 1, -1, 1), edge - Vec4(0.03f, 0, 0, 0)},
                        .cut = Vec2(kTaper),
                        .open = true};
  Object& deck = StructureSheet{{slab}}.draw().mount(build.model, "FlightDeck", kUp * sheet.height,
                                                     build.coat);

  const auto planks = Material::lit({}, 0.15f);
  planks->setTexture("_MainTex", Texture::painted(256, 2048, [sheet](Painter& painter) {
                       paintDeck(painter, sheet);
                     }));
  // The slab's top ring is 3 cm low, so raising the planks by as much brings them level with the
  // deck's origin. The mapping puts the bow at the top of the texture, as paintDeck() does.
  const Mesh top = mapped(
      placed(flatFace(slab.outlines().front(), kUp), kUp * 0.03f),
      [&](Vec3 point) { return Vec2(point.x / sheet.width, -point.z / sheet.length) + 0.5f; });
  MeshRenderer::addTo(deck, std::make_shared<Mesh>(top), planks);

  Object& surface = deck.addChild("DeckSurface");
  surface.setLayer(layers::kBackground);
  surface.setTag("PavedSurface");
  BoxCollider& collider = surface.add<BoxCollider>();
  collider.size = {sheet.width, kThickness, sheet.length};
  // Half the thickness down puts the top of the box at height 0, flush with the planks.
  collider.center = -kUp * (kThickness / 2);
  // The body is read from the ship's root, so it has to be there before the deck is built.
  surface.add<RigidCrossRef>().targetRigid = build.root.get<Body>();
  deck.addChild("DeckSpot", {0, 3, wireAt(sheet, 0)});
  return deck;
}

// The gear

/// Standing on the deck, where bullets pass through it.
Object& addZone(Object& deck, const std::string& name, Vec3 position, Vec3 size) {
  Object& zone = deck.addChild(name, position);
  zone.setLayer(layers::kWaypoint);
  BoxCollider& box = zone.add<BoxCollider>();
  box.size = size;
  // The box rests on the zone's position instead of being centred on it.
  box.center = kUp * (size.y / 2);
  box.setTrigger(true);
  return zone;
}

void addSound(Object& object, const std::string& clip) {
  AudioSource& source = addSource(object, clip);
  source.minDistance = 25;
}

std::shared_ptr<AnimationClip> addBlastDoor(ShipBuild& build, Object& deck, int index) {
  constexpr Vec3 kSize{7, 0.08f, 2.2f};
  Workpiece door;
  // The front edge of the plate is at the origin, so the door hinges there and its rear part
  // swings.
  door.paint(box({0, 0, -kSize.z / 2}, kSize), 0.6f);
  // One name serves the object, the clip and its track; the catapult looks for the same one.
  const std::string name = SimCarrierAniMixer::kBlastDoorClips[index];
  door.mount(deck, name, catapultAt(*build.sheet.flightDeck, index) - kForward * 12.f, build.coat,
             1000);
  const auto clip = std::make_shared<AnimationClip>(name, 4);
  clip->track(name).turn({}, kRight, 0, 55, 0, clip->length);
  return clip;
}

/// The foam at the stem swells and ebbs.
std::shared_ptr<AnimationClip> addBowWave(ShipBuild& build, Object& deck) {
  const ShipHullSheet& hull = build.sheet.hull;
  const Vec3 stem = hull.point(1, 0);
  Workpiece foam;
  // Points are taken relative to the stem, so the animated scaling spreads from there and the foam
  // stays attached.
  foam.fit(patch(evenly(0.8f, 1, 10), evenly(0, 1, 2),
                 [&](float along, float out) {
                   // The swell is zero at the stem and again at 0.8 of the hull's length, and
                   // peaks near 0.957, close behind the stem.
                   const float swell = sinDeg(180 * std::pow(fractionOf(1, 0.8f, along), 0.45f));
                   return hull.point(clamp01(along), 0) - stem +
                          Vec3(3 * out - 0.3f, 1.8f * (1 - out * out), 0) * swell;
                 }),
           Color::hex(0xe8f0f2));
  foam.mirror();
  // The stem is in the model's axes while the parent is the deck, so the deck's own position is
  // taken off.
  foam.mount(deck, "BowWave", stem - deck.localPosition(), nullptr);
  const auto clip =
      std::make_shared<AnimationClip>(SimCarrierAniMixer::kWaveClip, 7, ClipEnd::Loop);
  // The first and last keys are equal for a smooth loop; the rise takes 3 s and the fall 4 s.
  clip->track("BowWave").scale.add(0, {1, 0.5f, 1}).add(3, {1.06f, 1.1f, 1}).add(7, {1, 0.5f, 1});
  return clip;
}

void addCatapult(ShipBuild& build, Object& deck, int index) {
  constexpr Color kOfficersYellow = Color::hex(0xe0b820);
  const Vec3 start = catapultAt(*build.sheet.flightDeck, index);
  Object& zone = addZone(deck, "Catapult", start, {5, 4, 5});
  addSound(zone, "catapult");
  SimCatapult& catapult = zone.add<SimCatapult>();
  catapult.catID = kFirstCatapult + index;
  catapult.tPuller = zone.addChild("Puller", {0, kAircraftHeight, kTrackLength});
  // The mixer must already be on the deck, which is why flightDeckStage() adds it before the
  // catapults.
  catapult.carrierAnimationMixer = deck.get<SimCarrierAniMixer>();
  catapult.blastDoorAniName = SimCarrierAniMixer::kBlastDoorClips[index];

  // Its face is at its origin. On this layer, leaning on it is no crash.
  catapult.blocker = zone.addChild("Blocker");
  catapult.blocker->setLayer(layers::kSuperClose);
  // The barrier stays out of the way until something switches it on.
  catapult.blocker->setActive(false);
  BoxCollider& barrier = catapult.blocker->add<BoxCollider>();
  barrier.size = {4, 4, 2};
  barrier.center = {0, 2, 1};
  barrier.friction = 0;

  // He stands near the deck edge on his catapult's side, 10 m ahead of its start, and is turned
  // inboard and aft. On a 30 m deck that is 13.8 m from the centreline.
  const Vec3 post{sign(start.x) * 0.46f * build.sheet.flightDeck->width, 0, start.z + 10};
  Object& officer =
      addDeckHand(deck, "CatapultOfficer", post, -sign(start.x) * 130, kOfficersYellow);
  SimCrewManShooter& shooter = officer.add<SimCrewManShooter>();
  shooter.shooterID = catapult.catID;
  shooter.catapult = catapult;
  // The zone reaches from 30 m behind the start to 6 m ahead of it, and the officer receives its
  // messages.
  Object& approach = addZone(deck, "CatapultApproach", start - kForward * 12.f, {10, 6, 36});
  approach.add<SimArresterLandingZone>().eventMsgReceivers = {officer};
}

Ref<LineRenderer> addCable(Object& wire) {
  LineRenderer& cable = wire.addChild("Cable").add<LineRenderer>();
  cable.startWidth = cable.endWidth = 0.07f;
  cable.startColor = cable.endColor = finish::kShadow;
  cable.maxDistance = 800;
  return cable;
}

Ref<SimArresterWire> addWire(ShipBuild& build, Object& deck, int index) {
  const FlightDeckSheet& sheet = *build.sheet.flightDeck;
  // A 30 m deck gives a wire of 25.2 m, its ends 12.6 m either side of the centreline.
  const float span = 0.84f * sheet.width;
  Object& zone = addZone(deck, "Wire", {0, 0, wireAt(sheet, index)}, {span, 0.5f, 0.6f});
  addSound(zone, "release");
  SimArresterWire& wire = zone.add<SimArresterWire>();
  wire.rigBoat = build.root.get<Body>();
  wire.tLeftMail = zone.addChild("LeftEnd", {-span / 2, 0.12f, 0});
  wire.tRightNail = zone.addChild("RightEnd", {span / 2, 0.12f, 0});
  wire.wireRenderer1 = addCable(zone);
  wire.wireRenderer2 = addCable(zone);
  return wire;
}

void addArresterGear(ShipBuild& build, Object& deck) {
  constexpr Color kHookmansGreen = Color::hex(0x3f8a45);
  const FlightDeckSheet& sheet = *build.sheet.flightDeck;
  // The index kWires is one past the last wire, so he stands one spacing and 20 m ahead of it: at
  // z = -31 on a 260 m deck.
  const Vec3 post{0.46f * sheet.width, 0, wireAt(sheet, kWires) + 20};
  Object& hookman = addDeckHand(deck, "Hookman", post, -150, kHookmansGreen);
  SimCrewmanArrester& arrester = hookman.add<SimCrewmanArrester>();
  for (int i = 0; i < kWires; ++i) arrester.wires.push_back(addWire(build, deck, i));
  // The zone covers the deck from the stern to 0.04 of its length short of the middle, which takes
  // in the wires on a deck of ordinary length.
  Object& zone = addZone(deck, "LandingZone", {0, 0, -0.27f * sheet.length},
                         {sheet.width, 12, 0.46f * sheet.length});
  zone.add<SimArresterLandingZone>().eventMsgReceivers = {hookman};
}

}  // namespace

void flightDeckStage(ShipBuild& build) {
  Object& deck = addDeck(build);
  // The doors and the wave are created while the list is filled. The clips are in the player
  // before the mixer is added, and the mixer is there before the catapults read it.
  deck.add<AnimationPlayer>().clips = {addBlastDoor(build, deck, 0), addBlastDoor(build, deck, 1),
                                       addBowWave(build, deck)};
  deck.add<SimCarrierAniMixer>();
  for (int i = 0; i < 2; ++i) addCatapult(build, deck, i);
  addArresterGear(build, deck);
}

}  // namespace skyrend
