// Helpers that fill and animate screens laid out in scene data: one value on a whole list of
// elements, copies of hidden templates, reusable node lists, random picks, and small linear tweens
// and counting numbers as frame-stepped routines.
#pragma once

#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/draw/graphic.h"

namespace engine {
class CanvasGroup;
class ScrollRect;
class Text;
struct Sprite;
}  // namespace engine

namespace ui_detail {

inline engine::Node* NodeOf(engine::Node* node) { return node; }
inline engine::Node* NodeOf(engine::Component* component) { return component ? &component->node() : nullptr; }
template <class T>
engine::Node* NodeOf(const engine::Ref<T>& ref) {
  return NodeOf(ref.get());
}

template <class T>
T* Get(T* pointer) {
  return pointer;
}
template <class T>
T* Get(const engine::Ref<T>& ref) {
  return ref.get();
}

// The node itself, or its component of type T.
template <class T>
T* As(engine::Node& node) {
  if constexpr (std::is_same_v<T, engine::Node>)
    return &node;
  else
    return node.Get<T>();
}

[[noreturn]] void Missing();
[[noreturn]] void NoParent(const engine::Node& node);
// A copy that lacks the list's component (a template without its builder) fails as a missing
// template does, with the template hidden again.
[[noreturn]] void CopyLacks(engine::Node& base);

}  // namespace ui_detail

struct UiUtility {
  // Lists of images, labels, nodes or components (plain pointers or Refs); missing entries are
  // skipped, and a missing list (a null pointer to one) does nothing.
  template <class Range>
  static void SetSprite(const Range& array, const engine::Sprite* sp) {
    for (const auto& entry : array)
      if (auto* image = ui_detail::Get(entry)) image->SetSprite(sp);
  }
  template <class Range>
  static void SetText(const Range& array, const std::string& text) {
    for (const auto& entry : array)
      if (auto* label = ui_detail::Get(entry)) label->SetText(text);
  }
  template <std::ranges::range Range>
  static void SetActive(const Range& objects, bool active) {
    for (const auto& entry : objects)
      if (engine::Node* node = ui_detail::NodeOf(entry)) node->SetActive(active);
  }
  template <std::ranges::range Range>
  static void SetActive(const Range* objects, bool active) {
    if (objects) SetActive(*objects, active);
  }

  static void SetAlpha(engine::Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }
  static float GetAlpha(const engine::Graphic& graphic) { return graphic.GetColor().a; }
  // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name; opaque white for anything else.
  static engine::Color ToColor(std::string_view data);

  template <class T>
  static T& GetComponentCreateIfMissing(engine::Node& go) {
    if (T* found = go.Get<T>()) return *found;
    return go.Add<T>();
  }

