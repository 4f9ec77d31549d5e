/*
 * Two records work together: the stored claims outlive the run, while Out lives in memory and
 * marks requests still awaiting an answer. Open enters an id in both, Grant and Drop remove it
 * from both, and Fail clears only the mark. Settle then decides the unmarked claims by looking at
 * the box. Each change reads the whole list and writes it back.
 */
#include "home/presents/present_claims.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "data/user/user_data.h"
#include "engine/core/int_text.h"
#include "engine/core/log.h"
#include "platform/preference_store.h"

namespace present_claims {
namespace {

// The good is stored with the id because a present that has left the box can no longer be looked
// up there.
struct Claim {
  int id = 0;
  Item item{ItemCategory::Coin, 0};
};

// The ids whose request this run has out.
std::set<int>& Out() {
  // Empty at the start of a run, so claims left by an earlier run are all open to Settle.
  static std::set<int> out;
  return out;
}

// "id_category_volume" entries joined by ","; a damaged entry is dropped.
std::vector<Claim> Read() {
  std::vector<Claim> claims;
  std::string text = platform::Prefs().GetString(kStoreKey);
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t comma = rest.find(',');
    std::string_view entry = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    // Only the first "_" splits off the id: "12_1_50" gives id 12 and leaves "1_50" for
    // Item::Create. Write uses Item's separators, which must stay the "," and "_" searched for
    // here.
    std::size_t first = entry.find('_');
    if (first == std::string_view::npos) continue;
    std::optional<int> id = engine::ParseInt<int>(entry.substr(0, first));
    std::vector<Item> goods = Item::Create(entry.substr(first + 1));
    if (id && goods.size() == 1) claims.push_back({*id, goods.front()});
  }
  return claims;
}

void Write(const std::vector<Claim>& claims) {
  std::string text;
  for (const Claim& claim : claims) {
    if (!text.empty()) text += Item::kEntrySeparator;
    text += std::to_string(claim.id) + std::string(Item::kPartSeparator) +
            std::to_string(static_cast<int>(claim.item.category)) + std::string(Item::kPartSeparator) +
            std::to_string(claim.item.volume);
  }
  if (text.empty())
    platform::Prefs().DeleteKey(kStoreKey);
  else
    platform::Prefs().SetString(kStoreKey, text);
  platform::Prefs().Save();
}

void Close(std::vector<Claim>& claims, int id) {
  std::erase_if(claims, [id](const Claim& claim) { return claim.id == id; });
}

}  // namespace

void Open(int id, const Item& item) {
  Out().insert(id);
  std::vector<Claim> claims = Read();
  // Asking again after a failure replaces the old claim, so an id is stored once and cannot be
  // granted twice.
  Close(claims, id);
  claims.push_back({id, item});
  Write(claims);
}

void Grant(int id, const Item& item) {
  Out().erase(id);
  // Held to the end of the function, so that closing the claim and adding the good are committed
  // together.
  platform::PreferenceStore::Scope together;
  std::vector<Claim> claims = Read();
  Close(claims, id);
  Write(claims);
  UserData::AddItem(item);
}

void Fail(int id) { Out().erase(id); }

void Drop(int id) {
  Out().erase(id);
  std::vector<Claim> claims = Read();
  Close(claims, id);
  Write(claims);
}

void DropAll() { Write({}); }

// Call this only with a fully loaded box: an empty one grants every claim not marked as out. With
// claims 5, 7 and 9, 5 still out and 7 in the box, 5 is kept, 7 dropped and 9 granted.
void Settle(const std::vector<std::optional<Orbelle::Api::ServerShared::Present::PresentMpo>>& box) {
  std::vector<Claim> claims = Read();
  if (claims.empty()) return;
  platform::PreferenceStore::Scope together;
  std::vector<Claim> waiting;
  for (const Claim& claim : claims) {
    // Tested before the box, since Grant will add this good when the answer comes; granting it
    // here too would add it twice.
    if (Out().contains(claim.id)) {
      waiting.push_back(claim);
      continue;
    }
    bool boxed = std::any_of(box.begin(), box.end(),
                             [&](const auto& present) { return present && present->id == claim.id; });
    if (!boxed) {
      engine::log::Info("PresentManager : present {} was handed over before its answer arrived", claim.id);
      UserData::AddItem(claim.item);
    }
  }
  Write(waiting);
}

}  // namespace present_claims
