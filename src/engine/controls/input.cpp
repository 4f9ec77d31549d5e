/*
 * Turns raw pointer, wheel, text and key input into calls on the handler interfaces of scene
 * nodes. The feeding functions only append to a queue; Process later takes the events in arrival
 * order, so handlers run inside that step. Pointer events are hit-tested by Raycast, climb to the
 * nearest ancestor with a suitable handler and are delivered by Send, while text and keys go
 * straight to the focused handler. Presses, hover, focus and the polled button flags share one
 * static State.
 */
#include "engine/controls/input.h"

#include <cmath>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/draw/render.h"
#include "engine/draw/screen.h"

namespace engine {

Vec2 PointerEvent::WorldPosition() const { return canvas ? canvas->ScreenToWorld(position) : position; }
// Both ends are converted and then subtracted, because converting the delta alone as a point would
// bring in any offset between screen and world. Without a canvas the value stays in screen pixels.
Vec2 PointerEvent::WorldDelta() const {
  if (!canvas) return delta;
  return canvas->ScreenToWorld(position) - canvas->ScreenToWorld(position - delta);
}

namespace input {
namespace {

struct Down {
  Vec2 p;
  int button;
};
struct Up {
  Vec2 p;
  int button;
};
struct Move {
  Vec2 p;
};
struct WheelStep {
  Vec2 p, steps;
};
struct TextTyped {
  std::string text;
};
struct TextComposed {
  std::string text;
  int caret;
};
struct KeyPressed {
  Key key;
};
using InputEvent = std::variant<Down, Up, Move, WheelStep, TextTyped, TextComposed, KeyPressed>;

// One button's press, kept from its down to its up. The refs let Alive notice a node destroyed in
// between. The same event object goes to the handlers of the press, so one that clears
// eligibleForClick on the down prevents the click on the up.
struct Press {
  bool active = false;
  Ref<Node> downTarget;   // took the down
  Ref<Node> clickTarget;  // would take the click
  Ref<Node> dragTarget;
  PointerEvent event;
};

struct State {
  std::vector<InputEvent> queue;
  Press presses[2];
  Ref<Node> hover;
  Vec2 position;
  // Per button: 0 the primary, 1 the right one.
  bool pressed[2]{}, pressedThisFrame[2]{}, releasedThisFrame[2]{};
  TextInputHandler* focus = nullptr;
  Ref<Object> focusOwner;
};

State& S() {
  static State state;
  return state;
}

// Searches from the node itself towards the root. A disabled component does not count, so the
// search goes on to the next node up.
template <class Handler>
Node* FindUp(Node* node) {
  for (Node* n = node; n; n = n->parent())
    for (auto& c : n->components())
      if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return n;
  return nullptr;
}

// Every component of the node that takes the event gets it (a button and the sound of its tap
// sit side by side); a handler may add or remove components while the event goes round.
template <class Handler, class Fn>
void Send(Node* node, Fn&& fn) {
  if (!node) return;
  std::vector<Ref<Component>> takers;
  for (auto& c : node->components())
    if (dynamic_cast<Handler*>(c.get())) takers.emplace_back(c.get());
  // Each ref is looked up again just before its call, as an earlier handler may have removed or
  // disabled that component. A std::exception from one handler is logged and the next one still
  // runs.
  for (auto& ref : takers) {
    Component* c = ref.get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    try {
      fn(*dynamic_cast<Handler*>(c));
    } catch (const std::exception& e) {
      log::Error("A pointer handler on '{}' threw: {}", node->Name(), e.what());
    }
  }
}

Node* Alive(const Ref<Node>& ref) {
  Node* node = ref.get();
  return node && node->ActiveInHierarchy() && !node->IsDestroying() ? node : nullptr;
}

void HandleDown(Vec2 p, int button) {
  auto& s = S();
  Press& press = s.presses[button ? 1 : 0];
  Hit hit = Raycast(p);
  press = Press{};
  press.active = true;
  press.event.position = press.event.pressPosition = p;
  press.event.button = button;
  press.event.canvas = hit.canvas;
  Node* node = hit.graphic ? &hit.graphic->node() : nullptr;
  if (s.focus) {
    // A press outside the focused field takes the focus away.
    auto* focusComponent = dynamic_cast<Component*>(s.focusOwner.get());
    if (!focusComponent || !node || !node->IsChildOf(focusComponent->node())) {
      TextInputHandler* old = s.focus;
      s.focus = nullptr;
      s.focusOwner.reset();
      if (focusComponent) old->OnFocusLost();
    }
  }
  if (!node) return;
  // The three targets are looked up separately: for a button inside a scrolling list, the down and
  // the click can belong to the button and the drag to the list.
  Node* down = FindUp<PointerDownHandler>(node);
  press.downTarget = down;
  press.clickTarget = FindUp<PointerClickHandler>(node);
  press.dragTarget = FindUp<DragHandler>(node);
  Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(press.event); });
  Send<DragHandler>(Alive(press.dragTarget),
                    [&](DragHandler& h) { h.OnInitializePotentialDrag(press.event); });
}

void HandleMove(Vec2 p) {
  auto& s = S();
  for (Press& press : s.presses) {
    if (!press.active) continue;
    press.event.delta = p - press.event.position;
    press.event.position = p;
    Node* drag = Alive(press.dragTarget);
    // Distance is measured from where the press began, so slow movement adds up. With a threshold
    // of 10, moves to 6 and then 12 pixels away start the drag on the second one, with a delta of
    // 6; OnDrag begins with the move after that.
    if (!press.event.dragging && drag && (p - press.event.pressPosition).Length() >= DragThreshold()) {
      press.event.dragging = true;
      press.event.eligibleForClick = false;
      Send<DragHandler>(drag, [&](DragHandler& h) { h.OnBeginDrag(press.event); });
      // The pressed control lets go: a drag in a list never taps its row.
      if (Node* down = Alive(press.downTarget); down && down != drag) {
        Send<PointerUpHandler>(down, [&](PointerUpHandler& h) { h.OnPointerUp(press.event); });
        press.downTarget.reset();
      }
    } else if (press.event.dragging && drag) {
      Send<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(press.event); });
    }
  }
  // Hover.
  Hit hit = Raycast(p);
  Node* over = hit.graphic ? FindUp<PointerEnterHandler>(&hit.graphic->node()) : nullptr;
  if (over != s.hover.get()) {
    PointerEvent e;
    e.position = p;
    e.canvas = hit.canvas;
    Send<PointerExitHandler>(Alive(s.hover), [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    s.hover = over;
    Send<PointerEnterHandler>(over, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
  }
}

void HandleUp(Vec2 p, int button) {
  auto& s = S();
  Press& press = s.presses[button ? 1 : 0];
  if (!press.active) return;
  press.event.delta = p - press.event.position;
  press.event.position = p;
  Send<PointerUpHandler>(Alive(press.downTarget), [&](PointerUpHandler& h) { h.OnPointerUp(press.event); });
  if (press.event.eligibleForClick) {
    // A click needs the release to land on the same click node that the press found; the pointer
    // may leave it and return as long as no drag began.
    Hit hit = Raycast(p);
    Node* over = hit.graphic ? FindUp<PointerClickHandler>(&hit.graphic->node()) : nullptr;
    Node* click = Alive(press.clickTarget);
    if (click && over == click)
      Send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(press.event); });
  }
  if (press.event.dragging)
    Send<DragHandler>(Alive(press.dragTarget), [&](DragHandler& h) { h.OnEndDrag(press.event); });
  press = Press{};
}

