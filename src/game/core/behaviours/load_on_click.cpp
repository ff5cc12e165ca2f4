/*
 * Loads a scene by its place in a fixed list; at() throws for an index outside 0 to 3.
 */
#include "game/core/behaviours/load_on_click.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(LoadOnClick, FIELDS(loadingPanel), UNSENT(LoadScene, LoadingPanel));

void LoadOnClick::LoadScene(int index) {
  constexpr std::array kScenes{"boot", "intro", "MainUI", "MainGamePlay"};
  Scene::load(kScenes.at(index));
}

}  // namespace skyrend
