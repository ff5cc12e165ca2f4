#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/codec.h"

namespace skyrend {

class Texture;

struct Item {
  std::string name;
  std::string price;
  std::string number;
  std::shared_ptr<Texture> image;

  RECORD(name, price, number, image);
};

/// A list of items, each made from a named preset.
class ItemManager final : public Component {
 public:
  std::vector<Item> items;
  std::map<std::string, Item> itemPresets;

  void SetPreset(const std::string& name, const Item& preset) { itemPresets[name] = preset; }
  /// Empty, and nothing is added, if there is no such preset.
  std::optional<Item> AddNew(const std::string& name);
};

}  // namespace skyrend
