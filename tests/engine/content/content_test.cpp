/*
 * Spawns objects from YAML text and checks what comes of templates, event bindings and mistakes.
 * The Tracer component serves as the probe: the text sets its fields, and the tests then read them
 * or call its bindings. A mistake must surface as a ContentError whose text gives the place.
 */
#include "engine/content/object_reader.h"
#include "engine/scene/tracer.h"

namespace skyrend {
namespace {

void defineLamp() {
  Template::define("test/Lamp", [](Object& root) {
    readObject(Node::parse(R"(
      Tracer: {amount: 1, target: Bulb}
      children: [{name: Bulb, Tracer: {amount: 2, mood: Angry}}])",
                           "lamp.yaml"),
               root);
  });
}

TEST(Content, IncludesAreCopiesThatTheIncluderChanges) {
  defineLamp();
  // The first include finds the template although its letters differ in case, and keeps the name
  // Lamp, by which the second one reaches its Bulb.
  Object& room = spawnYaml(R"(
    children:
      - include: TEST/lamp
      - include: test/Lamp
        name: Bright
        Tracer: {amount: 10, partner: "Lamp/Bulb:Tracer"}
        overrides: {Bulb: {position: [0, 1, 0], Tracer: {amount: 20}}})");
  const auto bright = room.findChild("Bright")->get<Tracer>();
  EXPECT_EQ(bright->amount, 10);
  EXPECT_EQ(bright->target, room.findChild("Bright/Bulb"));
  EXPECT_EQ(bright->target->get<Tracer>()->amount, 20);
  EXPECT_EQ(bright->target->get<Tracer>()->mood, Tracer::Mood::Angry);
  // The partner is the first copy's Bulb, still 2 after the second copy's Bulb was set to 20.
  EXPECT_EQ(bright->partner->amount, 2);
  EXPECT_FALSE(Template::find("../content/templates"));
}

TEST(Content, BindingsCallShowAndFollowTheClone) {
  Object& panel = spawnYaml(R"(
    EarlyTracer:
    children:
      - {name: Page, active: false}
      - name: Button
        Tracer:
          onClick: [EarlyTracer.Amount, {call: Tracer.Amount, with: 7}, {show: Page}])");
  const auto button = panel.findChild("Button")->get<Tracer>();
  button->onClick(0.5f);
  // A call without "with" passes on the event's own argument, here 0.5.
  EXPECT_EQ(panel.get<Tracer>()->amount, 0.5f);
  EXPECT_EQ(button->amount, 7);
  EXPECT_TRUE(panel.findChild("Page")->active());
}

TEST(Content, MistakesNameTheFileTheLineAndTheWord) {
  const std::pair<std::string, std::string> cases[] = {
      {"Tracor:", "Tracor"},
      {"Tracer: {amont: 1}", "amont"},
      {"Tracer: {amount: much}", "much"},
      {"Tracer: {mood: Sad}", "Calm, Angry"},
      {"Tracer: {target: Nobody}", "Nobody"},
      {"Tracer: {spawn: no/such}", "no/such"},
      {"Tracer: {route: [{wiat: 1}]}", "wiat"},
      {"Tracer: {onClick: Tracer.Pang}", "Pang"},
      {"Tracer: {onClick: {call: Tracer.Amount, with: text}}", "text"},
      {"include: no/such", "no/such"},
      {"postion: [0, 0, 0]", "postion"},
      {"name: again", "twice"},
  };
  for (const auto& [line, word] : cases) {
    std::string problem;
    try {
      // The bad line comes second, after a valid name, hence the ":2:" below; "name: again" fails
      // because it repeats that key.
      spawnYaml("name: x\n" + line);
    } catch (const ContentError& error) {
      problem = error.what();
    }
    EXPECT_TRUE(problem.starts_with("test.yaml:2: ") && contains(problem, word))
        << line << " gave: " << problem;
  }
}

}  // namespace
}  // namespace skyrend
