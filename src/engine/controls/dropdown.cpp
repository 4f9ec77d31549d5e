/*
 * Holds the options and the chosen index, and builds the open list from copies of the template.
 * Show clones the template, has BuildItems fill it with one toggle per option, sizes and places
 * it, then lays a blocker beneath it. A tap on an item goes through SelectItem, which sets the
 * value and closes the list; a tap on the blocker calls Hide directly. list_ and blocker_ are set
 * only while a list is open, and that is how a second Show is turned away.
 */
#include "engine/controls/dropdown.h"

#include <algorithm>

#include "engine/controls/button.h"
#include "engine/controls/toggle.h"
#include "engine/core/log.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"

namespace engine {
namespace {

// Mirrors a rectangle's placement on an axis: a list below its control opens above it instead.
void Flip(RectTransform& r, int axis) {
  Vec2 pivot = r.Pivot(), anchored = r.AnchoredPosition(), min = r.AnchorMin(), max = r.AnchorMax();
  if (axis == 0) {
    pivot.x = 1 - pivot.x;
    anchored.x = -anchored.x;
    // Both ends are computed before either is written, and they swap so that min stays below max:
    // anchors 0..0.25 become 0.75..1.
    float lo = 1 - max.x, hi = 1 - min.x;
    min.x = lo;
    max.x = hi;
  } else {
    pivot.y = 1 - pivot.y;
    anchored.y = -anchored.y;
    float lo = 1 - max.y, hi = 1 - min.y;
    min.y = lo;
    max.y = hi;
  }
  r.SetPivot(pivot);
  r.SetAnchors(min, max);
  r.SetAnchoredPosition(anchored);
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  // With no options there is no range to clamp to, so the call is ignored.
  if (options_.empty() || value == value_) return;
  // With three options, 9 becomes 2 and -1 becomes 0.
  value_ = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  Text* caption = caption_.get();
  if (!caption) return;
  if (options_.empty()) {
    caption->SetText("");
    return;
  }
  // Clamped for the text only: value_ may lie past the end after SetOptions brought a shorter
  // list.
  caption->SetText(
      options_[static_cast<std::size_t>(std::clamp(value_, 0, static_cast<int>(options_.size()) - 1))]);
}

void Dropdown::SetCaptionText(Text* text) {
  caption_ = text;
  RefreshShownValue();
}

void Dropdown::SetTemplate(Node* templ) {
  template_ = templ;
  if (templ) templ->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEvent& e) {
  if (e.button != 0) return;
  Show();
}

void Dropdown::OnSubmit() { Show(); }

void Dropdown::OnDisable() {
  // The blocker hangs under the root canvas, not under this node, so it would stay behind and go
  // on covering the screen.
  Hide();
  Selectable::OnDisable();
}

Node* Dropdown::BuildItems(Node& list) {
  Toggle* first = list.GetInChildren<Toggle>(true);
  // The item must have a builder to be cloned, and a parent to hold the copies.
  if (!first || !first->node().HasBuilder() || !first->node().parent()) return nullptr;
  Node& item0 = first->node();
  Node& content = *item0.parent();
  // The items keep the first one's distance from the content's top, and as much below the last.
  Rect contentRect = content.rect().LocalRect();
  // Measured before anything is moved or resized, since the loop below re-anchors this same item.
  float itemTop = item0.rect().LocalPosition().y + item0.rect().LocalRect().YMax();
  float margin = std::max(0.0f, contentRect.YMax() - itemTop);
  float itemHeight = item0.rect().Size().y;
  Ref<Dropdown> self(this);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    // The template item itself serves as option 0; the others are cloned from it.
    Node& item = i == 0 ? item0 : Node::Clone(item0, content);
    item.SetActive(true);
    item.SetName("item " + std::to_string(i));
    RectTransform& r = item.rect();
    // Anchored to the content's top edge, so the resize at the end neither shifts nor stretches
    // the items.
    r.SetAnchors({r.AnchorMin().x, 1}, {r.AnchorMax().x, 1});
    // The last term allows for the pivot. With margin 4, height 20 and pivot 0.5, item 2 lands at
    // -(4 + 40) - 10 = -54.
    r.SetAnchoredPosition({r.AnchoredPosition().x,
                           -(margin + static_cast<float>(i) * itemHeight) - itemHeight * (1 - r.Pivot().y)});
    if (Text* label = item.GetInChildren<Text>(true)) label->SetText(options_[i]);
    if (auto* toggle = item.Get<Toggle>()) {
      // Set before the handler is added, so marking the current option doesn't count as a choice.
      toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
      int index = static_cast<int>(i);
      // The new state is ignored: tapping the option already chosen turns its toggle off, yet
      // still closes the list. The Ref covers a dropdown that is gone by then.
      toggle->onValueChanged.Add([self, index](bool) {
        if (Dropdown* dropdown = self.get()) dropdown->SelectItem(index);
      });
    }
  }
  if (options_.empty()) item0.SetActive(false);
  // Three items of 20 with margin 4 give 68; Show relies on this height to shrink the list.
  content.rect().SetSizeWithCurrentAnchors(1, 2 * margin + static_cast<float>(options_.size()) * itemHeight);
  return &content;
}

void Dropdown::Show() {
  if (!IsInteractable() || list_) return;
  Node* templ = template_.get();
  Canvas* own = node().GetInParent<Canvas>();
  if (!templ || !templ->HasBuilder() || !templ->parent() || !own) {
    log::Once(LogLevel::Error, "dropdown-template:" + node().Path(),
              "The dropdown '" + node().Path() + "' has no list template that can be copied");
    return;
  }
  Canvas& root = own->RootCanvas();
  Node& list = Node::Clone(*templ, *templ->parent());
  list.SetName("list");
  list.SetActive(true);
  Node* content = BuildItems(list);
  if (!content) {
    log::Once(LogLevel::Error, "dropdown-item:" + node().Path(),
              "The dropdown '" + node().Path() + "' has a list without an item template");
    // Removes the copy that was just made, so a failed Show leaves no list on screen.
    Node::DestroyImmediate(list);
    return;
  }
  Canvas* canvas = list.Get<Canvas>();
  if (!canvas) canvas = &list.Add<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kListSortingOrder);

