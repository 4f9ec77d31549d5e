/*
 * Fills a chat bubble and fits its width to the text.
 */
#include "home/social/message_node.h"

#include "engine/core/format.h"
#include "frame/localization.h"
#include "home/social/chat_names.h"

void MessageNode::SetFriendIcon(int friendId) {
  if (icon) icon->SetSprite(chat_names::FriendIcon(atlas, friendId));
}

void MessageNode::SetMessage(std::string_view messageKey) {
  if (!text) return;
  // Messages hold no places; formatting only turns doubled braces into single ones.
  text->SetText(engine::Format(Localization::GetText(messageKey), {}));
  float width = text->PreferredWidth();
  // Only a text that fits narrows the bubble: a width of 300 sets the rect to 300, while 461
  // leaves the rect at the width it had.
  if (textRect && width <= MaxTextWidth) textRect->rect().SetSizeWithCurrentAnchors(0, width);
}

void MessageNode::SetVisible(bool value) {
  if (canvasGroup) canvasGroup->SetAlpha(value ? 1 : 0);
}