void HandleWheel(Vec2 p, Vec2 steps) {
  Hit hit = Raycast(p);
  if (!hit.graphic) return;
  PointerEvent e;
  e.position = p;
  e.scrollDelta = steps;
  e.canvas = hit.canvas;
  Send<ScrollHandler>(FindUp<ScrollHandler>(&hit.graphic->node()), [&](ScrollHandler& h) { h.OnScroll(e); });
}

bool FocusAlive() {
  auto& s = S();
  // The focused handler is a raw pointer, so its owner's ref decides whether it may still be
  // called.
  if (s.focus && !s.focusOwner) s.focus = nullptr;
  return s.focus != nullptr;
}

}  // namespace

void PointerDown(Vec2 p, int button) { S().queue.emplace_back(Down{p, button}); }
void PointerUp(Vec2 p, int button) { S().queue.emplace_back(Up{p, button}); }
void PointerMove(Vec2 p) { S().queue.emplace_back(Move{p}); }
void Wheel(Vec2 p, Vec2 steps) { S().queue.emplace_back(WheelStep{p, steps}); }
void Text(std::string utf8) { S().queue.emplace_back(TextTyped{std::move(utf8)}); }
void Editing(std::string composition, int caret) {
  S().queue.emplace_back(TextComposed{std::move(composition), caret});
}
void KeyPress(Key key) { S().queue.emplace_back(KeyPressed{key}); }

