/*
 * Keeps a target position for the current pages and eases the view toward it. A drag suspends the
 * easing while OnDrag works out candidate pages; OnEndDrag makes them current and sets the new
 * target. Update does the moving, and LateUpdate compares indexes and counts with the last
 * reported ones, so changes from any source reach the listeners.
 */
#include "ui/widgets/snap_scroll_rect.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace {
constexpr float kMovingDistanceSquared = 9.9999994e-11f;
constexpr float kArrivedDistance = 0.0001f;
}  // namespace

void SnapScrollRect::Start() {
  engine::ScrollRect::Start();
  targetPosition = GetSnapPosition();
}

void SnapScrollRect::ScrollTo(int x, int y) {
  hIndex = x;
  vIndex = y;
  forcePositionUpdate = true;
}

// The target is set as well, or Update would glide back to the old one.
void SnapScrollRect::ScrollImmediately(int x, int y) {
  hIndex = x;
  vIndex = y;
  targetPosition = GetSnapPosition();
  SetNormalizedPosition(targetPosition);
}

engine::Vec2 SnapScrollRect::GetSnapPosition() {
  engine::Vec2 now = NormalizedPosition();
  // An axis of one page has nowhere else to go: it stays on its page, at the start.
  auto axis = [](bool on, int pages, int index, float perPage, float current) {
    if (!on || pages <= 0) return current;
    return pages == 1 ? 0.0f : static_cast<float>(index) * perPage;
  };
  return {axis(Horizontal(), hPageNum, hIndex, hPerPage(), now.x),
          axis(Vertical(), vPageNum, vIndex, vPerPage(), now.y)};
}

// Measures the drag in pages from the index it began on. With 5 pages, index 1 and position 0.65,
// b is 2.6 - 1 = 1.6: one whole page makes w 2, and the remaining 0.6 exceeds the weight, so w
// becomes 3. One page returns early because PerPage is 0 there.
int SnapScrollRect::WorkIndex(float position, int index, int pages) const {
  if (pages == 1) return 0;
  float b = position / PerPage(pages) - static_cast<float>(index);
  int w = index;
  while (b >= 1) {
    b -= 1;
    ++w;
  }
  while (b <= -1) {
    b += 1;
    --w;
  }
  if (b >= scrollWeight) {
    ++w;
    if (w > pages - 1) {
      if (loopMode == LoopMode::Repeat) w = 0;
      if (loopMode == LoopMode::None) w = pages - 1;
    }
  } else if (b <= -scrollWeight) {
    --w;
    if (w < 0) {
      if (loopMode == LoopMode::Repeat) w = pages - 1;
      if (loopMode == LoopMode::None) w = 0;
    }
  }
  return w;
}

void SnapScrollRect::UpdateIndex() {
  engine::Vec2 now = NormalizedPosition();
  if (Horizontal() && hPageNum >= 1) hIndexWork = WorkIndex(now.x, hIndex, hPageNum);
  if (Vertical() && vPageNum >= 1) vIndexWork = WorkIndex(now.y, vIndex, vPageNum);
}

// A step past the end lands on the first page in Repeat mode, however large it is: 3 + 4 of 5
// pages gives 0.
int SnapScrollRect::Step(int index, int by, int pages) const {
  if (pages == 1) return 0;
  index += by;
  if (by > 0 && index > pages - 1) {
    if (loopMode == LoopMode::Repeat) index = 0;
    if (loopMode == LoopMode::None) index = pages - 1;
  } else if (by < 0 && index < 0) {
    if (loopMode == LoopMode::Repeat) index = pages - 1;
    if (loopMode == LoopMode::None) index = 0;
  }
  return index;
}

void SnapScrollRect::AddIndex(int h, int v) {
  if (h == 0 && v == 0) return;
  if (h != 0 && Horizontal()) hIndex = Step(hIndex, h, hPageNum);
  if (v != 0 && Vertical()) vIndex = Step(vIndex, v, vPageNum);
  targetPosition = GetSnapPosition();
  // Lets Update start the glide even if a drag had suspended it.
  dragging = false;
}

void SnapScrollRect::OnBeginDrag(engine::PointerEvent& e) {
  engine::ScrollRect::OnBeginDrag(e);
  dragging = true;
}

void SnapScrollRect::OnDrag(engine::PointerEvent& e) {
  engine::ScrollRect::OnDrag(e);
  UpdateIndex();
}

void SnapScrollRect::OnEndDrag(engine::PointerEvent& e) {
  engine::ScrollRect::OnEndDrag(e);
  hIndex = hIndexWork;
  vIndex = vIndexWork;
  targetPosition = GetSnapPosition();
  dragging = false;
}

void SnapScrollRect::Update() {
  engine::Vec2 now = NormalizedPosition();
  engine::Vec2 gap = targetPosition - now;
  if (!dragging && gap.x * gap.x + gap.y * gap.y >= kMovingDistanceSquared) {
    // Smoothness 7 at 60 frames a second covers about 12 % of the gap each frame; the clamp stops
    // a long frame from overshooting.
    float t = std::clamp(smoothness * engine::Time::DeltaTime(), 0.0f, 1.0f);
    engine::Vec2 next = engine::Vec2::Lerp(now, targetPosition, t);
    // Easing by a share of the gap only nears the target, so the last stretch is closed in one go.
    if ((targetPosition - next).Length() < kArrivedDistance) next = targetPosition;
    SetNormalizedPosition(next);
  }
  // Handled after the move, so this frame still heads for the old target.
  if (forcePositionUpdate) {
    forcePositionUpdate = false;
    targetPosition = GetSnapPosition();
  }
}

void SnapScrollRect::LateUpdate() {
  engine::ScrollRect::LateUpdate();
  if (hIndex == prevHIndex && vIndex == prevVIndex && hPageNum == prevHPageNum && vPageNum == prevVPageNum)
    return;
  // Stored before the event, so a page change made by a listener is reported in the next
  // LateUpdate.
  prevHIndex = hIndex;
  prevVIndex = vIndex;
  prevHPageNum = hPageNum;
  prevVPageNum = vPageNum;
  onIndexChanged.Invoke(hIndex, vIndex, hPageNum, vPageNum);
}
