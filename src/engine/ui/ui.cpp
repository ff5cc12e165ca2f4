/*
 * Forwards questions about the UI to the UiSystem and paints the boxes that it lists.
 */
#include "engine/ui/ui.h"

#include "engine/core.h"
#include "engine/render/painter.h"
#include "engine/ui/ui_system.h"

namespace skyrend {

Ref<Box> Ui::boxAt(Vec2 position) { return theSystem<UiSystem>().boxAt(position); }

bool Ui::holdsTouch(int id) { return theSystem<UiSystem>().holdsTouch(id); }

Ref<Object> Ui::receiverAt(Vec2 position) { return theSystem<UiSystem>().receiverAt(position); }

bool Ui::typing() { return theSystem<UiSystem>().typing(); }

const std::vector<Ref<Box>>& Ui::layOut() { return theSystem<UiSystem>().layOut(); }

const std::vector<Ref<Box>>& Ui::laidOut() { return theSystem<UiSystem>().layOutOnce(); }

void Ui::draw(Painter& painter) {
  // Brings the layout up to date even if it was done earlier in the frame, so that later changes
  // show. Back-to-front order lets later boxes cover earlier ones.
  for (const Ref<Box> box : layOut()) {
    const Placement& placed = box->placement();
    if (placed.opacity <= 0) continue;
    // Each box gets its own clip; without the restore, clips would carry over to the next box.
    painter.save();
    painter.clip(placed.clip);
    box->draw(painter);
    painter.restore();
  }
}

}  // namespace skyrend
