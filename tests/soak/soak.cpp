#include "soak/soak.h"

#include <regex>

namespace skyrend {
namespace {

int fromEnvironment(const char* name, int fallback) {
  const char* given = std::getenv(name);
  return given ? parseInt(given).value_or(fallback) : fallback;
}

/// An infinity passes: some fields use it for "never" or "no limit".
bool holdsNaN(const Value& value) {
  if (const auto* real = value.exactly<float>()) return std::isnan(*real);
  if (const auto* real = value.exactly<double>()) return std::isnan(*real);
  if (const auto* v = value.exactly<Vec2>()) return std::isnan(v->x + v->y);
  if (const auto* v = value.exactly<Vec3>()) return std::isnan(v->x + v->y + v->z);
  if (const auto* q = value.exactly<Quat>()) return std::isnan(q->x + q->y + q->z + q->w);
  const auto* list = value.exactly<Values>();
  return list && std::ranges::any_of(*list, holdsNaN);
}

void requireNumbers(const Object& object) {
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
int soakMinutes() { return fromEnvironment("SKYREND_SOAK_MINUTES", 5); }

void requireSoundGame() {
  if (Log::errorCount() > 0) throw DriveError("an error was logged");
  for (const Object* object : Scene::objects()) requireNumbers(*object);
  for (const auto& [name, field] : staticFields()) {
    if (holdsNaN(field.type->get(field.address))) throw DriveError(name + " is NaN");
  }
  static const std::regex kNoNumber(R"(\b(nan|inf)\b)");
  const std::string texts = join(Driver::texts(), " | ");
  if (std::regex_search(texts, kNoNumber)) throw DriveError("the screen reads " + texts);
}

}  // namespace skyrend
