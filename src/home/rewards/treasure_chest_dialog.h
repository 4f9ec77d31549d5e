// The treasure chest that puzzle progress opens: the chest plays its opening, and only when that
// has ended is the chest counted, its good added and shown, and coins reported to the history.
#pragma once

#include "engine/core/component.h"

class DialogBase;
namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class TreasureChestDialog : public engine::Component {
 public:
  static constexpr float kOpeningTime = 3;
  static constexpr const char* kOpenSound = "openbox";

  DialogBase* dialog = nullptr;
  // The result: hidden until the opening has played.
  engine::Node* getFrame = nullptr;
  engine::Image* itemIcon = nullptr;
  engine::Text* volumeText = nullptr;
  // Shown only while it plays.
  engine::Animator* treasureAnim = nullptr;

  void Open();
  engine::Task<> AnimColoutine();
  void AnimEnd();
};
