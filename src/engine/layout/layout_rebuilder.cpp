/*
 * Collects changed layouts in a queue and lays each out as one subtree. A mark climbs to the
 * outermost layout it belongs to and is queued once; the layout step then empties the queue in
 * rounds, because laying out one subtree may mark another. Everything shares one static state,
 * whose current subtree lets marks raised by that subtree's own layout be dropped.
 */
#include "engine/layout/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"

namespace engine {
namespace {

// A layout that keeps marking itself while it is laid out (two fitters that fight) stops here.
constexpr int kMaxRoundsPerStep = 8;

// The queue holds Ref handles because a node may be gone by the time the step runs; get() then
// gives null.
struct State {
  std::vector<Ref<Node>> queue;
  Node* current = nullptr;  // the subtree being laid out
  std::uint64_t passes = 0;
  bool stepAdded = false;
  bool draining = false;
};

State& S() {
  static State state;
  return state;
}

bool HasController(const Node& node) {
  for (auto& c : node.components())
    if (dynamic_cast<LayoutController*>(c.get()) && c->IsActiveAndEnabled()) return true;
  return false;
}

int Depth(const Node& node) {
  int depth = 0;
  for (const Node* n = node.parent(); n; n = n->parent()) ++depth;
  return depth;
}

void Calculate(Node& node, bool horizontal) {
  if (!node.ActiveInHierarchy()) return;
  std::vector<LayoutSource*> sources;
  for (auto& c : node.components())
    if (auto* source = dynamic_cast<LayoutSource*>(c.get()); source && c->IsActiveAndEnabled())
      sources.push_back(source);
  // Only a group's wanted size depends on its children.
  if (layout::HasActiveGroup(node))
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Calculate(node.Child(i), horizontal);
  // Runs after the recursion, since a group adds up sizes that its children must have worked out
  // first.
  for (LayoutSource* source : sources) {
    if (horizontal)
      source->CalculateLayoutInputHorizontal();
    else
      source->CalculateLayoutInputVertical();
  }
}

void Control(Node& node, bool horizontal) {
  if (!node.ActiveInHierarchy()) return;
  std::vector<LayoutController*> controllers;
  for (auto& c : node.components())
    if (auto* controller = dynamic_cast<LayoutController*>(c.get()); controller && c->IsActiveAndEnabled())
      controllers.push_back(controller);
  // Ends the descent here; a layout further down is a root of its own, as marks climb only through
  // parents with a group.
  if (controllers.empty()) return;
  // A node's own size first, then what it does with its children, then the children.
  for (bool groups : {false, true})
    for (LayoutController* controller : controllers) {
      if (controller->ArrangesChildren() != groups) continue;
      if (horizontal)
        controller->SetLayoutHorizontal();
      else
        controller->SetLayoutVertical();
    }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Control(node.Child(i), horizontal);
}

void Rebuild(Node& root) {
  auto& s = S();
  // Restored at the end, so a rebuild forced from within another one hands the mark filter back to
  // the outer subtree.
  Node* outer = s.current;
  s.current = &root;
  ++s.passes;
  Calculate(root, true);
  Control(root, true);
  Calculate(root, false);
  Control(root, false);
  s.current = outer;
}

}  // namespace

void LayoutRebuilder::MarkForRebuild(Node& node) {
  auto& s = S();
  if (node.IsDestroying()) return;
  Node* root = &node;
  // For a label in a column in a row on a plain panel, the root is the row: the climb stops at the
  // first parent without an active group.
  for (Node* p = node.parent(); p && layout::HasActiveGroup(*p); p = p->parent()) root = p;
  if (root == &node && !HasController(node)) return;
  if (root == s.current) return;  // being laid out right now
  if (!s.stepAdded) {
    s.stepAdded = true;
    frame::AddSystem(frame::Phase::Layout, [] { RebuildPending(); });
  }
  for (auto& queued : s.queue)
    if (queued.get() == root) return;
  s.queue.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildImmediate(Node& node) {
  // Dropped from the queue, or the layout step would do the same work again.
  std::erase_if(S().queue, [&](const Ref<Node>& queued) { return queued.get() == &node; });
  Rebuild(node);
}

void LayoutRebuilder::RebuildPending() {
  auto& s = S();
  if (s.draining) return;
  s.draining = true;
  for (int round = 0; round < kMaxRoundsPerStep && !s.queue.empty(); ++round) {
    std::vector<Ref<Node>> roots;
    // Emptying the queue first sends marks made during this round to the next one.
    roots.swap(s.queue);
    std::vector<std::pair<int, Node*>> ordered;
    for (auto& ref : roots)
      if (Node* node = ref.get(); node && !node->IsDestroying() && node->ActiveInHierarchy())
        ordered.emplace_back(Depth(*node), node);
    // Outer layouts first: they set the sizes that inner ones start from.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The sorted list holds plain pointers, and laying out one subtree may destroy the node of a
    // later one, so each is looked up again through a Ref.
    std::vector<Ref<Node>> alive;
    alive.reserve(ordered.size());
    for (auto& entry : ordered) alive.emplace_back(entry.second);
    for (auto& ref : alive)
      if (Node* node = ref.get()) Rebuild(*node);
  }
  // Whatever is left after the last round is discarded, and stays as it is until something marks
  // it again.
  if (!s.queue.empty()) {
    log::Once(LogLevel::Warning, "layout-unsettled", "A layout kept changing itself while it was laid out");
    s.queue.clear();
  }
  s.draining = false;
}

bool LayoutRebuilder::Pending() { return !S().queue.empty(); }

bool LayoutRebuilder::IsRebuilding() { return S().current != nullptr; }

std::uint64_t LayoutRebuilder::Passes() { return S().passes; }

}  // namespace engine
