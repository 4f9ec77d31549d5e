// The screen kit: labels, pictures, buttons, popups, small widgets and the scene shell, so that every
// screen's scene data is short and alike. Placement is by anchored position: `.at` from the anchor
// (the parent's centre unless `.anchor` says otherwise), `.size` in units, `.pivot` the node's own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "scenes/kit/theme.h"

namespace engine {
class Button;
class Camera;
class Dropdown;
class Image;
class InputField;
class Node;
class Scene;
class ScrollRect;
class Toggle;
}  // namespace engine
class LoadingEffect;
class SceneTransition;
class TapSound;
class UIAnimation;

namespace kit {

using engine::Color;
using engine::Node;
using engine::Vec2;

inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};

// Places a node: anchors both at `anchor`, the pivot, the anchored position and the size.
Node& Place(Node& node, Vec2 at, Vec2 size, Vec2 anchor = kCentre, Vec2 pivot = kCentre);
// A plain node that fills its parent.
Node& Fill(Node& parent, std::string name);
// A plain node placed in its parent.
Node& Group(Node& parent, std::string name, Vec2 at = {}, Vec2 size = {100, 100}, Vec2 anchor = kCentre);

struct LabelOptions {
  std::string key;   // a localisation key; the label follows a language switch
  std::string text;  // or a text as it is
  Vec2 at{};
  Vec2 size{400, 56};
  Vec2 anchor = kCentre;
  Vec2 pivot = kCentre;
  float fontSize = theme::kBody;
  engine::Text::Weight weight = engine::Text::Weight::Medium;
  Color color = theme::kBrown;
  engine::Text::HAlign align = engine::Text::HAlign::Center;
  engine::Text::VAlign valign = engine::Text::VAlign::Middle;
  bool wrap = false;
  Color outline = Color::Clear();
  float outlineWidth = 0;
};
// Shrinks before it would be clipped.
engine::Text& Label(Node& parent, std::string name, const LabelOptions& options = {});

struct ImageOptions {
  std::string sprite;  // empty: a plain coloured rectangle
  Vec2 at{};
  Vec2 size{};  // zero: the sprite's own size
  Vec2 anchor = kCentre;
  Vec2 pivot = kCentre;
  Color color = Color::White();
  bool sliced = false;
  bool preserveAspect = false;
  bool raycast = false;  // takes (and so blocks) taps
};
engine::Image& Image(Node& parent, std::string name, const ImageOptions& options = {});

enum class ButtonStyle { Primary, Secondary, Pink, Grey, Round, RoundPink, Price, Close, Plus, Icon };
struct ButtonOptions {
  std::string label;  // a localisation key
  std::string text;   // or a text as it is
  ButtonStyle style = ButtonStyle::Primary;
  std::string icon;  // a sprite drawn on the button
  Vec2 at{};
  Vec2 size{};  // zero: the style's own
  Vec2 anchor = kCentre;
  Vec2 pivot = kCentre;
  float fontSize = 0;  // zero: the style's own
  std::string sound = "button_1";
};
// Sinks and springs when pressed, sounds when tapped, looks disabled when it is, and takes taps on
// at least 80 x 80 units.
engine::Button& Button(Node& parent, std::string name, const ButtonOptions& options = {});
// The kit's click for a control on `node`, as its buttons have: added before the control, so that it
// still sounds when the control's own answer hides it, and then told which control it is.
TapSound& Clicks(Node& node);
// The label and the icon of a button made by the kit.
engine::Text* ButtonLabel(engine::Button& button);
engine::Image* ButtonIcon(engine::Button& button);

struct PopupOptions {
  std::string title;  // a localisation key; no title when empty
  Vec2 size{600, 720};
  Vec2 at{};
  bool close = true;  // a close button at the window's corner
  bool showTop = true;
  Dialog::AnimType openAnim = Dialog::AnimType::PoppingScale;
  Dialog::AnimType closeAnim = Dialog::AnimType::LinearScale;
  std::string panel = "panel_popup";
};
struct Popup {
  Node& root;    // the dialog's own node, with its canvas
  Node& window;  // what moves: build the content into it
  Dialog& dialog;
  engine::Button* close = nullptr;
  engine::Text* title = nullptr;
};
// A dimmed back that lets no tap through, the window, its title and close button, the Dialog
// wired (closed at start). The close button closes the dialog.
Popup MakePopup(Node& parent, std::string name, const PopupOptions& options = {});

