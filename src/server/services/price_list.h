#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrend {

/// What the hangar sells and at what price, as the game ships it (`content/shop_prices.json`,
/// written from the hangar's own templates). The services charge by it, never by a price that a
/// client names.
class PriceList {
 public:
  /// What one vehicle costs: itself, each upgrade, each consumable.
  struct Offer {
    int gold = 0;                              ///< G; 0: not sold for G (free when `xp` is 0 too)
    int xp = 0;                                ///< XP; 0: not sold for XP
    std::array<std::vector<int>, 3> upgrades;  ///< XP, by category (engine, weapon, misc), in order
    std::map<std::string, int, std::less<>> consumables;  ///< XP, by name
  };

  /// What a change of one user-data key buys, when it buys anything.
  /// Paid in G at `gold` or in XP at `xp`; a price of 0 is not offered, unless both are.
  struct Acquisition {
    int gold = 0;
    int xp = 0;
    /// For an upgrade of a vehicle that is not free: the key that records the vehicle's
    /// purchase, which must hold "1" first.
    std::string vehicleKey;
    bool free() const { return gold == 0 && xp == 0; }
  };

  /// Throws, saying why, if the file is missing or malformed.
  static PriceList load(const std::string& path);
  static PriceList parse(std::string_view json);

  const Offer* offer(std::string_view code) const;
  /// A catalogue item's price in "G" or "XP": a vehicle by its code, a consumable as its
  /// vehicle's code, "_" and its name. Empty when the item is not sold in that currency.
  std::optional<int> price(std::string_view itemId, std::string_view currency) const;
  /// Whether the user-data key records a possession of a vehicle sold here: "<code>_purchased"
  /// or one of its upgrade categories.
  bool recordsPossession(std::string_view key) const;
  /// Whether one of the upgrades under that key ("<code>_Engine" and so on) costs `xp`.
  bool sellsUpgrade(std::string_view key, int xp) const;
  /// What writing `after` over `before` (empty: no value yet) under such a key buys. Empty when
  /// the key names no item that is sold, or a position past the vehicle's list.
  std::optional<Acquisition> acquisition(std::string_view key, std::optional<std::string> before,
                                         const std::string& after) const;

 private:
  std::map<std::string, Offer, std::less<>> offers_;
};

}  // namespace skyrend
