/*
 * Stores a maker for each type and path, runs it at the first `find` and keeps the result.
 * Providers queue up during start-up; the first look-up runs them through `shelfOf`, and they fill
 * the shelves by calling `add`. `release` drops results but not makers, so a released resource is
 * made anew when it is next looked up.
 */
#include "engine/content/library.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/text.h"
#include "engine/content/node.h"

namespace skyrend {
namespace {

struct Entry {
  std::string path;
  Resources::Maker make;
  Lifetime lifetime;
  std::shared_ptr<const void> made;
  bool beingMade = false;
};

using Shelf = std::map<std::string, Entry>;  ///< by path in lower case

std::map<std::type_index, Shelf> shelves;

// Held in a function because static initialisers in other source files call `addProvider`,
// possibly before the globals of this one are constructed.
std::vector<void (*)()>& waitingProviders() {
  static std::vector<void (*)()> providers;
  return providers;
}

Shelf& shelfOf(std::type_index type) {
  for (auto& waiting = waitingProviders(); !waiting.empty();) {
    const auto declare = waiting.back();
    // Removed before it is called, so that a look-up inside `declare` comes back here without
    // running the same provider again.
    waiting.pop_back();
    declare();
  }
  return shelves[type];
}

}  // namespace

bool Resources::addProvider(void (*declare)()) {
  waitingProviders().push_back(declare);
  return true;
}

void Resources::release(Lifetime lifetime) {
  for (auto& [type, shelf] : shelves) {
    for (auto& [key, entry] : shelf) {
      // Scene compares less than Program, so releasing Program drops both kinds and releasing
      // Scene only its own.
      if (entry.lifetime <= lifetime) entry.made.reset();
    }
  }
}

void Resources::add(std::type_index type, std::string_view path, Maker make, Lifetime lifetime) {
  Entry entry{std::string(path), std::move(make), lifetime};
  // Goes to `shelves` directly, since `shelfOf` would start the other waiting providers in the
  // middle of this one. Paths that differ only in letter case count as the same.
  if (!shelves[type].emplace(toLower(path), std::move(entry)).second) {
    throw ContentError("two resources have the path \"" + std::string(path) + "\"");
  }
}

bool Resources::has(std::type_index type, std::string_view path) {
  return shelfOf(type).contains(toLower(path));
}

bool Resources::made(std::type_index type, std::string_view path) {
  const Shelf& shelf = shelfOf(type);
  const auto found = shelf.find(toLower(path));
  return found != shelf.end() && found->second.made;
}

std::shared_ptr<const void> Resources::find(std::type_index type, std::string_view path) {
  Shelf& shelf = shelfOf(type);
  const auto found = shelf.find(toLower(path));
  if (found == shelf.end()) return nullptr;
  Entry& entry = found->second;
  if (entry.made) return entry.made;
  // If the maker of A looks up B and the maker of B looks up A, the second arrival at A finds the
  // flag set and throws instead of recursing without end. `entry` stays valid even if a maker adds
  // resources, as map elements do not move.
  if (std::exchange(entry.beingMade, true)) throw ContentError(entry.path + " includes itself");
  try {
    entry.made = entry.make();
  } catch (...) {
    // Without this, the next attempt would report a false cycle instead of the real failure.
    entry.beingMade = false;
    throw;
  }
  entry.beingMade = false;
  return entry.made;
}

std::vector<std::string> Resources::paths(std::type_index type) {
  std::vector<std::string> list;
  for (const auto& [key, entry] : shelfOf(type)) list.push_back(entry.path);
  return list;
}

}  // namespace skyrend
