// One bubble of a chat: a friend's message with the friend's face, or the player's reply. Short
// texts make narrow bubbles; long ones wrap at the template's width.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"

class MessageNode : public engine::Component {
 public:
  // The widest a bubble's text grows before it wraps.
  static constexpr float MaxTextWidth = 460;

  // Set by scene data.
  engine::Image* icon = nullptr;  // friend bubbles only
  engine::Text* text = nullptr;
  engine::Node* textRect = nullptr;
  const engine::SpriteAtlas* atlas = nullptr;  // the friends' faces
  engine::CanvasGroup* canvasGroup = nullptr;

  void SetFriendIcon(int friendId);
  // The text of the key, as narrow as it can be up to MaxTextWidth.
  void SetMessage(std::string_view messageKey);
  // An invisible bubble keeps its place in the layout.
  void SetVisible(bool value);
};
