/*
 * Pins down the order and timing of the scene's callbacks, messages, searches, transforms, delayed
 * calls, routines and destruction. Tracer components append "object.event" to a shared trace, and
 * Tracer::take() returns that and empties it, so a comparison covers what happened since the last
 * take. Functions stored in a tracer's "when" run at the named event, which lets a test change the
 * scene in the middle of a callback. Most tests share a small family of four objects that has
 * already been started.
 */
#include <sstream>

#include "engine/scene/tracer.h"

namespace skyrend {
namespace {

/// a > (b > c), d; all started.
class Family : public testing::Test {
 protected:
  // The tree below exists by now. One frame lets its tracers start, and the trace is emptied so
  // that a test sees nothing of its setting up.
  Family() {
    Scene::runFrame();
    Tracer::take();
  }

  Object& a = spawnYaml(R"(
    name: a
    Tracer: {target: c, partner: d, route: [{place: b}]}
    children:
      - {name: b, Tracer: , children: [{name: c, Tracer: }]}
      - {name: d, Tracer: })");
  Object& b = a.child(0);
  Object& c = b.child(0);
  Object& d = a.child(1);
  // The references above depend on one another and on a, so the order of these members matters.
  Tracer& tracer = *a.get<Tracer>();
};

TEST(LifeCycle, CreationIsAtOnceAndEveryStartComesLaterInOrder) {
  Tracer::take();  // what the tracers of earlier tests wrote as they ended
  Object& a = spawnYaml(R"(
    name: a
    Tracer: {traceFrames: true}
    children:
      - {name: off, Tracer: {enabled: false}}
      - {name: hidden, active: false, Tracer: }
      - {name: early, EarlyTracer: {traceFrames: true}})");
  // The early tracer finishes its creation and enabling before the others begin. The disabled one
  // is created but not enabled, and the hidden one is not even created.
  EXPECT_EQ(Tracer::take(), "early.create early.enable a.create off.create a.enable");
  // A message arrives although the receiver has not started yet.
  a.send("Ping");
  Scene::runFrame();
  EXPECT_EQ(Tracer::take(), "a.Ping early.start a.start early.frame a.frame early.late a.late");

  // Creates and enables at once, but the start waits for the next frame. There the order is
  // starts, step, frame callbacks, delayed calls, late callbacks and finally destruction.
  a.child(1).setActive(true);
  a.get<Tracer>()->callAfter("Pong", 0);
  a.child(2).destroy();
  Scene::runFrame();
  EXPECT_EQ(Tracer::take(),
            "hidden.create hidden.enable hidden.start early.step a.step early.frame a.frame a.Pong "
            "early.late a.late early.disable early.destroy");
}

TEST_F(Family, StepsRunAtFiftyHertzWithTheStepAsFrameTime) {
  int steps = 0;
  tracer.traceFrames = true;
  // Counts a step only if the frame time read inside it is exactly 0.02, so 6 s must give 300.
  tracer.when["step"] = [&] { steps += Clock::delta() == 0.02f; };
  Scene::runFor(6);
  EXPECT_EQ(steps, 300);
}

TEST_F(Family, DestructionWaitsForTheFramesEndAndEmptiesRefs) {
  // Sends from inside its own disabling: the doomed c and b still receive the message, as does a.
  c.get<Tracer>()->when["disable"] = [&] { c.sendUp("Pong"); };
  b.destroy();
  // Marked, but not freed: until the frame ends the ref still leads to c.
  EXPECT_TRUE(tracer.target);
  EXPECT_TRUE(c.doomed());
  Scene::runFrame();
  EXPECT_EQ(Tracer::take(), "b.disable c.disable c.Pong b.Pong a.Pong b.destroy c.destroy");
  EXPECT_FALSE(tracer.target);

  // Ends the component alone; its object d lives on with none.
  tracer.partner->destroy();
  Scene::runFrame();
  EXPECT_EQ(Tracer::take(), "d.disable d.destroy");
  EXPECT_TRUE(d.components().empty());
}

TEST_F(Family, AnEmptyRefIsLoggedAndTheBroadcastGoesOn) {
  const LogCapture log;
  // Using the empty ref gives up this receiver's call, which is logged under its path, and c and d
  // are still reached.
  b.get<Tracer>()->when["Ping"] = [] { Ref<Object>()->setActive(false); };
  a.broadcast("Ping");
  EXPECT_EQ(Tracer::take(), "a.Ping b.Ping c.Ping d.Ping");
  EXPECT_TRUE(log.has("a/b:Tracer: used an empty Ref")) << log.text();
}

TEST_F(Family, MessagesSkipHiddenObjectsButNotDisabledComponents) {
  d.get<Tracer>()->setEnabled(false);
  b.setActive(false);
  EXPECT_EQ(Tracer::take(), "d.disable b.disable c.disable");
  a.broadcast("Ping");
  // The name is put together at run time, so it has to match by its letters and not by its
  // address. Sent from the hidden c, it passes over c and b and reaches a.
  c.sendUp(std::string("Po") + "ng");
  EXPECT_FALSE(a.broadcast("ping"));
  EXPECT_EQ(Tracer::take(), "a.Ping d.Ping a.Pong");

  const LogCapture log;
  a.broadcastRequired("Nobody");
  EXPECT_TRUE(log.has("Nobody"));
  // A required message without a receiver is logged, but not as an error.
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(Family, ReceiversMayRearrangeTheTreeInTheMiddleOfABroadcast) {
  b.get<Tracer>()->when["Ping"] = [&] {
    b.setParent(nullptr);
    // The inner broadcast sees the tree without b and c. The outer one still reaches c, which was
    // below a when it began, and reaches d once.
    a.broadcast("Pong");
  };
  a.broadcast("Ping");
  EXPECT_EQ(Tracer::take(), "a.Ping b.Ping a.Pong d.Pong c.Ping d.Ping");
}

TEST_F(Family, ArgumentsConvertOrAreLeftOut) {
  a.send("Amount", 3);
  EXPECT_EQ(tracer.amount, 3);
  a.send("Maybe", 4.f);
  EXPECT_EQ(tracer.amount, 4);
  a.send("Maybe");
  // With no argument given, the receiver falls back on its own default.
  EXPECT_EQ(tracer.amount, -1);
  // Ping takes no argument, so the vector is dropped and the message still arrives.
  EXPECT_TRUE(a.send("Ping", Vec3(1)));
  // An object is passed where a tracer is wanted, and its component is found.
  a.send("Meet", c, Tracer::Mood::Angry);
  EXPECT_EQ(tracer.partner, c.get<Tracer>());
  EXPECT_EQ(tracer.mood, Tracer::Mood::Angry);

  const LogCapture log;
  // Text does not convert to a number, which is an error and not a silent zero.
  a.send("Amount", "much");
  EXPECT_EQ(log.errors(), 1);
}

TEST_F(Family, ClonesPointIntoThemselvesAndSleepUntilShown) {
  b.get<Tracer>()->target = c;
  b.get<Tracer>()->partner = tracer;
  b.setActive(false);
  Tracer::take();
  Object& copy = b.clone(&a);
  // The copy is hidden like its original, so nothing in it is created yet.
  EXPECT_EQ(Tracer::take(), "");
  EXPECT_EQ(copy.get<Tracer>()->target, copy.findChild("c"));
  // The partner lies outside the copied branch, so the copy keeps pointing at the original a.
  EXPECT_EQ(copy.get<Tracer>()->partner, a.get<Tracer>());

  Object& whole = a.clone();
  // Refs inside the entries of a list are redirected as well.
  EXPECT_EQ(whole.get<Tracer>()->route[0].place, whole.findChild("b"));
}

TEST_F(Family, SearchesSeeActiveObjectsInSceneOrder) {
  d.setTag("Spot");
  c.setTag("Spot");
  // c was tagged after d but comes first in the tree, and the tree decides.
  EXPECT_EQ(Scene::findTagged("Spot").get(), &c);
  EXPECT_EQ(Scene::find("b/c").get(), &c);
  b.setActive(false);
  EXPECT_EQ(Scene::findTagged("Spot").get(), &d);
  EXPECT_FALSE(Scene::find("c"));
  EXPECT_TRUE(Scene::find("c", Search::All));
  EXPECT_EQ(Scene::all<Tracer>().size(), 2u);
  EXPECT_EQ(Scene::all<Tracer>(Search::All).size(), 4u);
}

TEST_F(Family, SearchesByTypeFollowTheTreeAsItChangesAndSkipTemplates) {
  // Held outside the scene; its tracer has to stay out of the searches below.
  const auto outside = Object::makeTemplateRoot("Template");
  outside->add<Tracer>();
  const auto found = [] {
    std::string names;
    for (const auto each : Scene::all<Tracer>(Search::All)) names += each->object().name();
    return names;
  };
  EXPECT_EQ(found(), "abcd");
  b.setParent(d);
  // A returning child joins at the end, which gives a, d, b, c.
  b.setParent(a);  // it comes back after d
  EXPECT_EQ(found(), "adbc");
  d.setSiblingIndex(1);
  EXPECT_EQ(found(), "abcd");
  // c becomes a root, a moves below it with d, and the destroyed b takes nobody along: c, a, d.
  c.setParent(nullptr);
  a.setParent(c);
  b.destroy();
  Scene::runFrame();
  EXPECT_EQ(found(), "cad");
  EXPECT_EQ(Scene::first<Tracer>(), c.get<Tracer>());
}

TEST_F(Family, ASceneLoadWaitsAndSparesMarkedRoots) {
  // The mark is honoured on roots, so d has to leave a first.
  d.setParent(nullptr);
  d.keepAcrossScenes();
  // Even what is created while the old scene ends must not survive into the new one.
  tracer.when["destroy"] = [] { Scene::create("Debris"); };
  Scene::load("empty");
  EXPECT_EQ(Tracer::take(), "");
  Scene::runFrame();
  EXPECT_EQ(Tracer::take(), "a.disable b.disable c.disable a.destroy b.destroy c.destroy");
  EXPECT_EQ(Scene::roots(), std::vector{&d});
}

TEST_F(Family, TransformsComposeAndSurviveReparentingAndShifts) {
  a.setPose({10, 0, 0}, fromEuler(0, 90, 0));
  a.setLocalScale(Vec3(2));
  c.setLocalPosition({0, 0, 1});
  // One local metre forward is doubled by the scale and turned onto x, so 10 + 2 = 12.
  EXPECT_TRUE(isNear(c.position(), {12, 0, 0}));
  c.setParent(nullptr);
  EXPECT_TRUE(isNear(c.position(), {12, 0, 0}));
  EXPECT_TRUE(isNear(c.forward(), kRight));
  Scene::shiftOrigin({0, 5, 0});
  // The shift moves b and c alike, so their relation stays as it was.
  EXPECT_TRUE(isNear(b.pointToLocal(c.position()), {0, 0, 1}));
}

TEST_F(Family, AnObjectBelowFollowsEachMoveAboveItWhenItIsNextRead) {
  c.setLocalPosition({0, 0, 1});
  // Reads the position before the moves, so that a remembered value would be out of date below.
  EXPECT_TRUE(isNear(c.position(), {0, 0, 1}));
  a.setPosition({10, 0, 0});
  // The quiet way of moving must reach the children as well.
  a.setPoseQuietly({20, 0, 0}, {});
  EXPECT_TRUE(isNear(c.position(), {20, 0, 1}));
  b.setLocalRotation(fromEuler(0, 90, 0));
  EXPECT_TRUE(isNear(b.position(), {20, 0, 0}));
  EXPECT_TRUE(isNear(c.position(), {21, 0, 0}));
  // Keeps the local metre along z and not the place. As d is not turned, c comes back from x = 21
  // to (20, 0, 1).
  c.setParent(&d, Keep::Local);
  EXPECT_TRUE(isNear(c.position(), {20, 0, 1}));
  d.setLocalScale(Vec3(3));
  EXPECT_TRUE(isNear(c.position(), {20, 0, 3}));
}

TEST_F(Family, DelayedCallsStackKeepTheirOrderAndOutliveHiding) {
  tracer.callAfter("Pong", 0.1f);
  tracer.callAfter("Ping", 0.1f);
  tracer.callAfter("Ping", 0.1f);
  a.setActive(false);
  Tracer::take();
  // Five frames make 0.083 s, just short of the delay; the sixth reaches 0.1 s.
  Scene::runFor(5 / 60.f);
  EXPECT_TRUE(tracer.isPending("Ping"));
  Scene::runFrame();
  // Calls due together run in the order they were made, the two equal ones both run, and hiding a
  // holds none of them back.
  EXPECT_EQ(Tracer::take(), "a.Pong a.Ping a.Ping");
  EXPECT_FALSE(tracer.isPending("Ping"));

  // An endless period makes a repeat that fires once.
  tracer.repeat("Ping", 0, kInfinity);
  tracer.repeat("Pong", 0, 1);
  tracer.cancel("Pong");
  // At scale 0 no game time passes, so even a call that is due at once has to wait.
  Clock::setScale(0);
  Scene::runFor(1);
  EXPECT_EQ(Tracer::take(), "");
  Clock::setScale(1);
  Scene::runFor(3);
  EXPECT_EQ(Tracer::take(), "a.Ping");
}

TEST_F(Family, PeriodsDoNotDriftAndMayBeShorterThanAFrame) {
  int pings = 0, pongs = 0;
  tracer.when["Ping"] = [&] { ++pings; };
  tracer.when["Pong"] = [&] { ++pongs; };
  tracer.repeat("Ping", 0.07f, 0.07f);
  tracer.repeat("Pong", 0.005f, 0.005f);
  Scene::runFor(70);
  // 70 / 0.07 = 1000. Rounding each period up to whole frames would lose calls.
  EXPECT_EQ(pings, 1000);
  // A period of 0.005 s is due more than three times in a frame of 1/60 s.
  EXPECT_EQ(pongs, 14000);
}

TEST_F(Family, RoutinesOverlapAndEndWhenTheirObjectIsHidden) {
  // The argument is the pause in seconds between the numbers. Both routines write their 1 at once;
  // the one without a pause goes on in the next frame.
  a.send("Count", 1);
  a.send("Count", 0);
  EXPECT_EQ(Tracer::take(), "a.1 a.1");
  Scene::runFrame();
  EXPECT_EQ(Tracer::take(), "a.2");
  Scene::runFor(1);
  EXPECT_EQ(Tracer::take(), "a.3 a.2");

  d.send("Count", 1);
  d.setActive(false);
  // Showing d again does not bring its routine back.
  d.setActive(true);
  // Ends the routine of a that has still to write its 3.
  tracer.stop("Count");
  Tracer::take();
  Scene::runFor(5);
  EXPECT_EQ(Tracer::take(), "");
}

TEST_F(Family, ACreationMayMessageAndHideThoseYetToBeCreated) {
  a.setActive(false);
  Object& copy = a.clone();
  // The copy is still hidden, so this is in place before its creation runs.
  copy.get<Tracer>()->when["create"] = [&] {
    copy.child(1).send("Ping");
    copy.child(0).setActive(false);
  };
  Tracer::take();
  copy.setActive(true);
  // d gets the message before its own creation. b is hidden before its turn, so neither b nor c is
  // created at all.
  EXPECT_EQ(Tracer::take(), "a.create d.Ping d.create a.enable d.enable");
  copy.destroy();
  Scene::runFrame();
  // Destroyed before its first frame, the copy still starts and then ends.
  EXPECT_EQ(Tracer::take(), "a.start d.start a.disable d.disable a.destroy d.destroy");
}

TEST_F(Family, AFrameCallbackMayHideShowAndAddComponents) {
  for (Object* each : {&a, &b, &d}) each->get<Tracer>()->traceFrames = true;
  tracer.when["frame"] = [&] {
    a.setActive(false);
    a.setActive(true);
    b.setActive(false);
    a.addChild("new").add<Tracer>().traceFrames = true;
    tracer.traceFrames = false;
    // Drops what was traced so far, so the comparison shows what remains of this frame after the
    // callback.
    Tracer::take();
  };
  Scene::runFrame();
  // Neither the hidden b nor a, which no longer traces, appears. The new tracer starts and has its
  // late callback in the same frame, but no frame callback yet.
  EXPECT_EQ(Tracer::take(), "d.frame new.start d.late new.late");
}

TEST_F(Family, ARestingComponentIsPassedByUntilItWakesOrIsEnabledAndThenRunsInItsPlace) {
  for (Object* each : {&a, &b, &c, &d}) each->get<Tracer>()->traceFrames = true;
  // Only the frame callbacks: a frame has a step or not, and the late ones go on regardless.
  const auto framesOfNext = [](float seconds) {
    Scene::runFor(seconds);
    std::istringstream trace(Tracer::take());
    std::string frames;
    for (std::string event; trace >> event;) {
      if (event.ends_with(".frame")) frames += event + " ";
    }
    return frames;
  };
  Tracer& middle = *b.get<Tracer>();
  middle.restFrom(kOnFrame);
  // 0.05 s are three frames, and b is missing from all of them.
  EXPECT_EQ(framesOfNext(0.05f),
            "a.frame c.frame d.frame a.frame c.frame d.frame a.frame c.frame "
            "d.frame ");

  // Woken in a step, it has its frame in the same frame.
  bool stepped = false;
  middle.when["step"] = [&] {
    stepped = true;
    middle.wakeFor(kOnFrame);
  };
  std::string frames;
  while (!stepped) frames = framesOfNext(1 / 60.f);
  // Steps come at 50 Hz and frames at 60, so some frames have none, hence the loop until one was
  // seen. The hook goes, or it would wake b again further down.
  middle.when.erase("step");
  EXPECT_EQ(frames, "a.frame b.frame c.frame d.frame ");

  middle.restFrom(kOnFrame);
  middle.setEnabled(false);
  // Enabling anew ends the rest without a call to wakeFor.
  middle.setEnabled(true);
  EXPECT_EQ(framesOfNext(1 / 60.f), "a.frame b.frame c.frame d.frame ");

  // Woken during the frames' run, it has its turn in that run unless the run has passed it.
  Tracer& first = tracer;
  Tracer& woken = *c.get<Tracer>();
  Tracer& last = *d.get<Tracer>();
  struct Case {
    Tracer* waker;
    Tracer* sleeper;  ///< sends it back to rest after the wake, if any
    const char* frames;
  };
  // a runs before c and wakes it in time; d runs after c's place, too late for this frame; in the
  // last case b comes between the two and sends c back to rest.
  for (const Case& each : {Case{&first, nullptr, "a.frame b.frame c.frame d.frame "},
                           Case{&last, nullptr, "a.frame b.frame d.frame "},
                           Case{&first, &middle, "a.frame b.frame d.frame "}}) {
    woken.restFrom(kOnFrame);
    each.waker->when["frame"] = [&] { woken.wakeFor(kOnFrame); };
    if (each.sleeper) each.sleeper->when["frame"] = [&] { woken.restFrom(kOnFrame); };
    EXPECT_EQ(framesOfNext(1 / 60.f), each.frames) << each.waker->object().name();
    each.waker->when.erase("frame");
    if (each.sleeper) each.sleeper->when.erase("frame");
    // Brings c back from whatever state the case left it in, so the next frame must show all four.
    woken.wakeFor(kOnFrame);
    EXPECT_EQ(framesOfNext(1 / 60.f), "a.frame b.frame c.frame d.frame ");
  }

  // One that joined in this frame rests before its turn.
  Tracer& late = d.addChild("late").add<Tracer>();
  late.traceFrames = true;
  tracer.when["frame"] = [&] { late.restFrom(kOnFrame); };
  EXPECT_EQ(framesOfNext(2 / 60.f),
            "a.frame b.frame c.frame d.frame a.frame b.frame c.frame "
            "d.frame ");
  // Replaces the hook that would send it back to rest in each frame.
  tracer.when["frame"] = [] {};
  late.wakeFor(kOnFrame);
  EXPECT_EQ(framesOfNext(1 / 60.f), "a.frame b.frame c.frame d.frame late.frame ");
}

TEST_F(Family, AFreedComponentLeavesEveryCallbackAndTheRestRunOn) {
  for (Object* each : {&a, &b, &c, &d}) each->get<Tracer>()->traceFrames = true;
  bool first = true;
  tracer.when["frame"] = [&] {
    // The hook runs in each frame, but the destruction is meant for the first.
    if (!std::exchange(first, false)) return;
    // Started after this frame's steps, it waits for the next step, but is gone before it.
    Tracer& brief = d.addChild("brief").add<Tracer>();
    brief.traceFrames = true;
    brief.destroy();
    c.get<Tracer>()->destroy();
  };
  Scene::runFrame();
  // Discards that frame, in which c and the brief one may still appear.
  Tracer::take();
  // Long enough for several steps as well as frames, so both lists are run through after the
  // removal.
  Scene::runFor(0.1f);
  const std::string trace = Tracer::take();
  const auto has = [&](std::string_view event) { return trace.find(event) != std::string::npos; };
  EXPECT_FALSE(has("c.") || has("brief.")) << trace;
  for (const char* event : {"a.step", "b.frame", "d.step", "d.frame", "d.late"}) {
    EXPECT_TRUE(has(event)) << event << " in " << trace;
  }
}

TEST_F(Family, ABranchThatLeavesADyingTreeLivesOn) {
  // a is disabled before c has its turn, so c can still get away from the dying tree.
  tracer.when["disable"] = [&] { c.setParent(nullptr); };
  // A component added while a is being destroyed must be ended with it.
  tracer.when["destroy"] = [&] { a.addChild("last").add<Tracer>(); };
  a.destroyAfter(0.5f);
  // 0.45 s is short of the delay, and the next 0.1 s goes past it.
  Scene::runFor(0.45f);
  EXPECT_EQ(Tracer::take(), "");
  Scene::runFor(0.1f);
  EXPECT_TRUE(Tracer::take().ends_with("last.disable last.destroy"));
  ASSERT_EQ(Scene::roots(), std::vector{&c});
  EXPECT_TRUE(c.get<Tracer>()->running());
}

TEST_F(Family, RootsRemovedTogetherLeaveTheRestInOrderAndNoGapInSight) {
  std::vector<Object*> roots;
  for (const char* name : {"r0", "r1", "r2", "r3", "r4", "r5"}) {
    roots.push_back(&Scene::create(name));
    roots.back()->add<Tracer>();
  }
  const auto names = [] {
    std::string list;
    for (Object* root : Scene::roots()) list += root->name() + " ";
    return list;
  };
  // What r2 adds to r4 as it ends is ended once r0 is freed, and r2 is yet to be.
  roots[2]->get<Tracer>()->when["destroy"] = [&] {
    auto& late = roots[4]->addChild("late").add<Tracer>();
    late.when["destroy"] = [&] {
      // r0 is gone from the list while r2 and r4, though marked, are still in it.
      EXPECT_EQ(names(), "a r1 r2 r3 r4 r5 ");
      EXPECT_TRUE(Scene::find("r5"));
      EXPECT_EQ(Scene::objects().size(), 10u);  // a, b, c, d, late and the roots that are left
      EXPECT_EQ(roots[5]->siblingIndex(), 5);
      // Gives a, r1, r5, r2, r3, r4; once r2 and r4 go, a, r1, r5, r3 are left.
      roots[5]->setSiblingIndex(2);
    };
  };
  // Out of order on purpose, with survivors in between.
  for (int gone : {0, 4, 2}) roots[gone]->destroy();
  Scene::runFrame();
  EXPECT_EQ(names(), "a r1 r5 r3 ");
  EXPECT_TRUE(Tracer::take().ends_with("late.disable late.destroy"));
}

TEST_F(Family, CallsAndRoutinesDieWithTheirComponentButARunningStretchCompletes) {
  // The routine writes 1 at once, so this ends its own component from within, and the repeated
  // Ping must not fire either.
  tracer.when["1"] = [&] { tracer.destroy(); };
  tracer.repeat("Ping", 0.1f, 0.1f);
  a.send("Count", 0);
  d.get<Tracer>()->when["2"] = [&] {
    // Hiding d ends the routine, but the stretch that is running goes on to the next line and b
    // gets its message. No 3 follows.
    d.setActive(false);
    b.send("Pong");
  };
  d.send("Count", 0.5f);
  Scene::runFrame();
  Tracer::take();
  Scene::runFor(2);
  EXPECT_EQ(Tracer::take(), "d.2 d.disable b.Pong");
}

TEST_F(Family, TimeAndItsScaleOutliveTheScene) {
  Clock::setScale(2);
  Scene::runFor(1);
  Scene::load("empty");
  Scene::runFor(1);
  // Two seconds of running at double speed make 4, of which 2 come after the load.
  EXPECT_NEAR(Clock::now(), 4, 0.05f);
  EXPECT_NEAR(Clock::sinceSceneLoad(), 2, 0.05f);
}

}  // namespace
}  // namespace skyrend
