#include "scenes/tools/tool_look.h"

#include "engine/controls/button.h"
#include "engine/text/text.h"

namespace scenes::tools {
namespace {
constexpr void (DialogBase::*kClose)() = &DialogBase::Close;
}  // namespace

kit::Popup ToolPopup(kit::Node& parent, std::string name, std::string title, kit::Vec2 size, bool close) {
  kit::Popup popup = kit::MakePopup(parent, std::move(name), {.size = size, .close = close});
  if (!title.empty())
    popup.title = &kit::Label(popup.window, "title",
                              {.text = std::move(title),
                               .at = {0, -56},
                               .size = {size.x - 180, 64},
                               .anchor = kit::kTop,
                               .fontSize = kit::theme::kHeading,
                               .weight = engine::Text::Weight::ExtraBold});
  return popup;
}

ToolMessage MakeToolMessage(kit::Node& parent, std::string name, kit::Vec2 size) {
  kit::Popup popup = ToolPopup(parent, std::move(name), "", size, false);
  engine::Text& text =
      kit::Label(popup.window, "messageText",
                 {.at = {0, 40}, .size = {size.x - 2 * kit::theme::kPad - 24, size.y - 200}, .wrap = true});
  engine::Button& ok =
      kit::Button(popup.window, "okButton", {.text = "OK", .at = {0, 90}, .anchor = kit::kBottom});
  ok.onClick.Add(popup.dialog, kClose);
  return {popup, text};
}

float Column(int i, int count, float width, float gap) {
  return (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (width + gap);
}

}  // namespace scenes::tools
