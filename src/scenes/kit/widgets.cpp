/*
 * Builds the composite controls that screens are made of: badges, counter pills, looping sways,
 * switches, text fields, drop-downs, scrolling lists and ribbons. Apart from the sway, which
 * animates a node it is given, the builders add nodes under the caller's parent, put components on
 * them, wire those to one another and hand back references or pointers to the parts a caller will
 * want to change. The drop-down and the list also leave a hidden template node that carries the
 * function which built it, so that the same node can be built again later.
 */
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "engine/controls/scroll_rect.h"
#include "engine/controls/toggle.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/motion/animation_curve.h"
#include "frame/localization_text.h"
#include "frame/tap_sound.h"
#include "scenes/kit/kit.h"
#include "ui/components/bool_sprite_image.h"
#include "ui/components/ui_collider.h"
#include "ui/transition/ui_animation.h"
#include "ui/widgets/arched_text.h"

namespace kit {
namespace {

// What a text field and a drop-down stand on: the sunken panel, which takes the tap.
engine::Image& InputPanel(Node& parent, std::string name, Vec2 at, Vec2 size, Vec2 anchor) {
  // Slicing keeps the panel's corners in shape at whatever size the caller asks. The raycast flag
  // matters because the InputField or Dropdown is added to this same node and needs a graphic
  // there to be tapped on.
  return Image(
      parent, std::move(name),
      {.sprite = "panel_input", .at = at, .size = size, .anchor = anchor, .sliced = true, .raycast = true});
}

}  // namespace

// The count is a child of the dot, so hiding the returned node hides both. It starts at "0" and
// visible; whether a zero badge should show is left to the caller.
Badge MakeBadge(Node& parent, std::string name, Vec2 at, Vec2 anchor) {
  engine::Image& dot =
      Image(parent, std::move(name), {.sprite = "badge_count", .at = at, .size = {48, 48}, .anchor = anchor});
  engine::Text& count = Label(dot.node(), "count",
                              {.text = "0",
                               .size = {40, 36},
                               .fontSize = theme::kSmall,
                               .weight = engine::Text::Weight::ExtraBold,
                               .color = theme::kWhite});
  return {dot.node(), count};
}

// Lays the pill out from its height: an oversized icon at the left, the value in what remains, and
// a plus button at the right if asked for. counter.plus is assigned only when plus is true.
CounterPill MakeCounterPill(Node& parent, std::string name, std::string icon, Vec2 at, Vec2 size, bool plus,
                            Vec2 anchor) {
  engine::Image& pill =
      Image(parent, std::move(name),
            {.sprite = "panel_pill", .at = at, .size = size, .anchor = anchor, .sliced = true});
  // The icon is 15% taller than the pill so that it stands out of it: a pill 70 high gets an icon
  // of 80.5.
  float side = size.y * 1.15f;
  engine::Image& iconImage = Image(pill.node(), "icon",
                                   {.sprite = std::move(icon),
                                    .at = {side * 0.35f, 0},
                                    .size = {side, side},
                                    .anchor = kLeft,
                                    .preserveAspect = true});
  // Width kept free at the right: a square for the plus button, or 12 units of margin. The value's
  // box loses this, three quarters of the icon and 8 more, and its centre moves by half the
  // difference of the two sides. For a {300, 70} pill without plus that is a width of 300 - 60.4 -
  // 12 - 8 = 219.6 and an x of about 24.
  float right = plus ? size.y : 12;
  engine::Text& value = Label(pill.node(), "value",
                              {.text = "0",
                               .at = {(side * 0.75f - right) / 2, 1},
                               .size = {size.x - side * 0.75f - right - 8, size.y * 0.8f},
                               .fontSize = theme::kBody,
                               .weight = engine::Text::Weight::Bold});
  CounterPill counter{pill.node(), iconImage, value};
  if (plus)
    counter.plus = &Button(pill.node(), "plusButton",
                           {.style = ButtonStyle::Plus, .at = {-size.y * 0.45f, 0}, .anchor = kRight});
  return counter;
}

// Turns each non-zero part of the sway into a tween of its own, all with the same duration so that
// they keep step. A sway with nothing set still adds the animation, with no tweens in it.
UIAnimation& Swaying(Node& node, float seconds, const Sway& sway) {
  auto& animation = node.Add<UIAnimation>();
  auto add = [&](UITweenData::PropertyType kind, TweenVector by) {
    UITweenData tween;
    tween.propertyType = kind;
    tween.movement = by;
    // The caller's seconds cover the way out and back. Ping-pong plays the tween once in each
    // direction, so one leg gets half: a sway of 3 seconds moves out for 1.5 and back for 1.5.
    tween.duration = seconds / 2;
    tween.loop = UITweenData::LoopMode::PingPong;
    tween.curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    animation.m_AnimationData.m_TweenDatas.push_back(tween);
  };
  // The vector is read by kind: position and scale travel in x and y, rotation in z and alpha in
  // x.
  if (sway.move != Vec2{}) add(UITweenData::PropertyType::Position, {sway.move.x, sway.move.y, 0});
  if (sway.turn != 0) add(UITweenData::PropertyType::Rotation, {0, 0, sway.turn});
  if (sway.scale != Vec2{}) add(UITweenData::PropertyType::Scale, {sway.scale.x, sway.scale.y, 0});
  if (sway.fade != 0) {
    // Alpha is faded through a CanvasGroup, which takes the node's children along. One that is
    // already there is kept, with its settings.
    if (!node.Get<engine::CanvasGroup>()) node.Add<engine::CanvasGroup>();
    add(UITweenData::PropertyType::Alpha, {sway.fade, 0, 0});
  }
  animation.m_PlayOnAwake = true;
  return animation;
}

// The picture follows the toggle through onValueChanged, not by polling, so a value changed
// without raising that event would leave the old sprite showing.
engine::Toggle& Switch(Node& parent, std::string name, Vec2 at, Vec2 anchor) {
  engine::Image& face =
      Image(parent, std::move(name), {.sprite = "toggle_off", .at = at, .size = {124, 64}, .anchor = anchor});
  face.SetRaycastTarget(true);
  auto& picture = face.node().Add<BoolSpriteImage>();
  picture.image = &face;
  picture.trueSprite = engine::sprites::Find("toggle_on");
  picture.falseSprite = engine::sprites::Find("toggle_off");
  TapSound& click = Clicks(face.node());
  auto& toggle = face.node().Add<engine::Toggle>();
  // The sound can be tied to its control only once that exists, hence after the Add. The drop-down
  // and its rows below do the same.
  click.selectable = &toggle;
  toggle.SetTargetGraphic(&face);
  toggle.onValueChanged.Add(picture, &BoolSpriteImage::Set);
  return toggle;
}

// Stacks two labels over the same clipped area, the placeholder and the typed text, and tells the
// InputField which is which. Both get the same size, alignment and wrapping, so the text appears
// where the hint stood.
engine::InputField& Input(Node& parent, std::string name, const InputOptions& o) {
  engine::Image& panel = InputPanel(parent, std::move(name), o.at, o.size, o.anchor);
  Node& area = Fill(panel.node(), "text area");
  // On a stretched node a negative size delta is an inset: the text area is 2 * 16 + 8 = 40 units
  // narrower than the panel and 16 lower.
  area.rect().SetSizeDelta({-2 * theme::kGap - 8, -16});
  area.Add<engine::RectMask2D>();
  auto align = engine::Text::HAlign::Left;
  auto valign = o.multiLine ? engine::Text::VAlign::Top : engine::Text::VAlign::Middle;
  engine::Text& placeholder = Label(area, "placeholder",
                                    {.key = o.placeholder,
                                     .fontSize = o.fontSize,
                                     .color = theme::kBrownSoft.WithAlpha(0.8f),
                                     .align = align,
                                     .valign = valign,
                                     .wrap = o.multiLine});
  placeholder.node().rect().Stretch();
  engine::Text& text =
      Label(area, "text", {.fontSize = o.fontSize, .align = align, .valign = valign, .wrap = o.multiLine});
  text.node().rect().Stretch();
  // Best fit would shrink the letters as the text gets longer. Without it they keep fontSize, and
  // the mask cuts off what runs past the edge.
  text.SetBestFit(false);
  auto& field = panel.node().Add<engine::InputField>();
  field.SetTextComponent(&text);
  field.SetPlaceholder(&placeholder);
  field.SetLineType(o.multiLine ? engine::InputField::LineType::MultiLine
                                : engine::InputField::LineType::SingleLine);
  // If both password and numeric are set, numeric wins, as the second call replaces the type set
  // by the first.
  if (o.password) field.SetContentType(engine::InputField::ContentType::Password);
  if (o.numeric) field.SetContentType(engine::InputField::ContentType::IntegerNumber);
  // Zero or less means no limit of the caller's own; the field keeps its default.
  if (o.limit > 0) field.SetCharacterLimit(o.limit);
  return field;
}

// Two functions build the list: one makes a row, the other makes the panel and calls the first for
// its row. Each is stored on the node it made, so a row can be repeated without a new panel around
// it.
engine::Dropdown& Dropdown(Node& parent, std::string name, const DropdownOptions& o) {
  engine::Image& panel = InputPanel(parent, std::move(name), o.at, o.size, o.anchor);
  // The caption gives up 90 units of width and moves 20 to the left to clear the arrow: in a field
  // 400 wide it is 310 wide, with 25 free at the left and 65 at the right.
  engine::Text& caption =
      Label(panel.node(), "caption",
            {.at = {-20, 0}, .size = {o.size.x - 90, o.size.y - 12}, .align = engine::Text::HAlign::Left});
  Label(panel.node(), "arrow",
        {.text = "▼",
         .at = {-36, 0},
         .size = {40, 40},
         .anchor = kRight,
         .fontSize = theme::kSmall,
         .color = theme::kBrownSoft});

  // The list template: a panel under the field with one item that the dropdown copies per option.
  Vec2 rowSize{o.size.x - 16, o.size.y};
  // One option of the list; the dropdown copies it once per option.
  Node::Builder item = [rowSize](Node& content) -> Node& {
    engine::Image& row = Image(content, "item",
                               {.sprite = "panel_row",
                                .at = {0, -8},
                                .size = rowSize,
                                .anchor = kTop,
                                .pivot = kTop,
                                .sliced = true,
                                .raycast = true});
    Label(row.node(), "label",
          {.at = {24, 0},
           .size = {rowSize.x - 48, rowSize.y - 8},
           .anchor = kLeft,
           .pivot = kLeft,
           .align = engine::Text::HAlign::Left});
    // Sound and toggle are wired inside the function, so a row built from it clicks for its own
    // toggle and not for the template's.
    TapSound& click = Clicks(row.node());
    auto& toggle = row.node().Add<engine::Toggle>();
    click.selectable = &toggle;
    toggle.SetTargetGraphic(&row);
    return row.node();
  };
  // Captures by value on purpose: the function is kept on the template and can run after this call
  // has returned, when o may be gone.
  Node::Builder list = [rowSize, item, width = o.size.x](Node& under) -> Node& {
    // The panel's top edge hangs from the field's bottom edge, 4 units up so that the two overlap.
    // It shows four rows and 8 units of margin above and below them: rows of 64 give 4 * 64 + 16 =
    // 272.
    engine::Image& back = Image(under, "template",
                                {.sprite = "panel_card",
                                 .at = {0, 4},
                                 .size = {width, rowSize.y * 4 + 16},
                                 .anchor = kBottom,
                                 .pivot = kTop,
                                 .sliced = true,
                                 .raycast = true});
    Node& content = Place(back.node().AddChild("content"), {0, 0}, {width, rowSize.y * 4 + 16}, kTop, kTop);
    // From here the content takes its width from the panel. The size delta must drop to 0 with it,
    // because under stretched anchors the width set by Place would be added to the panel's.
    content.rect().SetAnchors({0, 1}, {1, 1});
    content.rect().SetSizeDelta({0, rowSize.y * 4 + 16});
    item(content).SetBuilder(item);
    return back.node();
  };
  Node& templ = list(panel.node());
  templ.SetBuilder(list);
  templ.SetActive(false);
  TapSound& click = Clicks(panel.node());
  auto& dropdown = panel.node().Add<engine::Dropdown>();
  click.selectable = &dropdown;
  dropdown.SetCaptionText(&caption);
  dropdown.SetTemplate(&templ);
  dropdown.SetOptions(o.options);
  return dropdown;
}

// The viewport clips, the content grows with its rows, and the ScrollRect moves the one inside the
// other. o.vertical picks the axis for all settings below, which have to agree. An empty row
// function is allowed and leaves the list without a template.
List MakeList(Node& parent, std::string name, ListOptions o, const std::function<Node&(Node& parent)>& row) {
  Node& viewport = Place(parent.AddChild(std::move(name)), o.at, o.size, o.anchor);
  viewport.Add<engine::RectMask2D>();
  viewport.Add<UICollider>();  // drags anywhere in the list scroll it
  Node& content = viewport.AddChild("content");
  // Pins the content to the edge where the list begins, and the pivot below sits on that same
  // edge. Added rows then extend it downwards or to the right, and the first row stays put.
  content.rect().SetAnchors(o.vertical ? Vec2{0, 1} : Vec2{0, 0}, o.vertical ? Vec2{1, 1} : Vec2{0, 1});
  content.rect().SetPivot(o.vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f});
  content.rect().SetSizeDelta({0, 0});
  engine::LinearLayoutGroup* layout = nullptr;
  if (o.vertical)
    layout = &content.Add<engine::VerticalLayoutGroup>();
  else
    layout = &content.Add<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(o.spacing);
  layout->SetPadding({o.padding, o.padding, o.padding, o.padding});
  layout->SetChildAlignment(o.vertical ? engine::LayoutGroup::Alignment::UpperCenter
                                       : engine::LayoutGroup::Alignment::MiddleLeft);
  // The group sizes rows across the scroll axis and leaves them alone along it: in a vertical list
  // rows are as wide as the list and keep the height they were built with.
  layout->SetChildControlWidth(o.vertical);
  layout->SetChildControlHeight(!o.vertical);
  layout->SetChildForceExpandWidth(o.vertical);
  layout->SetChildForceExpandHeight(!o.vertical);
  // Gives the content its length, which starts at 0 and would otherwise leave nothing to scroll.
  // Three rows of 100 with a spacing of 10 and a padding of 20 make 300 + 20 + 40 = 360.
  auto& fitter = content.Add<engine::ContentSizeFitter>();
  if (o.vertical)
    fitter.SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  else
    fitter.SetHorizontalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  auto& scroll = viewport.Add<engine::ScrollRect>();
  scroll.SetContent(&content);
  scroll.SetViewport(&viewport);
  scroll.SetHorizontal(!o.vertical);
  scroll.SetVertical(o.vertical);
  List list{scroll, content};
  if (row) {
    // The template is built inside the content, so it gets the same parent and layout as the rows
    // made from it, and is then hidden.
    Node& templ = row(content);
    templ.SetBuilder(row);
    templ.SetActive(false);
    list.rowTemplate = &templ;
  }
  return list;
}

