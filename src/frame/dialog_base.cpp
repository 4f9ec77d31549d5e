/*
 * Keeps the shared record of popups in one static Lists: the open dialogs, the show-on-top stack,
 * the next sorting order and the animation host. A dialog enters the lists when its opening starts
 * and leaves when its closing ends. The stack's orders are kept without gaps, so each departure
 * moves the dialogs above it down. Entries are references that turn false once their dialog is
 * destroyed, and the sweeps here remove those.
 */
#include "frame/dialog_base.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace {

// The order is stored beside the dialog because a destroyed one can no longer be asked for it.
struct ShowTopEntry {
  engine::Ref<DialogBase> dialog;
  int order;
};

struct Lists {
  std::vector<engine::Ref<DialogBase>> openWindows;
  std::vector<ShowTopEntry> showTop;
  int currentOrderLayer = DialogBase::kFirstOrderLayer;
  engine::Ref<DialogBase::DialogThread> host;
};

Lists& L() {
  static Lists lists;
  return lists;
}

// Takes the entry out of the stack and moves every dialog above it down by one.
void GiveUpPlace(std::vector<ShowTopEntry>::iterator entry) {
  auto& lists = L();
  // Copied before the erase, which invalidates the iterator. With orders 1, 2, 3 and 4 next,
  // removing 2 turns 3 into 2 and makes 3 the next.
  int order = entry->order;
  lists.showTop.erase(entry);
  for (auto& other : lists.showTop) {
    if (other.order < order) continue;
    --other.order;
    if (DialogBase* dialog = other.dialog.get(); dialog && dialog->canvas)
      dialog->canvas->SetSortingOrder(other.order);
  }
  --lists.currentOrderLayer;
}

// Dialogs destroyed without being told (never awoken) still leave the stack.
void DropDestroyedShowTop() {
  auto& list = L().showTop;
  for (auto it = list.begin(); it != list.end();) {
    if (it->dialog) {
      ++it;
      continue;
    }
    // GiveUpPlace erases from this vector, so the loop goes on by index, at the entry that moved
    // into the gap.
    std::ptrdiff_t index = it - list.begin();
    GiveUpPlace(it);
    it = list.begin() + index;
  }
}

std::vector<ShowTopEntry>::iterator FindShowTop(const DialogBase* dialog) {
  auto& list = L().showTop;
  return std::find_if(list.begin(), list.end(),
                      [dialog](const ShowTopEntry& e) { return e.dialog.get() == dialog; });
}

}  // namespace

bool DialogBase::IsOpened() const { return canvas && canvas->Enabled(); }

void DialogBase::Open() { SetOpenFlag(true); }

void DialogBase::Open(std::vector<engine::Ref<engine::Node>> hideObjects) {
  hideObjects_ = std::move(hideObjects);
  SetOpenFlag(true);
}

void DialogBase::Close() { SetOpenFlag(false); }

void DialogBase::RemoveNullInstance() {
  auto& list = L().openWindows;
  // Going backwards, an erase shifts only entries that were already checked.
  for (std::size_t i = list.size(); i-- > 0;)
    if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

int DialogBase::GetOpenedWindowNum() {
  // The count below dereferences every entry, so the destroyed ones must go first.
  RemoveNullInstance();
  auto& list = L().openWindows;
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [](const auto& d) { return d->IsOpened(); }));
}

DialogBase::DialogThread& DialogBase::CoroutineObject() {
  auto& host = L().host;
  // The host sits under the persistent node, so a scene change doesn't cut the animations off.
  if (!host) {
    engine::Node& node = engine::scenes::Persistent().AddChild(kThreadName);
    host = &node.Add<DialogThread>();
  }
  return *host;
}

// Returned without a sweep: test each reference before using it.
const std::vector<engine::Ref<DialogBase>>& DialogBase::OpenWindowList() { return L().openWindows; }

std::vector<DialogBase*> DialogBase::ShowTopWindowList() {
  DropDestroyedShowTop();
  std::vector<DialogBase*> dialogs;
  for (const auto& entry : L().showTop) dialogs.push_back(entry.dialog.get());
  return dialogs;
}

int DialogBase::CurrentOrderLayer() {
  DropDestroyedShowTop();
  return L().currentOrderLayer;
}

int DialogBase::SortingOrder() const { return canvas ? canvas->SortingOrder() : 0; }

void DialogBase::SetSortingOrder(int order) {
  if (canvas) canvas->SetSortingOrder(order);
}

void DialogBase::AddOpenWindow() {
  // A dialog destroyed while open (its scene unloaded under it) never removes itself; without this
  // every scene change that leaves a popup open would add one for good.
  RemoveNullInstance();
  auto& list = L().openWindows;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void DialogBase::RemoveOpenWindow() { std::erase(L().openWindows, this); }

void DialogBase::SetShowTop() {
  DropDestroyedShowTop();
  // A dialog that already holds a place keeps its order.
  if (FindShowTop(this) != L().showTop.end()) return;
  auto& lists = L();
  if (canvas && !canvas->OverrideSorting()) canvas->SetOverrideSorting(true);
  SetSortingOrder(lists.currentOrderLayer);
  lists.showTop.push_back({this, lists.currentOrderLayer});
  ++lists.currentOrderLayer;
}

void DialogBase::ResetShowTop() {
  DropDestroyedShowTop();
  auto entry = FindShowTop(this);
  if (entry == L().showTop.end()) return;
  // The canvas's order may have been changed since the dialog took its place; the present one
  // decides which dialogs move down.
  if (canvas) entry->order = canvas->SortingOrder();
  GiveUpPlace(entry);
}

// Only the stack is updated here; the list of open dialogs loses the entry at its next sweep.
void DialogBase::OnDestroy() {
  auto entry = FindShowTop(this);
  if (entry != L().showTop.end()) GiveUpPlace(entry);
}
