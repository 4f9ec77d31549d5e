#include "ui/ui_utility.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/controls/scroll_rect.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/draw/canvas.h"
#include "engine/text/text.h"
#include "ui/extensions/ui_rect_extensions.h"

namespace ui_detail {

void Missing() { throw std::invalid_argument("nullだぞ"); }

void NoParent(const engine::Node& node) {
  throw std::invalid_argument("the template '" + node.Name() + "' has no parent to place its copies under");
}

void CopyLacks(engine::Node& base) {
  engine::log::Error("a copy of '{}' lacks the component that its list holds", base.Path());
  base.SetActive(false);
  Missing();
}

}  // namespace ui_detail

namespace {

using engine::Color;
using engine::Ref;
using engine::Task;
using engine::Time;

struct NamedColor {
  std::string_view name;
  Color color;
};
constexpr std::array kNamedColors{
    NamedColor{"red", {1, 0, 0, 1}},
    NamedColor{"cyan", {0, 1, 1, 1}},
    NamedColor{"blue", {0, 0, 1, 1}},
    NamedColor{"darkblue", Color::Hex(0x0000a0)},
    NamedColor{"lightblue", Color::Hex(0xadd8e6)},
    NamedColor{"purple", Color::Hex(0x800080)},
    NamedColor{"yellow", {1, 1, 0, 1}},
    NamedColor{"lime", {0, 1, 0, 1}},
    NamedColor{"fuchsia", {1, 0, 1, 1}},
    NamedColor{"magenta", {1, 0, 1, 1}},
    NamedColor{"white", {1, 1, 1, 1}},
    NamedColor{"silver", Color::Hex(0xc0c0c0)},
    NamedColor{"grey", Color::Hex(0x808080)},
    NamedColor{"gray", Color::Hex(0x808080)},
    NamedColor{"black", {0, 0, 0, 1}},
    NamedColor{"orange", Color::Hex(0xffa500)},
    NamedColor{"brown", Color::Hex(0xa52a2a)},
    NamedColor{"maroon", Color::Hex(0x800000)},
    NamedColor{"green", Color::Hex(0x008000)},
    NamedColor{"olive", Color::Hex(0x808000)},
    NamedColor{"navy", Color::Hex(0x000080)},
    NamedColor{"teal", Color::Hex(0x008080)},
    NamedColor{"aqua", {0, 1, 1, 1}},
};

std::optional<Color> ParseHex(std::string_view digits) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  auto channel = [&](int index, int width) {
    int shift = (static_cast<int>(digits.size()) / width - 1 - index) * 4 * width;
    unsigned v = (value >> shift) & (width == 1 ? 0xfu : 0xffu);
    return width == 1 ? static_cast<float>(v * 17) / 255.0f : static_cast<float>(v) / 255.0f;
  };
  switch (digits.size()) {
    case 3:
      return Color{channel(0, 1), channel(1, 1), channel(2, 1), 1};
    case 4:
      return Color{channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)};
    case 6:
      return Color{channel(0, 2), channel(1, 2), channel(2, 2), 1};
    case 8:
      return Color{channel(0, 2), channel(1, 2), channel(2, 2), channel(3, 2)};
    default:
      return std::nullopt;
  }
}

void FindNames(engine::Node& node, std::string_view name, bool includeInactive,
               std::vector<engine::Node*>& found) {
  if (!includeInactive && !node.ActiveInHierarchy()) return;
  if (node.Name().find(name) != std::string::npos) found.push_back(&node);
  for (auto& child : node.children()) FindNames(*child, name, includeInactive, found);
}

// The shared shape of the linear tweens: read the start, step toward the target, end on it.
template <class Target, class Value, class Read, class Write>
Task<> Tween(Target* target, Value goal, float time, Read read, Write write) {
  if (!target) co_return;
  Ref<Target> alive(target);
  float elapsed = 0;
  Value start = read(*target);
  while (true) {
    Target* current = alive.get();
    if (!current) co_return;
    if (elapsed >= time) {
      write(*current, goal);
      co_return;
    }
    elapsed += Time::DeltaTime();
    float f = engine::Clamp01(elapsed / time);
    write(*current, start + (goal - start) * f);
    co_await engine::NextFrame();
  }
}

// The shared shape of the counting numbers: step(value) while counting, then finish(); a false
// from either ends the count.
template <class Step, class Finish>
Task<> Count(int before, int after, float time, Step step, Finish finish) {
  float elapsed = 0;
  while (true) {
    if (elapsed >= time) {
      finish();
      co_return;
    }
    elapsed += Time::DeltaTime();
    float f = engine::Clamp01(elapsed / time);
    if (!step(engine::Lerp(static_cast<float>(before), static_cast<float>(after), f))) co_return;
    co_await engine::NextFrame();
  }
}

struct Rgba {
  Color c;
  Rgba operator-(Rgba o) const { return {{c.r - o.c.r, c.g - o.c.g, c.b - o.c.b, c.a - o.c.a}}; }
  Rgba operator+(Rgba o) const { return {{c.r + o.c.r, c.g + o.c.g, c.b + o.c.b, c.a + o.c.a}}; }
  Rgba operator*(float f) const { return {{c.r * f, c.g * f, c.b * f, c.a * f}}; }
};

}  // namespace

