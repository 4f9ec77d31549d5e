// Pointer and keyboard input: hit-testing in drawing order and the pointer events of controls.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Node;
class Canvas;
class Graphic;

struct PointerEvent {
  Vec2 position;       // screen pixels from the top-left
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the last event, in screen pixels
  Vec2 scrollDelta;    // wheel steps, y up
  int button = 0;      // 0 the primary (left) button, 1 the right one
  bool eligibleForClick = true;
  bool dragging = false;
  Canvas* canvas = nullptr;  // the root canvas of the pressed graphic, for conversions
  // The position in the root canvas's world space (or the given canvas's).
  Vec2 WorldPosition() const;
  Vec2 WorldDelta() const;
};

// Components take the events they implement; an event goes to the first node up from the
// graphic that was hit that has a component taking it, and to every such component there.
struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& e) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& e) = 0;
};
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& e) = 0;
};
struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& e) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& e) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent& e) = 0;
  virtual void OnDrag(PointerEvent& e) = 0;
  virtual void OnEndDrag(PointerEvent& e) = 0;
};
struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEvent& e) = 0;
};
struct SubmitHandler {
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

enum class Key {
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Enter,
  Escape,
  Tab,
  SelectAll,
  Copy,
  Paste,
  Cut
};

// Whoever has the keyboard focus (an input field) takes typed text and keys.
struct TextInputHandler {
  virtual ~TextInputHandler() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  // Text being composed (Japanese input) and the caret within it, in bytes.
  virtual void OnTextEditing(std::string_view composition, int caret) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusLost() = 0;
};

namespace input {

// Fed by the window or the driver; handled in the frame's input step.
void PointerDown(Vec2 screen, int button = 0);
void PointerUp(Vec2 screen, int button = 0);
void PointerMove(Vec2 screen);
void Wheel(Vec2 screen, Vec2 steps);
void Text(std::string utf8);
void Editing(std::string composition, int caret);
void KeyPress(Key key);

// The pointer's buttons, as polled: 0 the primary (left) one, 1 the right one.
bool Pressed(int button = 0);
bool PressedThisFrame(int button = 0);
bool ReleasedThisFrame(int button = 0);
Vec2 PointerPosition();

struct Hit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  bool interactable = true;
};
// The graphic on top at a screen point, or none.
Hit Raycast(Vec2 screen);
// True when a tap at this point reaches the node (its graphic or one below it in the tree).
bool Reaches(Vec2 screen, const Node& node);
// The node whose control a press on this node reaches (a click or down handler up the tree).
Node* TapTarget(Node& from);

void SetFocus(TextInputHandler* handler, Object* owner);
TextInputHandler* Focus();
// Drag distance in screen pixels before a press becomes a drag.
float DragThreshold();

// The frame loop's input step.
void Process();
// Drops every pointer state (a scene load).
void Reset();

}  // namespace input
}  // namespace engine
