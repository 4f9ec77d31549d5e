// The presents asked for whose hand-over has not been answered yet, kept in the preference store:
// the server hands a present over before the game adds its good, so a run that ends in between (or
// an answer that is lost on the way) would otherwise lose the present. The next load of the box
// settles each claim: a present that has left the box was handed over, and its good is added.
#pragma once

#include <optional>
#include <vector>

#include "data/goods/item.h"
#include "server/records/present_mpo.h"

namespace present_claims {

// Stored at once, before the request goes out.
void Open(int id, const Item& item);
// The server answered the hand-over: the good is added and the claim closed in one commit.
void Grant(int id, const Item& item);
// The request failed: the claim waits for the next load of the box.
void Fail(int id);
// The answer came once the device held another account: the present was that account's, so the claim
// is closed with nothing added here.
void Drop(int id);
// Another account is loaded onto the device: every stored claim was the leaving account's, whose box
// this device no longer looks into, so they are closed with nothing added.
void DropAll();
// After a load of the box: claims of this run's requests still out wait; the others are granted
// when their present has left the box, and dropped when it is still there.
void Settle(const std::vector<std::optional<Orbelle::Api::ServerShared::Present::PresentMpo>>& box);

inline constexpr const char* kStoreKey = "PresentManager.Claims";

}  // namespace present_claims
