/*
 * Gives the soak tests their seed, their length and their test of a sound game. The environment is
 * read afresh on each call. requireSoundGame() compares the count of logged errors with the one
 * kept by countErrorsFromNow(), then goes through the objects, the static fields and the texts on
 * the screen, and throws at the first fault.
 */
#include "soak/soak.h"

#include <chrono>
#include <regex>

namespace skyrend {
namespace {

int errorsBefore = 0;  ///< logged before the test began

int fromEnvironment(const char* name, int fallback) {
  const char* given = std::getenv(name);
  return given ? parseInt(given).value_or(fallback) : fallback;
}

constexpr float kMinute = 60;  // s

/// Of SKYREND_SOAK_MINUTES, if it is set.
std::optional<float> soakLength() {
  // -1 stands for unset. A given 0 is a length too, so soakSeconds() then returns 0 and not the
  // brief one.
  const int minutes = fromEnvironment("SKYREND_SOAK_MINUTES", -1);
  return minutes >= 0 ? std::optional(static_cast<float>(minutes) * kMinute) : std::nullopt;
}

double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

/// An infinity passes: some fields use it for "never" or "no limit".
bool holdsNaN(const Value& value) {
  if (const auto* real = value.exactly<float>()) return std::isnan(*real);
  if (const auto* real = value.exactly<double>()) return std::isnan(*real);
  // NaN survives addition, so one test of the sum covers all the parts.
  if (const auto* v = value.exactly<Vec2>()) return std::isnan(v->x + v->y);
  if (const auto* v = value.exactly<Vec3>()) return std::isnan(v->x + v->y + v->z);
  if (const auto* q = value.exactly<Quat>()) return std::isnan(q->x + q->y + q->z + q->w);
  const auto* list = value.exactly<Values>();
  return list && std::ranges::any_of(*list, holdsNaN);
}

void requireNumbers(const Object& object) {
  // Stricter than for the fields: an infinity in a transform fails too.
  if (!isFinite(object.position() + object.forward() + object.up())) {
    throw DriveError(object.describe() + " is nowhere");
  }
  for (const auto& component : object.components()) {
    for (const Field& field : component->type().fields) {
      if (!holdsNaN(field.type->get(field.address(*component)))) continue;
      throw DriveError(fmt::format("{}: {} is NaN", component->describe(), field.name.view()));
    }
  }
}

}  // namespace

int soakSeed() { return fromEnvironment("SKYREND_SOAK_SEED", 1); }
float soakSeconds(float brief) { return soakLength().value_or(brief); }

SoakRounds::SoakRounds(int least)
    : least_(least), seconds_(soakLength().value_or(0)), start_(wallSeconds()) {}

bool SoakRounds::another() {
  ++round_;
  // Without a set length seconds_ is 0, so SoakRounds(5) gives rounds 0 to 4. With one, rounds go
  // on until both the count and the time are used up.
  return round_ < least_ || wallSeconds() - start_ < seconds_;
}

void countErrorsFromNow() { errorsBefore = Log::errorCount(); }

void requireSoundGame() {
  if (Log::errorCount() > errorsBefore) throw DriveError("an error was logged");
  for (const Object* object : Scene::objects()) requireNumbers(*object);
  for (const auto& [name, field] : staticFields()) {
    if (holdsNaN(field.type->get(field.address))) throw DriveError(name + " is NaN");
  }
  // Whole words only, so "banana" and "info" pass.
  static const std::regex kNoNumber(R"(\b(nan|inf)\b)");
  const std::string texts = join(Driver::texts(), " | ");
  if (std::regex_search(texts, kNoNumber)) throw DriveError("the screen reads " + texts);
}

}  // namespace skyrend
