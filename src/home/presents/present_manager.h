// The presents box: the server's presents for the player, loaded when the home scene starts, and
// received one at a time. A good is added only once the server has handed its present over, and
// then even when the player has left the scene in the meantime.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/draw/sprite.h"
#include "frame/dialog_base.h"
#include "home/presents/present_base.h"

class PresentManager : public engine::Component {
 public:
  using PresentsMpo = Orbelle::Api::ServerShared::Present::PresentsMpo;

  // Set by scene data.
  std::vector<engine::Node*> noticeIconList;   // shown while a present is listed
  PresentBase* presentBase = nullptr;          // the row template
  engine::Node* nothingObj = nullptr;          // shown while the box is empty
  const engine::SpriteAtlas* atlas = nullptr;  // the goods' icons

  // The rows made so far; reused by position, never removed.
  std::vector<PresentBase*> presentList;

  void Start() override;

  engine::Task<> LoadPresentList();
  // Asks the server for the present; the answer comes later.
  void GetPresent(int id);
  // Lists the presents of an answer that carry a known good. Throws for an answer without a list.
  void SuccessLoad(const std::optional<PresentsMpo>& mpo);
  // The server handed the present over: the first row of that id takes its good, then the list
  // follows the answer. Throws, after the good, for an answer without a list.
  void SuccessGet(const std::optional<PresentsMpo>& mpo, int id);

  // A claim of this present is out at the server.
  bool IsWaiting(int id) const { return waiting_.contains(id); }

 private:
  static engine::Task<> Receive(engine::Ref<PresentManager> manager, int id, Item item);
  PresentBase* RowOf(int id) const;
  void Received(int id);

  std::set<int> waiting_;
};

// The popup that holds the presents box.
class PresentBoxDialog : public engine::Component {
 public:
  DialogBase* dialog = nullptr;  // set by scene data
};