// A tab's page: it fills the screens' area, fades in and out and dims nothing. An opaque page lays
// the cream back under its window and takes the taps that would reach the pages below.
struct PageOptions {
  bool open = false;
  bool opaque = false;
};
struct Page {
  Node& root;    // the dialog's own node, with its canvas
  Node& window;  // build the page into it
  Dialog& dialog;
};
Page MakePage(Node& screens, std::string name, PageOptions options = {});

struct NoticeOptions {
  std::string title;
  std::string body;  // a localisation key
  std::string button = "ok";
  Vec2 size{560, 480};
};
struct Notice {
  Popup popup;
  engine::Text& body;
  engine::Button& ok;
};
// A message with one button that closes it.
Notice MakeNotice(Node& parent, std::string name, const NoticeOptions& options = {});

struct QuestionOptions {
  std::string title;
  std::string body;
  std::string yes = "yes";
  std::string no = "no";
  Vec2 size{600, 520};
};
struct Question {
  Popup popup;
  engine::Text& body;
  engine::Button& yes;
  engine::Button& no;  // closes the dialog
};
Question MakeQuestion(Node& parent, std::string name, const QuestionOptions& options = {});

// A small round mark with a count, at a corner of what it marks.
struct Badge {
  Node& node;
  engine::Text& count;
};
Badge MakeBadge(Node& parent, std::string name, Vec2 at, Vec2 anchor = kTopRight);

// A pill holding an icon and a value, with an optional plus button (the lives and coins of a screen).
struct CounterPill {
  Node& node;
  engine::Image& icon;
  engine::Text& value;
  engine::Button* plus = nullptr;
};
CounterPill MakeCounterPill(Node& parent, std::string name, std::string icon, Vec2 at, Vec2 size = {300, 70},
                            bool plus = true, Vec2 anchor = kCentre);

// A node that sways back and forth for as long as it is shown: each change goes from its rest pose
// (as scene data leaves it) to the rest pose plus the change and back, once every `seconds`.
struct Sway {
  Vec2 move{};     // units
  float turn = 0;  // degrees
  Vec2 scale{};    // added to the scale
  float fade = 0;  // added to the alpha: the node gets a canvas group
};
UIAnimation& Swaying(Node& node, float seconds, const Sway& sway);

// An on-off switch; its picture follows the value it reports.
engine::Toggle& Switch(Node& parent, std::string name, Vec2 at, Vec2 anchor = kCentre);

struct InputOptions {
  std::string placeholder;  // a localisation key
  Vec2 at{};
  Vec2 size{480, 76};
  Vec2 anchor = kCentre;
  bool multiLine = false;
  bool password = false;  // masked
  bool numeric = false;
  int limit = 0;  // characters; 0 for none
  float fontSize = theme::kBody;
};
engine::InputField& Input(Node& parent, std::string name, const InputOptions& options = {});

struct DropdownOptions {
  std::vector<std::string> options;  // texts as shown
  Vec2 at{};
  Vec2 size{480, 76};
  Vec2 anchor = kCentre;
};
engine::Dropdown& Dropdown(Node& parent, std::string name, const DropdownOptions& options = {});

// A scrolling list: a masked viewport, its content laid out top to bottom, and a row template
// (hidden) that the screen's controller clones. The row builder makes one row under its parent.
struct ListOptions {
  Vec2 at{};
  Vec2 size{600, 800};
  Vec2 anchor = kCentre;
  float spacing = theme::kGap;
  float padding = theme::kGap;
  bool vertical = true;
};
struct List {
  engine::ScrollRect& scroll;
  Node& content;
  Node* rowTemplate = nullptr;
};
List MakeList(Node& parent, std::string name, ListOptions options = {},
              const std::function<Node&(Node& parent)>& row = nullptr);

// The pink ribbon with an arched title (clear and result screens).
engine::Text& Ribbon(Node& parent, std::string name, std::string key, Vec2 at, float width = 620);

// What every scene stands in: the camera fitted to 9:16 with letterbox bands, the main canvas, the
// safe area, the popup layer, the scene overlay with its tips, the busy overlay with its spinner,
// and the tap effect.
struct ShellOptions {
  Color background = theme::kCream;
};
struct Shell {
  engine::Camera& camera;
  Node& canvas;  // the main canvas: 720 x 1280 units
  Node& safe;    // fills the safe area: build the screen into it
  Node& popups;  // the layer for popups, over the screen
  SceneTransition& transition;
  LoadingEffect& loading;
};
Shell MakeShell(engine::Scene& scene, ShellOptions options = {});

}  // namespace kit