// All measures but the type size follow from the width: at 400 the ribbon is 100 high and the
// title's box 264 by 52, 8 units above the middle. The type stays at 52, so a narrow ribbon needs
// a short title. The caller gets the text, not the ribbon.
engine::Text& Ribbon(Node& parent, std::string name, std::string key, Vec2 at, float width) {
  engine::Image& ribbon =
      Image(parent, std::move(name),
            {.sprite = "ribbon", .at = at, .size = {width, width * 0.25f}, .preserveAspect = true});
  engine::Text& title = Label(ribbon.node(), "title",
                              {.key = std::move(key),
                               .at = {0, width * 0.02f},
                               .size = {width * 0.66f, width * 0.13f},
                               .fontSize = theme::kTitle + 8,
                               .weight = engine::Text::Weight::ExtraBold,
                               .color = theme::kWhite,
                               .outline = theme::kPinkDark,
                               .outlineWidth = 3});
  // The curve runs along the text from 0 to 1 and is 0 at both ends and 0.05 in the middle, so the
  // bend is even on both sides.
  auto& arch = title.node().Add<ArchedText>();
  arch.textComponent = &title;
  arch.hAlignment = engine::Text::HAlign::Center;
  // As gentle as the ribbon's own bow.
  arch.vertexCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.05f, 0, 0}, {1, 0, 0, 0}});
  return title;
}

}  // namespace kit
