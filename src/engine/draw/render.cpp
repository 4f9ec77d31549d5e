/*
 * Turns the node trees into one frame's draw list, along with the list of graphics that can be
 * hit. Build gathers the canvases as groups, sorts them by camera depth, sorting order and
 * discovery, and walks each group's nodes, carrying alpha, clip and input flags downwards. Emit
 * converts meshes to screen pixels and passes them to the batcher, which is flushed before a
 * camera's clear so that the clear falls between the right batches. Everything lives in one static
 * State, so the references handed out show new contents after the next Build.
 */
#include "engine/draw/render.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/scene.h"
#include "engine/draw/batcher.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/draw/screen.h"

namespace engine::render {
namespace {

// A canvas drawn as a unit. For a root canvas both pointers are the same; for a nested one, root
// supplies the camera, scale and screen mapping. The index follows discovery and settles ties,
// which std::sort would otherwise leave in no fixed order.
struct Group {
  Canvas* canvas;
  Canvas* root;
  float depth;  // camera depth; overlays after every camera
  int order;
  int index;
};

struct State {
  DrawList list;
  Batcher batcher;
  std::vector<HitEntry> hits;
  std::vector<Group> groups;
  std::vector<DrawVertex> scratch;
  std::vector<DrawnEntry> drawn;
  bool recording = false;
};

State& S() {
  static State state;
  return state;
}

// A negative width stands for no limit, whereas a width of 0 is a real clip that lets nothing
// through.
constexpr Rect kNoClip{0, 0, -1, -1};

// What a component is to the drawing, found once for each type: a cast that fails walks the type's
// bases comparing names, and the tree is walked every frame.
struct Kind {
  bool canvas, camera, group, mask, graphic;
};

// The casts also accept derived classes, so an Image counts as a graphic. The answer depends only
// on the dynamic type, which is why KindOf may cache it by type.
Kind Classify(const Component& component) {
  return {dynamic_cast<const Canvas*>(&component) != nullptr,
          dynamic_cast<const Camera*>(&component) != nullptr,
          dynamic_cast<const CanvasGroup*>(&component) != nullptr,
          dynamic_cast<const RectMask2D*>(&component) != nullptr,
          dynamic_cast<const Graphic*>(&component) != nullptr};
}

const Kind& KindOf(const Component& component) {
  // A few slots by the type's address answer nearly every call; the map holds every type seen.
  struct Slot {
    const std::type_info* type = nullptr;
    const Kind* kind = nullptr;
  };
  constexpr std::size_t kSlots = 64;
  static Slot slots[kSlots];
  static std::unordered_map<const std::type_info*, Kind> kinds;
  const std::type_info* type = &typeid(component);
  // The shift drops low address bits, which alignment leaves with little variety. Two types that
  // land in the same slot replace each other there, and the loser is found again in the map.
  Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
  if (slot.type == type) return *slot.kind;
  auto it = kinds.find(type);
  if (it == kinds.end()) it = kinds.emplace(type, Classify(component)).first;
  slot = {type, &it->second};  // a map's elements stay where they are
  return it->second;
}

// The node's first component of the kind, as Node::Get finds it.
template <class T>
T* Find(const Node& node, bool Kind::* is) {
  // The static_cast holds only if the flag passed in belongs to T, since Classify set that flag by
  // a dynamic_cast to the same class.
  for (auto& c : node.components())
    if (KindOf(*c).*is) return static_cast<T*>(c.get());
  return nullptr;
}

Rect Intersect(const Rect& a, const Rect& b) {
  if (a.width < 0) return b;
  if (b.width < 0) return a;
  return a.Intersect(b);
}

// Visits parents before children, so index grows in tree order. A null root means that no enabled
// canvas has been met above this node.
void CollectGroups(Node& node, Canvas* root, int& index) {
  if (!node.ActiveInHierarchy()) return;
  Canvas* canvas = Find<Canvas>(node, &Kind::canvas);
  if (canvas && canvas->Enabled()) {
    if (!root) {
      canvas->Fit();
      Camera* camera = canvas->WorldCamera();
      // A canvas without a camera gets the largest float as its depth and so sorts behind every
      // camera's canvases.
      float depth = camera ? camera->Depth() : std::numeric_limits<float>::max();
      // NaN serves as a marker: it differs from itself, so the test on the next line leaves out a
      // canvas whose camera is inactive. It must not reach the sort, where it would break the
      // ordering.
      if (camera && !camera->IsActiveAndEnabled()) depth = std::numeric_limits<float>::quiet_NaN();
      if (depth == depth) S().groups.push_back({canvas, canvas, depth, canvas->SortingOrder(), index++});
      root = canvas;
    } else if (canvas->OverrideSorting()) {
      float depth = S().groups.empty()    ? 0
                    : root->WorldCamera() ? root->WorldCamera()->Depth()
                                          : std::numeric_limits<float>::max();
      // A nested canvas with its own sorting keeps its root's depth, and its own order places it
      // among the groups there. Walk skips it inside the enclosing group, so it is not drawn
      // twice.
      S().groups.push_back({canvas, root, depth, canvas->SortingOrder(), index++});
    }
  } else if (canvas && !root) {
    return;  // a disabled root canvas draws nothing below it
  }
  for (auto& child : node.children()) CollectGroups(*child, root, index);
}

// Alpha, clip and interactivity that a nested canvas inherits from above it.
void Inherited(Node& node, float& alpha, Rect& clip, bool& blocks, bool& interactable, const Canvas& root) {
  // The chain is gathered upwards and read backwards, because a group that ignores its parents
  // restarts alpha and must come after them. Alphas 0.5, 0.8 (ignoring parents) and 0.5 from the
  // top give 0.4. The node itself is left out, as Walk applies its groups.
  std::vector<Node*> chain;
  for (Node* n = node.parent(); n; n = n->parent()) chain.push_back(n);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (auto* group = Find<CanvasGroup>(**it, &Kind::group); group && group->Enabled()) {
      alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
      blocks = blocks && group->BlocksRaycasts();
      interactable = interactable && group->Interactable();
    }
    (void)clip;
    (void)root;
  }
}

Rect ScreenBounds(Graphic& graphic, const Canvas& root) {
  Vec2 corners[4];
  graphic.rect().WorldCorners(corners);
  // The limits start inverted, so the first corner sets both of them.
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (auto& corner : corners) {
    Vec2 p = root.WorldToScreen(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

void Emit(Graphic& graphic, const Canvas& root, float alpha, const Rect& clip) {
  auto& s = S();
  const Mesh& mesh = graphic.CurrentMesh();
  if (mesh.vertices.empty()) return;
  const Matrix& m = graphic.rect().LocalToWorld();
  // The product of the graphic's own colour, the tint laid over it and the inherited alpha; when
  // it is fully transparent no vertices are converted.
  Color tint = graphic.GetColor() * graphic.Tint();
  tint.a *= alpha;
  if (tint.a <= 0) return;
  if (graphic.BakesColor()) {
    // The vertices hold the colour already; what controls lay over it still applies.
    tint = graphic.Tint();
    tint.a *= alpha * (graphic.GetColor().a > 0 ? 1.0f : 0.0f);
  }
  Rect pixels = root.PixelRect();
  float scale = root.ScaleFactor();
  Vec2 size = root.rect().Size();
  float screenH = static_cast<float>(screen::Height());
  // The scratch buffer is reused and overwritten by the next graphic, so no pointer into it may be
  // kept beyond that.
  s.scratch.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const MeshVertex& v = mesh.vertices[i];
    Vec2 w = m.Apply(v.position);
    // World space has its origin at the canvas's centre with y upwards, while the list counts
    // pixels from the top left. On a screen 1000 high, with a canvas 500 units high at scale 2 and
    // no offset, the top edge at y = 250 becomes (250 + 250) * 2 = 1000 and is flipped to 0.
    s.scratch[i] = {
        {pixels.x + (w.x + size.x / 2) * scale, screenH - (pixels.y + (w.y + size.y / 2) * scale)},
        v.uv,
        v.color * tint};
  }
  if (mesh.parts.empty()) {
    s.batcher.Add(mesh.texture, clip, s.scratch.data(), s.scratch.size(), mesh.indices.data(),
                  mesh.indices.size());
    return;
  }
  for (std::size_t p = 0; p < mesh.parts.size(); ++p) {
    std::size_t first = mesh.parts[p].firstIndex;
    // A part ends where the next one starts, and the last runs to the end, so parts must be in
    // index order. Starts at 0 and 12 with 18 indices give counts of 12 and 6.
    std::size_t last = p + 1 < mesh.parts.size() ? mesh.parts[p + 1].firstIndex : mesh.indices.size();
    // Rare (glyphs on two pages): each part takes its own copy of the vertices.
    s.batcher.Add(mesh.parts[p].texture, clip, s.scratch.data(), s.scratch.size(),
                  mesh.indices.data() + first, last - first);
  }
}

// Uses the bounding box, so a rotated mask clips to the upright rectangle around it. The top edge
// goes into the first corner because y runs downwards in clip space.
Rect MaskRect(Node& node, const Canvas& root) {
  Rect world = node.rect().WorldBounds();
  Vec2 a = root.WorldToScreen({world.x, world.YMax()});
  Vec2 b = root.WorldToScreen({world.XMax(), world.y});
  return Rect::MinMax(a, b);
}

// Alpha, clip and flags are passed by value, so what a node changes reaches its descendants but
// not its siblings.
void Walk(Node& node, const Canvas& root, bool isGroupRoot, float alpha, Rect clip, bool blocks,
          bool interactable) {
  if (!node.ActiveInHierarchy()) return;
  // The group's own canvas is exempt from this test; otherwise a nested canvas would reject itself
  // at the start of its own walk.
  if (!isGroupRoot) {
    if (auto* canvas = Find<Canvas>(node, &Kind::canvas);
        canvas && (canvas->OverrideSorting() || !canvas->Enabled()))
      return;
  }
  for (auto& c : node.components()) {
    if (!KindOf(*c).group) continue;
    if (auto* group = static_cast<CanvasGroup*>(c.get()); group->Enabled()) {
      alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
      blocks = blocks && group->BlocksRaycasts();
      interactable = interactable && group->Interactable();
    }
  }
  // Groups and the mask are applied before the node's graphics, so they affect those graphics as
  // well as the children.
  if (auto* mask = Find<RectMask2D>(node, &Kind::mask); mask && mask->Enabled())
    clip = Intersect(clip, MaskRect(node, root));
  for (auto& c : node.components()) {
    if (!KindOf(*c).graphic) continue;
    auto* graphic = static_cast<Graphic*>(c.get());
    if (!graphic->Enabled()) continue;
    if (graphic->Visible() && alpha > 0) Emit(*graphic, root, alpha, clip);
    // While recording, a graphic that draws nothing is still listed if it can take input.
    if (S().recording && ((graphic->Visible() && alpha > 0) || (graphic->RaycastTarget() && blocks))) {
      Color color = graphic->GetColor();
      color.a *= alpha;
      S().drawn.push_back({Ref<Graphic>(graphic), ScreenBounds(*graphic, root), color});
    }
    // Alpha plays no part here, so a fully transparent graphic can still be hit. Entries follow
    // drawing order, which puts the topmost graphic last.
    if (graphic->RaycastTarget() && blocks)
      S().hits.push_back(
          {Ref<Graphic>(graphic), Ref<Canvas>(const_cast<Canvas*>(&root)), clip, interactable});
  }
  // Children come after the node's own graphics and are therefore drawn over them.
  for (auto& child : node.children()) Walk(*child, root, false, alpha, clip, blocks, interactable);
}

}  // namespace

const DrawList& Build() {
  auto& s = S();
  s.list.Clear();
  s.hits.clear();
  s.drawn.clear();
  s.groups.clear();
  s.drawn.clear();
  s.list.width = screen::Width();
  s.list.height = screen::Height();
  s.batcher.Begin({0, 0, static_cast<float>(s.list.width), static_cast<float>(s.list.height)});
  int index = 0;
  // Persistent nodes are collected first, so with equal depth and order their canvases lie beneath
  // those of the active scene.
  CollectGroups(scenes::Persistent(), nullptr, index);
  if (Scene* scene = scenes::Active()) CollectGroups(scene->root(), nullptr, index);
  std::sort(s.groups.begin(), s.groups.end(), [](const Group& a, const Group& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.order != b.order) return a.order < b.order;
    return a.index < b.index;
  });

  // Cameras clear their viewports in depth order, each before the canvases it draws.
  std::vector<Camera*> cameras;
  // A lambda cannot name itself, so it receives itself as the first argument in order to recurse.
  auto findCameras = [&](auto&& self, Node& node) -> void {
    if (!node.ActiveInHierarchy()) return;
    if (auto* camera = Find<Camera>(node, &Kind::camera); camera && camera->Enabled())
      cameras.push_back(camera);
    for (auto& child : node.children()) self(self, *child);
  };
  findCameras(findCameras, scenes::Persistent());
  if (Scene* scene = scenes::Active()) findCameras(findCameras, scene->root());
  // Stable by discovery order for equal depths (std::stable_sort warns with this standard library).
  std::vector<std::pair<Camera*, std::size_t>> ordered;
  ordered.reserve(cameras.size());
  for (std::size_t i = 0; i < cameras.size(); ++i) ordered.emplace_back(cameras[i], i);
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    return a.first->Depth() != b.first->Depth() ? a.first->Depth() < b.first->Depth() : a.second < b.second;
  });
  for (std::size_t i = 0; i < ordered.size(); ++i) cameras[i] = ordered[i].first;

  float screenH = static_cast<float>(screen::Height());
  std::size_t nextCamera = 0;
  // Handles the cameras up to the given depth, each only once, since nextCamera never goes back.
  // Those that do not clear to a solid colour are passed over but still used up.
  auto clearUpTo = [&](float depth) {
    while (nextCamera < cameras.size() && cameras[nextCamera]->Depth() <= depth) {
      Camera* camera = cameras[nextCamera++];
      if (camera->ClearFlags() != Camera::Clear::SolidColor) continue;
      // Pending geometry has to be in the list before batches.size() is read as the clear's
      // position. Without the flush, the clear would run before graphics that it should cover.
      s.batcher.FlushInto(s.list);
      Rect p = camera->PixelRect();
      s.list.clears.push_back(
          {{p.x, screenH - p.YMax(), p.width, p.height}, camera->ClearColor(), s.list.batches.size()});
    }
  };
  for (auto& group : s.groups) {
    clearUpTo(group.depth);
    float alpha = 1;
    // A canvas seen by a camera draws only inside the camera's viewport.
    Rect clip = kNoClip;
    if (Camera* camera = group.root->WorldCamera()) {
      Rect p = camera->PixelRect();
      // Converts the viewport from y upwards to y downwards: on a screen 1000 high, one from 0 to
      // 400 starts at 600.
      clip = {p.x, screenH - p.YMax(), p.width, p.height};
    }
    bool blocks = true, interactable = true;
    // The walk starts at the nested canvas, so whatever the groups above it impose must be worked
    // out beforehand.
    if (group.canvas != group.root)
      Inherited(group.canvas->node(), alpha, clip, blocks, interactable, *group.root);
    Walk(group.canvas->node(), *group.root, true, alpha, clip, blocks, interactable);
  }
  // Cameras deeper than the last group, or with no canvas at all, still clear their viewports.
  clearUpTo(std::numeric_limits<float>::max());
  s.batcher.FlushInto(s.list);
  return s.list;
}

const DrawList& Last() { return S().list; }
const std::vector<HitEntry>& HitOrder() { return S().hits; }

}  // namespace engine::render

namespace engine::render {
const std::vector<DrawnEntry>& Drawn() { return S().drawn; }
// Takes effect at the next Build; with recording off, that Build leaves Drawn() empty.
void SetRecording(bool on) { S().recording = on; }
}  // namespace engine::render
