// The review prompt: offered on arrival at the home screen at the progress values the server's
// settings pick, until the player rates the game or refuses.
#pragma once

#include "engine/core/component.h"

class DialogBase;
namespace engine {
class Text;
}

class RateDialog : public engine::Component {
 public:
  DialogBase* dialog = nullptr;
  // Their words are scene data.
  engine::Text* titleText = nullptr;
  engine::Text* messageText = nullptr;
  engine::Text* rateText = nullptr;
  engine::Text* laterText = nullptr;
  engine::Text* refuseText = nullptr;

  // Whether an arrival at this puzzle progress offers the prompt: from the first stage of the
  // settings on, every interval stages, once per progress value. An interval below 1 offers it at
  // the first stage only.
  static bool IsDue(int puzzleProgress);

  bool IsOpened() const;
  void Open();
  // The three buttons.
  void Rate();
  void No();
  void Later();
};
