/*
 * Each veil joins a shared list when built and leaves it when destroyed; a query asks them in turn
 * until one hides the point.
 */
#include "engine/render/veil.h"

#include <algorithm>
#include <vector>

namespace skyrend {
namespace {

std::vector<const Veil*>& held() {
  static std::vector<const Veil*> veils;
  return veils;
}

}  // namespace

Veil::Veil(Hides hides) : hides_(std::move(hides)) { held().push_back(this); }

Veil::~Veil() { std::erase(held(), this); }

bool Veil::anyHides(Vec3 eye, Vec3 point) {
  return std::ranges::any_of(held(), [&](const Veil* veil) { return veil->hides_(eye, point); });
}

}  // namespace skyrend
