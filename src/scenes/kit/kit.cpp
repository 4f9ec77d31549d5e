/*
 * Builds the small parts a screen is made of by adding nodes and components to a given parent and
 * returning what was made. Place sets the rectangle of labels, pictures, groups and buttons, and
 * Button is put together from Fill, Image and Label under a child called "face". ButtonLabel and
 * ButtonIcon later find those parts by path, so the child names tie the functions together. The
 * press animation is one preset that the buttons share by pointer.
 */
#include "scenes/kit/kit.h"

#include <algorithm>

#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "frame/localization_text.h"
#include "frame/tap_sound.h"
#include "ui/components/ui_collider.h"
#include "ui/transition/ui_transition.h"
#include "ui/widgets/graphic_group.h"

namespace kit {

// Both anchors sit on one point, so the size delta is the node's full size and does not change
// with the parent's; `at` runs from that point to the pivot.
Node& Place(Node& node, Vec2 at, Vec2 size, Vec2 anchor, Vec2 pivot) {
  auto& r = node.rect();
  r.SetAnchors(anchor, anchor);
  r.SetPivot(pivot);
  r.SetAnchoredPosition(at);
  r.SetSizeDelta(size);
  return node;
}

Node& Fill(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.rect().Stretch();
  return node;
}

Node& Group(Node& parent, std::string name, Vec2 at, Vec2 size, Vec2 anchor) {
  return Place(parent.AddChild(std::move(name)), at, size, anchor, kCentre);
}

engine::Text& Label(Node& parent, std::string name, const LabelOptions& o) {
  Node& node = Place(parent.AddChild(std::move(name)), o.at, o.size, o.anchor, o.pivot);
  auto& text = node.Add<engine::Text>();
  text.SetFontSize(o.fontSize);
  text.SetFontWeight(o.weight);
  text.SetColor(o.color);
  text.SetAlignment(o.align, o.valign);
  text.SetWrap(o.wrap);
  // Never clipped: a long translation shrinks, down to two thirds of the size.
  text.SetBestFit(true, std::max(10.0f, o.fontSize * 0.66f));
  text.SetRaycastTarget(false);
  if (o.outlineWidth > 0) text.SetOutline(o.outline, o.outlineWidth);
  // The key wins when both are given; a plain text stays as it is on a language switch.
  if (!o.key.empty()) {
    auto& localized = node.Add<LocalizationText>();
    localized.text = &text;
    localized.key = o.key;
  } else {
    text.SetText(o.text);
  }
  return text;
}

engine::Image& Image(Node& parent, std::string name, const ImageOptions& o) {
  Node& node = parent.AddChild(std::move(name));
  auto& image = node.Add<engine::Image>();
  if (!o.sprite.empty()) image.SetSprite(o.sprite);
  Vec2 size = o.size;
  // One side at zero or below is enough for both to come from the sprite: {110, 0} does not keep
  // its 110. Without a sprite the size stays as given, so a plain rectangle with no size has to be
  // stretched by its caller.
  if ((size.x <= 0 || size.y <= 0) && image.GetSprite()) size = image.GetSprite()->size;
  Place(node, o.at, size, o.anchor, o.pivot);
  image.SetColor(o.color);
  image.SetPreserveAspect(o.preserveAspect);
  if (o.sliced) image.SetType(engine::Image::Type::Sliced);
  image.SetRaycastTarget(o.raycast);
  return image;
}

namespace {

// What a style gives a button when its options say nothing else. `sprite` must not be null, since
// Button reads its first character, and an outline of zero alpha means no outline.
struct StyleLook {
  const char* sprite;
  Vec2 size;
  float fontSize;
  Color text;
  Color outline;
  bool sliced;
};

StyleLook LookOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary:
      return {"button_green", {320, 104}, theme::kButton, theme::kWhite, theme::kGreenDark, true};
    case ButtonStyle::Secondary:
      return {"button_secondary", {280, 92}, theme::kBody, theme::kBrown, Color::Clear(), true};
    case ButtonStyle::Pink:
      return {"button_pink", {300, 96}, theme::kButton, theme::kWhite, theme::kPinkDark, true};
    case ButtonStyle::Grey:
      return {"button_grey", {280, 92}, theme::kBody, theme::kWhite, theme::kBrownSoft, true};
    case ButtonStyle::Round:
      return {"button_round", {112, 112}, theme::kSmall, theme::kBrown, Color::Clear(), false};
    case ButtonStyle::RoundPink:
      return {"button_round_pink", {112, 112}, theme::kSmall, theme::kWhite, Color::Clear(), false};
    case ButtonStyle::Price:
      return {"button_price", {240, 88}, theme::kBody, theme::kWhite, theme::kGreenDark, true};
    case ButtonStyle::Close:
      return {"button_close", {72, 72}, theme::kSmall, theme::kWhite, Color::Clear(), false};
    case ButtonStyle::Plus:
      return {"button_plus", {52, 52}, theme::kSmall, theme::kWhite, Color::Clear(), false};
    case ButtonStyle::Icon:
      return {"", {100, 100}, theme::kSmall, theme::kBrown, Color::Clear(), false};
  }
  return {"button_green", {320, 104}, theme::kButton, theme::kWhite, theme::kGreenDark, true};
}

