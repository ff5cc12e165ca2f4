/*
 * Builds one button per item and leads a purchase through the question panel. A row's click calls
 * ItemClicked, which asks and binds the panel's buttons to ItemPurchase and GoBack. The item's
 * index is carried along all the way, so itemList must keep its order once the rows exist.
 */
#include "game/ui/behaviours/create_item_list.h"

#include "engine/core.h"
#include "engine/render/texture.h"
#include "engine/ui/widgets.h"
#include "game/core/message_box/panel_handle.h"

namespace skyrend {

COMPONENT(SampleItem, FIELDS(itemName, itemNumber, itemImage));
COMPONENT(CreateItemList,
          FIELDS(itemList, sampleButton, menuPanel, yesButtonObj, currentPoints, points),
          MESSAGES(ItemClicked, ItemPurchase, GoBack));

void CreateItemList::onCreate() {
  panelHandle_ = get<PanelHandle>();
  currentPoints->text = fmt::format("Points: {}", points);
  for (int index = 0; const Item& item : itemList) {
    const SampleItem& row = *sampleButton.instantiate(menuPanel.get()).get<SampleItem>();
    row.itemName->text = item.name;
    row.itemNumber->text = item.number;
    row.itemImage->texture = item.image;
    row.get<Button>()->onClick.add(*this, "ItemClicked", index++);
  }
}

void CreateItemList::ItemClicked(int index) {
  const Item& item = itemList.at(index);
  panelHandle_->ButtonPressed();
  yesButtonObj->setActive(true);
  panelHandle_->QuestionText(
      fmt::format("{} will cost {}. Are you sure you want to buy it?", item.name, item.price));
  panelHandle_->YesNoText("Yes", "No");
  // Handlers add up, so without clearing, Yes would also buy the items asked about earlier.
  panelHandle_->yesButton->onClick.clear();
  panelHandle_->yesButton->onClick.add(*this, "ItemPurchase", index);
  panelHandle_->noButton->onClick.clear();
  panelHandle_->noButton->onClick.add(*this, "GoBack");
}

void CreateItemList::ItemPurchase(int index) {
  const int price = itemList.at(index).price;
  yesButtonObj->setActive(false);
  // A price equal to the points is accepted: 1000 points and a price of 1000 leave 0.
  if (points < price) {
    panelHandle_->QuestionText("You don't have enough points!");
  } else {
    panelHandle_->QuestionText("Thanks for the purchase!!!");
    points -= price;
    currentPoints->text = fmt::format("Your current points is ${}", points);
  }
  panelHandle_->YesNoText("", "Return");
  // The other button keeps the GoBack bound in ItemClicked, and so works as "Return".
  panelHandle_->yesButton->onClick.clear();
}

void CreateItemList::GoBack() {
  panelHandle_->questionPanel->setActive(false);
  panelHandle_->yesButton->onClick.clear();
  panelHandle_->noButton->onClick.clear();
}

}  // namespace skyrend
