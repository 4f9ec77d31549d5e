// The base of every popup: the open and close contract, the dialogs that are open, the stacking of
// show-on-top dialogs, and the scene-surviving host that runs every dialog animation.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/draw/canvas.h"

class DialogBase : public engine::Component {
 public:
  // Runs the dialog animations, so that they go on while a dialog's own object is inactive.
  class DialogThread : public engine::Component {};
  static constexpr const char* kThreadName = "DialogThread";
  // The sorting order of the first show-on-top dialog.
  static constexpr int kFirstOrderLayer = 1;

  // Set by scene data: the dialog's own canvas, enabled while it is visible.
  engine::Canvas* canvas = nullptr;
  // Raised when an opening or a closing has completed.
  engine::Event<> openCompleteEvent;
  engine::Event<> closeCompleteEvent;
  // Takes the next sorting order above every show-on-top dialog when it opens.
  bool showTop = false;

  // The last open request that was accepted.
  virtual bool OpenFlag() = 0;
  // Opens (true) or closes (false); ignored while the dialog animates.
  virtual void SetOpenFlag(bool open) = 0;
  // From the start of opening to the end of closing.
  virtual bool IsOpened() const;
  virtual void Open();
  // The objects are hidden while the dialog is fully open; they stay attached for later openings.
  virtual void Open(std::vector<engine::Ref<engine::Node>> hideObjects);
  virtual void Close();

  bool IsAnimated() const { return isAnimated_; }

  // The dialogs that are open now; destroyed ones are dropped first.
  static int GetOpenedWindowNum();
  // The animation host, made again when it is gone.
  static DialogThread& CoroutineObject();

  // The dialogs from the start of their opening to the end of their closing.
  static const std::vector<engine::Ref<DialogBase>>& OpenWindowList();
  // The show-on-top dialogs that hold a sorting order, in the order they opened.
  static std::vector<DialogBase*> ShowTopWindowList();
  // The sorting order that the next show-on-top dialog receives.
  static int CurrentOrderLayer();

  // A show-on-top dialog that is destroyed gives up its place in the stack.
  void OnDestroy() override;

 protected:
  int SortingOrder() const;
  void SetSortingOrder(int order);

  // Drops the destroyed dialogs from the list of open ones, from the last to the first.
  static void RemoveNullInstance();
  void AddOpenWindow();
  void RemoveOpenWindow();
  void SetShowTop();
  void ResetShowTop();

  bool isAnimated_ = false;
  bool openFlagValue_ = false;
  std::vector<engine::Ref<engine::Node>> hideObjects_;
};
