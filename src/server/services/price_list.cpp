/*
 * Reads a JSON price list and answers what items cost and what a change to a saved key amounts to
 * in gold and XP. `load` reads the file and `parse` builds one offer per vehicle code, which the
 * other methods look up through `offer`. Saved keys are taken apart by `splitKey` into a vehicle
 * code and a category, and that category indexes the offer's upgrade prices.
 */
#include "server/services/price_list.h"

#include <boost/json.hpp>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace skyrend {
namespace {

namespace json = boost::json;

constexpr std::string_view kPurchased = "_purchased";
// The upgrade categories as the saved keys name them, in the order of `Offer::upgrades`.
constexpr std::array<std::string_view, 3> kCategories{"Engine", "Weapon", "Misc"};

// Accepts only text that is a number from start to end: "12" gives 12, while "", "12a" and a value
// too large for an int give nothing.
std::optional<int> integer(std::string_view text) {
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

// A missing price counts as 0; one that is present but not a fitting number throws, which makes
// the whole list fail to load.
int amount(const json::object& offer, std::string_view name) {
  const json::value* value = offer.if_contains(name);
  return value ? json::value_to<int>(*value) : 0;
}

PriceList::Offer offerOf(const json::object& entry) {
  PriceList::Offer offer{.gold = amount(entry, "gold"), .xp = amount(entry, "xp")};
  for (std::size_t category = 0; category < kCategories.size(); ++category) {
    if (const json::value* prices = entry.if_contains(kCategories[category])) {
      offer.upgrades[category] = json::value_to<std::vector<int>>(*prices);
    }
  }
  if (const json::value* consumables = entry.if_contains("consumables")) {
    for (const auto& [name, price] : consumables->as_object()) {
      offer.consumables.emplace(std::string(name), json::value_to<int>(price));
    }
  }
  return offer;
}

/// The vehicle code and the category (kCategories' index, or -1 for the vehicle itself) of a
/// key that records a possession.
std::optional<std::pair<std::string_view, int>> splitKey(std::string_view key) {
  if (key.ends_with(kPurchased)) return {{key.substr(0, key.size() - kPurchased.size()), -1}};
  for (int category = 0; category < std::ssize(kCategories); ++category) {
    const std::string_view word = kCategories[static_cast<std::size_t>(category)];
    // The size test requires at least one character before the underscore, so "_Engine" is no key,
    // and it keeps the index on the next line in range.
    if (key.size() > word.size() + 1 && key.ends_with(word) &&
        key[key.size() - word.size() - 1] == '_') {
      return {{key.substr(0, key.size() - word.size() - 1), category}};
    }
  }
  return {};
}

}  // namespace

PriceList PriceList::load(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read the price list " + path);
  std::stringstream text;
  text << file.rdbuf();
  try {
    return parse(text.str());
  } catch (const std::exception& failure) {
    throw std::runtime_error("the price list " + path + " is malformed: " + failure.what());
  }
}

PriceList PriceList::parse(std::string_view text) {
  PriceList list;
  const json::value whole = json::parse(text);
  for (const auto& [code, entry] : whole.as_object()) {
    list.offers_.emplace(std::string(code), offerOf(entry.as_object()));
  }
  return list;
}

// The pointer leads into this list, so it must not outlive it.
const PriceList::Offer* PriceList::offer(std::string_view code) const {
  const auto found = offers_.find(code);
  return found == offers_.end() ? nullptr : &found->second;
}

std::optional<int> PriceList::price(std::string_view itemId, std::string_view currency) const {
  if (const Offer* vehicle = offer(itemId)) {
    // A price of 0, like an unknown currency, means that the vehicle is not for sale that way.
    const int price = currency == "G" ? vehicle->gold : currency == "XP" ? vehicle->xp : 0;
    return price > 0 ? std::optional(price) : std::nullopt;
  }
  // A consumable: the longest vehicle code that begins the id, then its name.
  for (std::size_t cut = itemId.rfind('_'); cut != std::string_view::npos && cut > 0;
       cut = itemId.rfind('_', cut - 1)) {
    const Offer* vehicle = offer(itemId.substr(0, cut));
    if (!vehicle) continue;
    const auto found = vehicle->consumables.find(itemId.substr(cut + 1));
    // The first known vehicle settles the answer; shorter codes are not tried after it.
    // Consumables sell for XP only.
    if (found == vehicle->consumables.end() || currency != "XP") return {};
    return found->second;
  }
  return {};
}

bool PriceList::recordsPossession(std::string_view key) const {
  const auto split = splitKey(key);
  return split && offer(split->first);
}

bool PriceList::sellsUpgrade(std::string_view key, int xp) const {
  const auto split = splitKey(key);
  const Offer* vehicle = split ? offer(split->first) : nullptr;
  if (!vehicle || split->second < 0) return false;
  return std::ranges::count(vehicle->upgrades[static_cast<std::size_t>(split->second)], xp) > 0;
}

// An empty optional means that the change is not one the list can price: an unknown vehicle or a
// position out of range. An `Acquisition{}` means a valid change that costs nothing, such as a
// repeated or lowered value.
std::optional<PriceList::Acquisition> PriceList::acquisition(std::string_view key,
                                                             std::optional<std::string> before,
                                                             const std::string& after) const {
  const auto split = splitKey(key);
  const Offer* vehicle = split ? offer(split->first) : nullptr;
  if (!vehicle) return {};
  if (split->second < 0) {
    if (after != "1" || before == "1") return Acquisition{};
    return Acquisition{vehicle->gold, vehicle->xp};
  }
  const std::vector<int>& prices = vehicle->upgrades[static_cast<std::size_t>(split->second)];
  const std::optional<int> position = integer(after);
  // A missing or unreadable earlier value counts as holding nothing, so that counting starts at
  // position 0.
  if (!position || *position < 0 || *position >= std::ssize(prices)) return {};
  // Upgrades are bought in order; a position stands for it and every one before it.
  const int held = before ? integer(*before).value_or(-1) : -1;
  int xp = 0;
  // With prices 100, 200 and 300, going from "0" to "2" costs 200 + 300 = 500; with no earlier
  // value it costs 600. The `max` keeps a negative stored position from giving a negative index.
  for (int item = std::max(held, -1) + 1; item <= *position; ++item) {
    xp += prices[static_cast<std::size_t>(item)];
  }
  if (xp == 0) return Acquisition{};
  const bool free = vehicle->gold == 0 && vehicle->xp == 0;
  // The third value is the key that records the vehicle's own purchase, "tank_purchased" for
  // "tank_Engine"; it stays empty for a vehicle that costs neither gold nor XP.
  return Acquisition{0, xp, free ? std::string() : std::string(split->first) + kPurchased.data()};
}

}  // namespace skyrend
