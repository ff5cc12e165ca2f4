#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/codec.h"
#include "engine/content/template.h"

namespace skyrend {

class PanelHandle;
class Picture;
class Text;
class Texture;

/// A row of a CreateItemList, on a button.
class SampleItem final : public Component {
 public:
  Ref<Text> itemName;
  Ref<Text> itemNumber;
  Ref<Picture> itemImage;
};

/// A shop with points of its own, which are not kept. It asks through its object's PanelHandle.
class CreateItemList final : public Component {
 public:
  struct Item {
    std::string name;
    int price = 0;
    std::string number;
    std::shared_ptr<Texture> image;
    RECORD(name, price, number, image);
  };

  std::vector<Item> itemList;
  Template sampleButton;
  Ref<Object> menuPanel;  ///< holds the rows
  Ref<Object> yesButtonObj;
  Ref<Text> currentPoints;
  int points = 1000;

  void ItemClicked(int index);
  void ItemPurchase(int index);
  void GoBack();

 private:
  void onCreate() override;

  Ref<PanelHandle> panelHandle_;
};

}  // namespace skyrend
