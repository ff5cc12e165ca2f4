/*
 * Records messages without a handler method for each. Noted declares every name in its list on the
 * component type, and each name gets its own instance of note(), which appends a line to `heard`.
 * A test reads those lines from the component that onEnvironment() returns.
 */
#include "support/eavesdropper.h"

namespace skyrend {

namespace {

// The name is a template argument because the handler is not told which message it serves. Only
// the first argument is noted: Damage with one described as 5 gives "Damage 5", and further ones
// are dropped.
template <detail::Literal kMessage>
bool note(const Method&, Component& component, Arguments args) {
  const std::string argument = args.empty() ? "" : " " + args.front().describe();
  static_cast<Eavesdropper&>(component).heard.push_back(kMessage.text + argument);
  return true;
}

/// A clause for COMPONENT: messages that need no method each.
template <detail::Literal... kMessages>
struct Noted {
  // Class is not used: note() casts to Eavesdropper, so this clause fits that component alone.
  template <class Class>
  static void addTo(ComponentType& type) {
    (detail::declareMethod(
         type, {kMessages.text, [](Arguments) { return true; }, note<kMessages>, {}, 1}),
     ...);
  }
};

using CombatMessages =
    Noted<"Damage", "RemoteFireWeapon", "RemoteStopWeapon", "SelectWeapon", "SetLoadoutConfig",
          "showText", "AIR_kill", "BOMBER_kill", "GND_kill", "AIR_kill_report",
          "BOMBER_kill_report", "GND_kill_report", "ASSIST_kill_report", "FRIENDLY_kill_report",
          "SimDamageDestroyed", "SetTargetList", "ClearAllTargets", "PilotRescued", "EngineFailed",
          "RotorFailed", "EjectNow", "PartialDamage", "RePair", "ReLoad",
          "RequestSpawnSceneObject">;

}  // namespace

COMPONENT(Eavesdropper, CombatMessages);

Eavesdropper& Eavesdropper::onEnvironment() {
  Object& environment = Scene::create("FlightEnvironment");
  environment.setTag("FlightEnvironment");
  return environment.add<Eavesdropper>();
}

}  // namespace skyrend
