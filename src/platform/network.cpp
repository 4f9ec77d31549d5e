/*
 * Holds the offline switch in one atomic flag, which starts as reachable.
 */
#include "platform/network.h"

#include <atomic>

namespace platform::network {
namespace {
std::atomic<bool> offline{false};
}  // namespace

bool Reachable() { return !offline; }

void SetOffline(bool value) { offline = value; }

}  // namespace platform::network