  // Every node of the subtree, the root included, whose name contains name, depth first.
  static std::vector<engine::Node*> FindContainsName(engine::Node& transform, std::string_view name,
                                                     bool includeInactive);

  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(list.size())))];
  }
  template <class T>
  static T GetRandom(const std::vector<T>* list) {
    return list ? GetRandom(*list) : T{};
  }
  template <class T>
  static T GetRemoveRandom(std::vector<T>& list) {
    if (list.empty()) return T{};
    auto index = static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(list.size())));
    T picked = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return picked;
  }
  template <class T>
  static T GetRemoveRandom(std::vector<T>* list) {
    return list ? GetRemoveRandom(*list) : T{};
  }

  // cloneNum copies of the template under its parent, shown; the template is hidden afterwards.
  // A missing template throws, whatever the count.
  static std::vector<engine::Node*> Clone(engine::Node* cloneBase, int cloneNum) {
    return Clone<engine::Node>(cloneNum, cloneBase);
  }
  template <class T>
  static std::vector<T*> Clone(T* cloneBase, int cloneNum) {
    return Clone<T>(cloneNum, cloneBase);
  }
  template <class T>
  static std::vector<T*> Clone(int cloneNum, T* cloneBase) {
    engine::Node* base = ui_detail::NodeOf(cloneBase);
    if (!base) ui_detail::Missing();
    std::vector<T*> copies;
    if (cloneNum <= 0) return copies;
    base->SetActive(true);
    for (int i = 0; i < cloneNum; ++i) {
      T* made = MakeCopyAs<T>(*base);
      if (!made) {
        for (T* copy : copies) ui_detail::NodeOf(copy)->Destroy();
        ui_detail::CopyLacks(*base);
      }
      copies.push_back(made);
    }
    base->SetActive(false);
    return copies;
  }

  // The first nodeNum nodes of nodeList, made from the template only when the list is shorter:
  // node i is the same object in every call, the list's nodes beyond nodeNum are hidden and none is
  // ever destroyed. createAction runs once per node, when it is made.
  template <class T>
  static std::vector<T*> CreateNode(
      T* nodeBase, int nodeNum, std::vector<T*>* nodeList,
      const std::type_identity_t<std::function<void(T*)>>& createAction = nullptr) {
    return CreateNode<T>(nodeNum, nodeBase, nodeList, createAction);
  }
  template <class T>
  static std::vector<T*> CreateNode(
      int nodeNum, T* nodeBase, std::vector<T*>* nodeList,
      const std::type_identity_t<std::function<void(T*)>>& createAction = nullptr) {
    std::vector<T*> result;
    engine::Node* base = ui_detail::NodeOf(nodeBase);
    if (!base || !nodeList) ui_detail::Missing();
    base->SetActive(true);
    for (int i = 0; i < nodeNum; ++i) {
      auto index = static_cast<std::size_t>(i);
      if (index >= nodeList->size()) {
        T* made = MakeCopyAs<T>(*base);
        if (!made) ui_detail::CopyLacks(*base);
        if (createAction) createAction(made);
        nodeList->push_back(made);
      }
      T* node = (*nodeList)[index];
      ui_detail::NodeOf(node)->SetActive(true);
      result.push_back(node);
    }
    for (std::size_t i = static_cast<std::size_t>(std::max(nodeNum, 0)); i < nodeList->size(); ++i)
      if (engine::Node* node = ui_detail::NodeOf((*nodeList)[i])) node->SetActive(false);
    base->SetActive(false);
    return result;
  }

  // Frame-stepped routines: each runs its first step when started, then one a frame on the scaled
  // frame time, and ends exactly on its target. A missing target, or one destroyed on the way,
  // ends the routine.
  static engine::Task<> UpdateAlpha(engine::Graphic* graphic, float targetAlpha, float time);
  static engine::Task<> UpdateAlpha(engine::CanvasGroup* canvasGroup, float targetAlpha, float time);
  static engine::Task<> UpdateColor(engine::Graphic* graphic, engine::Color targetColor, float time);
  static engine::Task<> UpdateLocalPos(engine::Component* component, engine::Vec2 targetPos, float time);
  static engine::Task<> UpdateLocalPosX(engine::Component* component, float targetPos, float time);
  static engine::Task<> UpdateLocalPosY(engine::Component* component, float targetPos, float time);
  // A uniform scale, from the current x scale.
  static engine::Task<> UpdateLocalScale(engine::Node* node, float targetScl, float time);
  static engine::Task<> UpdateLocalScale(engine::Component* component, float targetScl, float time);
  // The label shows addString and a number counting from before to after, cut toward zero.
  static engine::Task<> UpdateTextValue(engine::Text* text, int before, int after, float time,
                                        std::string addString);
  // Hands a number counting from before to after, rounded half to even, to valueAction.
  static engine::Task<> UpdateValue(int before, int after, float time, std::function<void(int)> valueAction);
  // Stops the view, then over two frames holds it clamped and moves the content so that the node
  // stands half a view below the content's top.
  static engine::Task<> AdjustScroll(engine::ScrollRect* scrollRect, engine::Node* node);

 private:
  // A copy of the template under its parent, with its placement, appended after the other children.
  static engine::Node& MakeCopy(engine::Node& base);
  // The copy's T, or null once the copy (which lacks it) is destroyed again.
  template <class T>
  static T* MakeCopyAs(engine::Node& base) {
    engine::Node& copy = MakeCopy(base);
    T* made = ui_detail::As<T>(copy);
    if (!made) copy.Destroy();
    return made;
  }
};
