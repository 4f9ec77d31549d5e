/*
 * Ties a component's enabled flag and its running tasks to the world's bookkeeping and to its own
 * lifetime.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {
namespace detail {
void CancelRoot(const std::shared_ptr<TaskRoot>& root);
}

Component::~Component() {
  world::Unregister(*this);
  CancelRoots(false);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an active node only the flag changes; the node calls world::Activate on its components
  // when it turns active.
  if (!node_ || !node_->ActiveInHierarchy()) return;
  if (enabled)
    world::Activate(*this);
  else
    world::Deactivate(*this);
}

void Component::StopAllRoutines() { CancelRoots(false); }

void Component::KeepRoot(std::shared_ptr<detail::TaskRoot> root) { roots_.push_back(std::move(root)); }

void Component::ForgetRoot(detail::TaskRoot* root) {
  std::erase_if(roots_, [root](const auto& r) { return r.get() == root; });
}

}  // namespace engine
