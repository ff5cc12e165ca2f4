#pragma once

#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace skyrend {

class ScrollList;
class TextField;

/// Keeps the canvases, lays them out when somebody needs it, and hands the pointers and the
/// keyboard to the widgets. A frame in which nothing is drawn or pointed at costs nothing. A layout
/// redoes only the boxes whose inputs changed since the last one, and those that these move.
class UiSystem final : public System {
 public:
  static constexpr int kOrder = -500;

  UiSystem();
  ~UiSystem() override;

  Ref<TextField> focus;

  void add(Canvas& canvas) { canvases_.emplace_back(canvas); }
  void remove(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(canvas)); }

  /// Brings the layout up to date.
  const std::vector<Ref<Box>>& layOut();
  /// Not again if it was done in this frame.
  const std::vector<Ref<Box>>& layOutOnce();
  Ref<Box> boxAt(Vec2 position);
  Ref<Object> receiverAt(Vec2 position);
  bool holdsTouch(int id) const;
  bool typing() const { return focus || typedThisFrame_; }

 private:
  using Listeners = std::vector<Ref<Component>>;
  using Event = void (PointerListener::*)(const Pointer&);

  /// A touch that began on the UI.
  struct Press {
    Ref<Object> receiver;
    Listeners listeners;
    Ref<ScrollList> list;  ///< takes the touch over once it has moved far enough
    Vec2 origin;
    bool lifted = false;  ///< kept to the end of the frame for those who ask
  };
  struct Hover {
    Ref<Object> receiver;
    Listeners listeners;
  };

  bool keepsItsBoxes();
  void layOutAfresh(const Placement& screen);
  void onFrameBegin() override;
  void follow(const Touch& touch);
  void beginPress(const Pointer& pointer);
  void continuePress(Press& press, Pointer pointer);
  void hover(const Pointer& pointer, Ref<Object> receiver);
  void followMouse();
  void feedKeyboard();
  static Listeners listenersOn(Ref<Object> object);
  static void tell(const Listeners& listeners, Event event, const Pointer& pointer);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Canvas>> stack_;         ///< bottom to top
  std::vector<Ref<Canvas>> laidOutStack_;  ///< as it was when `boxes_` was listed
  std::vector<Ref<Box>> boxes_;            ///< back to front
  std::int64_t laidOutIn_ = -1;            ///< frame
  std::map<int, Press> presses_;
  std::map<int, Hover> hovers_;
  bool typedThisFrame_ = false;
};

}  // namespace skyrend
