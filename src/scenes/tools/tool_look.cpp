/*
 * Builds the windows and the stage grid of the developer tools out of kit and engine parts.
 * MakeToolMessage goes through ToolPopup, so both kinds of window start from the same popup, and
 * MakeStageGrid nests view, viewport and content before it points the grid at them.
 */
#include "scenes/tools/tool_look.h"

#include "engine/controls/button.h"
#include "engine/controls/scroll_rect.h"
#include "engine/draw/canvas.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/text/text.h"
#include "ui/components/ui_collider.h"

namespace scenes::tools {
namespace {
// The spelled-out type fixes which Close is meant: the one that takes no arguments and returns
// nothing.
constexpr void (DialogBase::*kClose)() = &DialogBase::Close;
}  // namespace

kit::Popup ToolPopup(kit::Node& parent, std::string name, std::string title, kit::Vec2 size, bool close) {
  kit::Popup popup = kit::MakePopup(parent, std::move(name), {.size = size, .close = close});
  // An empty title makes no label, and popup.title stays as MakePopup left it.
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
  // The popup was made with close false, so this button is the way out that the window gets here.
  ok.onClick.Add(popup.dialog, kClose);
  return {popup, text};
}

RecycleGridLayout& MakeStageGrid(kit::Node& view, const StageGridLook& look,
                                 const kit::Node::Builder& button) {
  auto& scroll = view.Add<engine::ScrollRect>();
  scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
  kit::Node& viewport = kit::Fill(view, "viewport");
  // The size is taken off both edges at once: an inset of 10 makes the viewport 20 smaller each
  // way.
  if (look.inset > 0) viewport.rect().SetSizeDelta({-2 * look.inset, -2 * look.inset});
  viewport.Add<engine::RectMask2D>();
  viewport.Add<UICollider>();
  scroll.SetViewport(&viewport);
  kit::Node& content = viewport.AddChild("content");
  auto& grid = content.Add<RecycleGridLayout>();
  content.Add<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  grid.layout = RecycleGridLayout::Layout::Grid;
  grid.direction = RecycleGridLayout::Direction::Vertical;
  grid.columnNum = look.columns;
  grid.size = look.button;
  grid.spacing = look.spacing;
  grid.padding = look.padding;
  grid.scrollRect = &scroll;
  kit::Node& templ = button(content);
  templ.SetBuilder(button);
  // The template is a child of content like its clones, so it is switched off to keep it from
  // showing as a button.
  templ.SetActive(false);
  grid.baseNode = &templ;
  return grid;
}

// Item positions are counted from the middle, (count - 1) / 2, which is halved as a float so that
// even counts keep their half step. With width 100 and gap 20, five items start at -240 and four
// at -180.
float Column(int i, int count, float width, float gap) {
  return (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (width + gap);
}

}  // namespace scenes::tools