// One press look for every button: it sinks while held and springs back when let go.
const UITransitionPreset& PressPreset() {
  // Built on the first call and kept until the program ends, because each button's transition
  // holds its address.
  static const UITransitionPreset preset = [] {
    UITweenData sink;
    sink.propertyType = UITweenData::PropertyType::Scale;
    sink.relative = true;
    sink.movement = {-0.08f, -0.08f, 0};
    sink.duration = 0.08f;
    sink.curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    UIAnimationData press;
    press.m_State = State::Press;
    press.m_TweenDatas.push_back(sink);
    UITweenData spring;
    spring.propertyType = UITweenData::PropertyType::Scale;
    spring.relative = true;
    spring.movement = {0.06f, 0.06f, 0};
    spring.duration = 0.18f;
    // The curve rises to 1 at 0.4 of the time and returns to 0: scale 1 peaks at 1.06 after 0.072
    // seconds and is back at 1 after 0.18, so a click leaves no lasting change.
    spring.curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.4f, 1, 0, 0}, {1, 0, 0, 0}});
    UIAnimationData click;
    click.m_State = State::Click;
    click.m_TweenDatas.push_back(spring);
    UITransitionPreset p;
    p.m_TransitionData.m_AnimationDatas = {press, click};
    return p;
  }();
  return preset;
}

}  // namespace

engine::Button& Button(Node& parent, std::string name, const ButtonOptions& o) {
  StyleLook look = LookOf(o.style);
  // Both sides must be above zero or the style's size replaces both: Primary with {200, 0} becomes
  // 320 x 104.
  Vec2 size = (o.size.x > 0 && o.size.y > 0) ? o.size : look.size;
  Node& node = Place(parent.AddChild(std::move(name)), o.at, size, o.anchor, o.pivot);

  // The picture of the button sits in a child, so that the press scales it and not the tap area.
  Node& face = Fill(node, "face");
  auto& back = face.Add<engine::Image>();
  if (look.sprite[0]) {
    back.SetSprite(look.sprite);
    if (look.sliced) back.SetType(engine::Image::Type::Sliced);
  } else {
    back.SetColor(Color::Clear());
  }
  back.SetRaycastTarget(false);
  if (!o.icon.empty()) {
    // On a 300 x 96 button with a label the icon is 0.62 * 96 = 59.5 wide and centred at -150 +
    // 0.7 * 59.5 = -108.3, about 12 units in from the left edge; without a label it sits in the
    // middle.
    float side = std::min(size.x, size.y) * (o.style == ButtonStyle::Icon ? 1.0f : 0.62f);
    Vec2 at = (o.label.empty() && o.text.empty()) ? Vec2{} : Vec2{-size.x / 2 + side * 0.7f, 2};
    Image(face, "icon", {.sprite = o.icon, .at = at, .size = {side, side}, .preserveAspect = true});
  }
  if (!o.label.empty() || !o.text.empty()) {
    float fontSize = o.fontSize > 0 ? o.fontSize : look.fontSize;
    // The label is centred in what the inset and the icon leave free, so it shifts by half of what
    // they take. A 240 x 88 Price button has an inset of 48.4, a shift of 24.2 and a width of 240
    // - 32 - 48.4 = 159.6; an icon takes 61.6 more.
    float inset = o.style == ButtonStyle::Price ? size.y * 0.55f : 0;
    float width = size.x - 32 - inset - (o.icon.empty() ? 0 : std::min(size.x, size.y) * 0.7f);
    float shift = inset / 2 + (o.icon.empty() ? 0 : std::min(size.x, size.y) * 0.35f);
    Label(face, "label",
          {.key = o.label,
           .text = o.text,
           .at = {shift, 3},
           .size = {std::max(40.0f, width), size.y * 0.7f},
           .fontSize = fontSize,
           .weight = engine::Text::Weight::ExtraBold,
           .color = look.text,
           .outline = look.outline,
           .outlineWidth = look.outline.a > 0 ? 2.5f : 0});
  }

  // The tap area: the button's own rectangle, at least 80 x 80 units.
  node.Add<ButtonExpansion>();
  // The pad is a centred child that widens only the short sides: 52 x 52 gets 80 x 80, 200 x 60
  // gets 200 x 80, and 112 x 112 gets none.
  if (size.x < theme::kMinTap.x || size.y < theme::kMinTap.y) {
    Node& pad = Place(node.AddChild("tap area"), {},
                      {std::max(size.x, theme::kMinTap.x), std::max(size.y, theme::kMinTap.y)});
    pad.Add<ButtonExpansion>();
  }
  auto& group = face.Add<GraphicGroup>();
  TapSound& sound = Clicks(node);
  sound.sound = o.sound;
  auto& button = node.Add<engine::Button>();
  button.SetTargetGraphic(&group);
  engine::Selectable::Colors colors = button.GetColors();
  colors.highlighted = Color::White();
  colors.pressed = {0.92f, 0.92f, 0.92f, 1};
  colors.disabled = {0.62f, 0.62f, 0.62f, 0.8f};
  button.SetColors(colors);
  group.SetCanvasRenderer();
  auto& transition = node.Add<UITransition>();
  transition.m_TransitionData.m_Preset = &PressPreset();
  sound.selectable = &button;
  return button;
}

TapSound& Clicks(Node& node) { return node.Add<TapSound>(); }

// Null for a button built without a label, so a caller has to check; the path must follow the
// names given in Button.
engine::Text* ButtonLabel(engine::Button& button) {
  Node* label = button.node().Find("face/label");
  return label ? label->Get<engine::Text>() : nullptr;
}

engine::Image* ButtonIcon(engine::Button& button) {
  Node* icon = button.node().Find("face/icon");
  return icon ? icon->Get<engine::Image>() : nullptr;
}

}  // namespace kit