  // A list longer than its items shrinks to them.
  float extra = list.rect().Size().y - content->rect().Size().y;
  // A list 300 high over content of 68 loses 232. This comes before the bounds are taken, as the
  // shorter list may fit without being flipped.
  if (extra > 0) list.rect().SetSizeDelta(list.rect().SizeDelta() - Vec2{0, extra});
  // A list that would leave the screen opens on the other side.
  Rect screen = root.rect().LocalRect();
  Rect bounds = list.rect().WorldBounds();
  if (bounds.x < screen.x || bounds.XMax() > screen.XMax()) Flip(list.rect(), 0);
  if (bounds.y < screen.y || bounds.YMax() > screen.YMax()) Flip(list.rect(), 1);

  Node& blocker = root.node().AddChild("blocker");
  blocker.rect().Stretch();
  auto& blockerCanvas = blocker.Add<Canvas>();
  blockerCanvas.SetOverrideSorting(true);
  // One below the list, so items get their taps first and the blocker gets those outside.
  blockerCanvas.SetSortingOrder(kListSortingOrder - 1);
  blocker.Add<Image>().SetColor(Color::Clear());
  auto& close = blocker.Add<Button>();
  close.SetTransition(Transition::None);
  close.onClick.Add(*this, &Dropdown::Hide);

  // Set before onShow fires, so its listeners see IsExpanded as true and can call Hide.
  list_ = &list;
  blocker_ = &blocker;
  onShow.Invoke();
}

// Does nothing when no list is open. The references are cleared at once, so Show may open a new
// list right away.
void Dropdown::Hide() {
  if (Node* list = list_.get()) list->Destroy();
  if (Node* blocker = blocker_.get()) blocker->Destroy();
  list_.reset();
  blocker_.reset();
}

void Dropdown::SelectItem(int index) {
  // Listeners of onValueChanged run while the list is still open.
  SetValue(index);
  Hide();
}

}  // namespace engine