Color UiUtility::ToColor(std::string_view data) {
  if (!data.empty() && data.front() == '#') return ParseHex(data.substr(1)).value_or(Color::White());
  std::string lower(data);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& named : kNamedColors)
    if (named.name == lower) return named.color;
  return Color::White();
}

std::vector<engine::Node*> UiUtility::FindContainsName(engine::Node& transform, std::string_view name,
                                                       bool includeInactive) {
  std::vector<engine::Node*> found;
  FindNames(transform, name, includeInactive, found);
  return found;
}

engine::Node& UiUtility::MakeCopy(engine::Node& base) {
  engine::Node* parent = base.parent();
  if (!parent) ui_detail::NoParent(base);
  engine::Node& copy = engine::Node::Clone(base, *parent);
  const engine::RectTransform& from = base.rect();
  engine::RectTransform& to = copy.rect();
  to.SetAnchors(from.AnchorMin(), from.AnchorMax());
  to.SetPivot(from.Pivot());
  to.SetAnchoredPosition(from.AnchoredPosition());
  to.SetSizeDelta(from.SizeDelta());
  to.SetLocalScale(from.LocalScale());
  to.SetLocalRotation(from.LocalRotation());
  copy.SetActive(true);
  return copy;
}

Task<> UiUtility::UpdateAlpha(engine::Graphic* graphic, float targetAlpha, float time) {
  return Tween(
      graphic, targetAlpha, time, [](engine::Graphic& g) { return g.GetColor().a; },
      [](engine::Graphic& g, float a) { g.SetAlpha(a); });
}

Task<> UiUtility::UpdateAlpha(engine::CanvasGroup* canvasGroup, float targetAlpha, float time) {
  return Tween(
      canvasGroup, targetAlpha, time, [](engine::CanvasGroup& g) { return g.Alpha(); },
      [](engine::CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Task<> UiUtility::UpdateColor(engine::Graphic* graphic, Color targetColor, float time) {
  return Tween(
      graphic, Rgba{targetColor}, time, [](engine::Graphic& g) { return Rgba{g.GetColor()}; },
      [](engine::Graphic& g, Rgba c) { g.SetColor(c.c); });
}

Task<> UiUtility::UpdateLocalPos(engine::Component* component, engine::Vec2 targetPos, float time) {
  return Tween(
      component, targetPos, time, [](engine::Component& c) { return c.rect().LocalPosition(); },
      [](engine::Component& c, engine::Vec2 p) { c.rect().SetLocalPosition(p); });
}

Task<> UiUtility::UpdateLocalPosX(engine::Component* component, float targetPos, float time) {
  return Tween(
      component, targetPos, time, [](engine::Component& c) { return c.rect().LocalPosition().x; },
      [](engine::Component& c, float x) { c.rect().SetLocalPosition({x, c.rect().LocalPosition().y}); });
}

Task<> UiUtility::UpdateLocalPosY(engine::Component* component, float targetPos, float time) {
  return Tween(
      component, targetPos, time, [](engine::Component& c) { return c.rect().LocalPosition().y; },
      [](engine::Component& c, float y) { c.rect().SetLocalPosition({c.rect().LocalPosition().x, y}); });
}

Task<> UiUtility::UpdateLocalScale(engine::Node* node, float targetScl, float time) {
  return Tween(
      node, targetScl, time, [](engine::Node& n) { return n.rect().LocalScale().x; },
      [](engine::Node& n, float s) { n.rect().SetLocalScale(s); });
}

Task<> UiUtility::UpdateLocalScale(engine::Component* component, float targetScl, float time) {
  if (!component) co_return;
  co_await UpdateLocalScale(&component->node(), targetScl, time);
}

Task<> UiUtility::UpdateTextValue(engine::Text* text, int before, int after, float time,
                                  std::string addString) {
  if (!text) co_return;
  Ref<engine::Text> label(text);
  co_await Count(
      before, after, time,
      [label, addString](float value) {
        engine::Text* t = label.get();
        if (t) t->SetText(addString + std::to_string(static_cast<int>(value)));
        return t != nullptr;
      },
      [label, addString, after] {
        if (engine::Text* t = label.get()) t->SetText(addString + std::to_string(after));
      });
}

Task<> UiUtility::UpdateValue(int before, int after, float time, std::function<void(int)> valueAction) {
  co_await Count(
      before, after, time,
      [valueAction](float value) {
        // Rounded to nearest with halves to even, the default rounding of the floating-point unit.
        if (valueAction) valueAction(static_cast<int>(std::nearbyint(value)));
        return true;
      },
      [valueAction, after] {
        if (valueAction) valueAction(after);
      });
}

Task<> UiUtility::AdjustScroll(engine::ScrollRect* scrollRect, engine::Node* node) {
  if (!scrollRect || !node) co_return;
  Ref<engine::ScrollRect> scroll(scrollRect);
  Ref<engine::Node> target(node);
  scroll->StopMovement();
  co_await engine::NextFrame();
  if (!scroll || !target || !scroll->Content()) co_return;
  engine::ScrollRect::MovementType was = scroll->GetMovementType();
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  float viewHeight = scroll->Viewport()->rect().Size().y;
  UiRectExtensions::SetAnchoredPositionY(scroll->Content()->rect(),
                                         -(viewHeight * 0.5f) - target->rect().LocalPosition().y);
  co_await engine::NextFrame();
  if (scroll) scroll->SetMovementType(was);
}