bool Pressed(int button) { return S().pressed[button ? 1 : 0]; }
bool PressedThisFrame(int button) { return S().pressedThisFrame[button ? 1 : 0]; }
bool ReleasedThisFrame(int button) { return S().releasedThisFrame[button ? 1 : 0]; }
Vec2 PointerPosition() { return S().position; }

float DragThreshold() {
  // Grows with the screen: 10 pixels up to the design width, 20 at twice that width.
  return 10.0f * std::max(1.0f, static_cast<float>(screen::Width()) / screen::kDesignSize.x);
}

Hit Raycast(Vec2 p) {
  const auto& order = render::HitOrder();
  // Walks from the last entry, the one on top, to the first. An entry that is not interactable
  // still ends the search, so it shields what lies beneath, and the caller gets the flag.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Graphic* graphic = it->graphic.get();
    Canvas* canvas = it->canvas.get();
    if (!graphic || !canvas || !graphic->IsActiveAndEnabled() || graphic->node().IsDestroying()) continue;
    if (!graphic->RaycastTarget()) continue;
    // A negative clip width means no clipping applies to this graphic.
    if (it->clip.width >= 0 && !it->clip.Contains(p)) continue;
    Vec2 world = canvas->ScreenToWorld(p);
    Vec2 local = graphic->rect().InverseTransformPoint(world);
    if (!graphic->Raycast(local)) continue;
    return {graphic, canvas, it->interactable};
  }
  return {};
}

bool Reaches(Vec2 p, const Node& node) {
  Hit hit = Raycast(p);
  return hit.graphic && hit.graphic->node().IsChildOf(node);
}

Node* TapTarget(Node& from) {
  if (Node* click = FindUp<PointerClickHandler>(&from)) return click;
  return FindUp<PointerDownHandler>(&from);
}

void SetFocus(TextInputHandler* handler, Object* owner) {
  auto& s = S();
  if (s.focus == handler) return;
  TextInputHandler* old = FocusAlive() ? s.focus : nullptr;
  // The new focus is stored before the old handler hears of its loss; an InputField that finishes
  // then sees another handler in Focus() and leaves it alone.
  s.focus = handler;
  s.focusOwner = owner;
  if (old) old->OnFocusLost();
}

TextInputHandler* Focus() { return FocusAlive() ? S().focus : nullptr; }

void Process() {
  auto& s = S();
  // These flags last until the next call. A down and an up in one queue leave both set, while
  // Pressed already reads false.
  for (int b = 0; b < 2; ++b) s.pressedThisFrame[b] = s.releasedThisFrame[b] = false;
  std::vector<InputEvent> queue;
  // Events fed by a handler go into the emptied queue and wait for the next call, so the vector
  // being looped over does not change.
  queue.swap(s.queue);
  for (auto& event : queue) {
    if (auto* d = std::get_if<Down>(&event)) {
      s.position = d->p;
      s.pressed[d->button ? 1 : 0] = true;
      s.pressedThisFrame[d->button ? 1 : 0] = true;
      HandleDown(d->p, d->button);
    } else if (auto* u = std::get_if<Up>(&event)) {
      s.position = u->p;
      s.pressed[u->button ? 1 : 0] = false;
      s.releasedThisFrame[u->button ? 1 : 0] = true;
      HandleUp(u->p, u->button);
    } else if (auto* m = std::get_if<Move>(&event)) {
      s.position = m->p;
      HandleMove(m->p);
    } else if (auto* w = std::get_if<WheelStep>(&event)) {
      HandleWheel(w->p, w->steps);
    } else if (auto* t = std::get_if<TextTyped>(&event)) {
      if (FocusAlive()) s.focus->OnTextInput(t->text);
    } else if (auto* c = std::get_if<TextComposed>(&event)) {
      if (FocusAlive()) s.focus->OnTextEditing(c->text, c->caret);
    } else if (auto* k = std::get_if<KeyPressed>(&event)) {
      if (FocusAlive()) s.focus->OnKey(k->key);
    }
  }
}

// Queued events and the last position stay, and no handler is told: exit, up, drag end and focus
// loss are not sent.
void Reset() {
  auto& s = S();
  s.presses[0] = s.presses[1] = Press{};
  s.hover.reset();
  s.pressed[0] = s.pressed[1] = false;
  s.focus = nullptr;
  s.focusOwner.reset();
}

}  // namespace input
}  // namespace engine
