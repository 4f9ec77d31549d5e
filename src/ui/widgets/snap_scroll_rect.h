// A scroll view divided into pages on each axis: a drag picks the neighbouring page once it has
// gone a tenth of a page beyond the current one, the view then glides to that page, and listeners
// hear the page indexes and counts whenever they change. Pages stop at the ends, wrap around, or
// run on without limit.
#pragma once

#include "engine/controls/scroll_rect.h"
#include "engine/core/event.h"

class SnapScrollRect : public engine::ScrollRect {
 public:
  enum class LoopMode { None = 0, Repeat = 1, Infinite = 2 };
  // Horizontal index, vertical index, horizontal page count, vertical page count.
  using SnapScrollRectEvent = engine::Event<int, int, int, int>;
  static constexpr float kDefaultSmoothness = 7;
  static constexpr float kDefaultScrollWeight = 0.1f;

  int hIndex = 0, vIndex = 0;
  int prevHIndex = 0, prevVIndex = 0;
  // 0 turns snapping off on that axis; a view of one page stays on it.
  int hPageNum = 0, vPageNum = 0;
  int prevHPageNum = 0, prevVPageNum = 0;
  int hIndexWork = 0, vIndexWork = 0;
  float smoothness = kDefaultSmoothness;      // glide rate toward the page, per second
  float scrollWeight = kDefaultScrollWeight;  // share of a page past which a drag picks the next
  LoopMode loopMode = LoopMode::None;
  SnapScrollRectEvent onIndexChanged;
  engine::Vec2 targetPosition{};
  bool dragging = false;
  bool forcePositionUpdate = false;

  // The normalised distance between pages; 0 for an axis of one page or none.
  float hPerPage() const { return PerPage(hPageNum); }
  float vPerPage() const { return PerPage(vPageNum); }

  // Glides there from the next frame on; no limit is applied.
  void ScrollTo(int x, int y);
  void ScrollImmediately(int x, int y);
  // Steps the pages by h and v as the loop mode allows, and glides to them.
  void AddIndex(int h, int v);
  engine::Vec2 GetSnapPosition();
  // The pages that the drag in progress has picked.
  void UpdateIndex();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnBeginDrag(engine::PointerEvent& e) override;
  void OnDrag(engine::PointerEvent& e) override;
  void OnEndDrag(engine::PointerEvent& e) override;

 private:
  static float PerPage(int pages) { return pages > 1 ? 1.0f / static_cast<float>(pages - 1) : 0; }
  int WorkIndex(float position, int index, int pages) const;
  int Step(int index, int by, int pages) const;
};
