/*
 * Draws one piece from its cell and plays its removal, release and flights. The view holds a
 * pointer to the cell and also writes to it: a release makes it a plain tile, and DeleteTile and
 * DeleteBaggage mark it deleted. squareCategory_ remembers what was drawn last, which lets a
 * redraw notice a change and a removal choose its animation after the cell has been overwritten.
 * Animations on the tile's own animator go through Play, whose routine switches that animator off
 * again. Selection, tutorial mark and running lifts together decide whether the view needs a
 * canvas.
 */
#include "puzzle/views/tile.h"

#include "data/user/user_data.h"
#include "engine/core/format.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/text/text.h"
#include "frame/sound_manager.h"
#include "puzzle/board/board_tween.h"
#include "puzzle/board/puzzle_config.h"
#include "puzzle/views/baggage_effect.h"
#include "ui/ui_utility.h"

namespace Orbelle::Game {
namespace {

constexpr float kCellUnits = 45;  // half a tile: one cell of the grid
constexpr int kTutorialSortingOrder = 1;
constexpr int kLiftedSortingOrder = 0;
constexpr float kShakeScale = 0.9f;
constexpr float kShakeAngle = 5;
constexpr float kShakeStep = 0.2f;
constexpr int kSparks = 14;

constexpr const char* kSuitcaseFront = "case_2";
constexpr const char* kWrap = "ef_tile_lock1";
constexpr const char* kLock = "ef_tile_lock2";

// The overlay's own state for a bubble or lock that bursts when its tile comes free.
constexpr const char* kBurstState = "Burst";

// The kinds whose removal depends on the delete factor; DeleteTile gives the suitcase and the
// stone a state of their own.
bool IsFace(SquareCategory c) {
  return c == SquareCategory::Tile || c == SquareCategory::Gold || c == SquareCategory::WrappedTile ||
         c == SquareCategory::LockedTile;
}

}  // namespace

const engine::Sprite* Tile::FindSprite(const std::string& name) const {
  return spriteAtlas ? spriteAtlas->GetSprite(name) : engine::sprites::Find(name);
}

// Redraws are frequent and mostly keep the face, so an unchanged name skips the lookup. The shadow
// takes the same sprite to match the face's outline.
void Tile::SetFace(const std::string& name) {
  if (name == spriteName_) return;
  spriteName_ = name;
  const engine::Sprite* sprite = FindSprite(name);
  tileImage->SetSprite(sprite);
  if (shadowImage) shadowImage->SetSprite(sprite);
}

void Tile::SetOverlay(const std::string& name) {
  if (!effectImage || name == overlayName_) return;
  overlayName_ = name;
  effectImage->SetSprite(FindSprite(name));
}

void Tile::PlaceFace(engine::Vec2 size, engine::Vec2 offset) {
  for (engine::Image* image : {tileImage, shadowImage}) {
    if (!image) continue;
    auto& r = image->rect();
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetPivot({0.5f, 0.5f});
    r.SetSizeDelta(size);
  }
  // The shadow keeps the offset it was given in scene data.
  engine::Vec2 shadowShift =
      shadowImage ? shadowImage->rect().AnchoredPosition() - tileImage->rect().AnchoredPosition()
                  : engine::Vec2{};
  // The shift has to be measured before the face moves; measured afterwards, it would leave the
  // shadow where it was. With the face at (0, 0) and the shadow at (3, -3), an offset of (-12, 20)
  // puts the shadow at (-9, 17).
  tileImage->rect().SetAnchoredPosition(offset);
  if (shadowImage) shadowImage->rect().SetAnchoredPosition(offset + shadowShift);
}

// Counted in cells, and taken from the category drawn last rather than from the cell's present
// one.
engine::Vec2 Tile::Footprint() const {
  Vec2i size = SquareData::GetSize(squareCategory_);
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

// False once the layer has moved the lock out from under this view. Such an overlay no longer
// follows the tile, so removal and the shuffle flights handle it separately.
bool Tile::OverlayInView() const { return effectImage && effectImage->node().IsChildOf(node()); }

bool Tile::OverlayAnimating() const {
  return effectAnimator && effectAnimator->IsActiveAndEnabled() && effectAnimator->NormalizedTime() < 1;
}

engine::Image* Tile::Initialize(SquareData& cell, const std::vector<int>& deleteBaggagePatterns,
                                ClickAction clickAction) {
  squareData_ = &cell;
  clickAction_ = std::move(clickAction);
  const bool present = cell.squareCategory != SquareCategory::Delete;
  tileImage->SetRaycastTarget(present);

  if (present) {
    if (auto name = cell.GetSpriteName(UserData::TileDesign())) SetFace(*name);
    // A stone is drawn white even when it can't be selected.
    bool white = cell.IsSelectable() || cell.squareCategory == SquareCategory::Stone;
    tileImage->SetColor(white ? engine::Color::White() : kBlockedColor);
  }
  if (selectObject) selectObject->SetActive(false);
  selected_ = false;

  engine::Image* lock = nullptr;
  bool overlayDone = false;
  if (present) {
    Vec2i footprint = cell.Size();
    // A footprint of 2 by 2 cells gives 90 by 90 units.
    engine::Vec2 size{footprint.x * kCellUnits, footprint.y * kCellUnits};
    rect().SetSizeDelta(size);
    switch (cell.squareCategory) {
      case SquareCategory::Suitcase: {
        PlaceFace(suitcaseSize, suitcasePos);
        if (effectImage) {
          SetOverlay(kSuitcaseFront);
          auto& r = effectImage->rect();
          r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
          r.SetPivot({0.5f, 0.5f});
          r.SetSizeDelta(suitcaseSize);
          r.SetAnchoredPosition(suitcasePos);
          effectImage->node().SetActive(true);
        }
        auto delivered = static_cast<int>(deleteBaggagePatterns.size());
        if (suitcaseText)
          suitcaseText->SetText(engine::Format("{0}/{1}", {delivered, PuzzleConfig::BaggageNum}));
        if (delivered > 0 && baggageEffectBase) {
          auto icons = UiUtility::CreateNode(baggageEffectBase, delivered, &baggageEffects_);
          // Icon i takes the number of the i-th piece delivered, the same order
          // ShowBaggageEffect's index counts in.
          for (int i = 0; i < delivered; ++i)
            icons[static_cast<std::size_t>(i)]->Initialize(
                deleteBaggagePatterns[static_cast<std::size_t>(i)]);
        }
        overlayDone = true;
        break;
      }
      case SquareCategory::LockedTile:
        PlaceFace(size, {});
        SetOverlay(kLock);
        // An overlay kept in another parent must not be centred here, as these values would then
        // be relative to that parent.
        if (effectImage && OverlayInView()) {
          auto& r = effectImage->rect();
          r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
          r.SetPivot({0.5f, 0.5f});
          r.SetSizeDelta(size);
          r.SetAnchoredPosition({});
        }
        ShowOverlayWhileBlocked(cell);
        lock = effectImage;
        overlayDone = true;
        break;
      case SquareCategory::WrappedTile:
        PlaceFace(size, {});
        SetOverlay(kWrap);
        ShowOverlayWhileBlocked(cell);
        overlayDone = true;
        break;
      default:
        PlaceFace(size, {});
        break;
    }
  }
  if (!overlayDone && effectImage) {
    // The cell is a plain tile now but was drawn wrapped or locked, so something outside this view
    // took the cover off. A cover released by this view doesn't come here: overlayDone is set in
    // that call, and by the next one squareCategory_ is already Tile.
    bool releasedByItem =
        cell.squareCategory == SquareCategory::Tile &&
        (squareCategory_ == SquareCategory::WrappedTile || squareCategory_ == SquareCategory::LockedTile);
    if (releasedByItem && effectAnimator) {
      effectImage->node().SetActive(true);
      effectAnimator->SetEnabled(true);
      effectAnimator->Play("Item3_Tile");
    } else if (!OverlayAnimating()) {
      // Reached only when no overlay animation is running, so a burst can finish over later
      // redraws. After that the overlay is hidden, unless the view holds baggage icons.
      effectImage->node().SetActive(!baggageEffects_.empty());
    }
  }

  if (debugObject) debugObject->SetActive(false);
  // Has to follow the colouring above, because a marked piece is painted white even when it is
  // blocked.
  ShowTutorialMark(cell);
  // Updated last, since the test for a cover taken off needs the previous category.
  squareCategory_ = cell.squareCategory;
  // The category is read again because a free locked tile has become a plain one during this call;
  // its bursting lock isn't handed to the layer.
  return cell.squareCategory == SquareCategory::LockedTile ? lock : nullptr;
}

void Tile::ShowOverlayWhileBlocked(const SquareData& cell) {
  if (!effectImage) return;
  if (!cell.IsSelectable()) {
    effectImage->node().SetActive(true);
    return;
  }
  // The parameter is const, so the release goes through squareData_, which Initialize has set to
  // the same cell.
  ReleaseWrapped(*squareData_);
}

// Needs effectImage, which the caller has checked. The burst plays only if the animator has that
// state and the overlay is visible; otherwise the overlay is just hidden. The cell becomes a plain
// tile either way.
void Tile::ReleaseWrapped(SquareData& cell) {
  cell.squareCategory = SquareCategory::Tile;
  SoundManager::PlaySe("bubble_erase");
  if (effectAnimator && effectAnimator->HasState(kBurstState) && effectImage->node().ActiveInHierarchy()) {
    effectAnimator->SetEnabled(true);
    effectAnimator->Play(kBurstState);
  } else {
    effectImage->node().SetActive(false);
  }
}

void Tile::ShowTutorialMark(const SquareData& cell) {
  const bool present = cell.squareCategory != SquareCategory::Delete;
  marked_ = cell.setTutorialInfo;
  if (marked_ && present) tileImage->SetColor(engine::Color::White());
  if (tutorialObject) tutorialObject->SetActive(marked_ && cell.useTutorialFinger && present);
  UpdateCanvas();
}

// The mark wins over a lift: a piece both marked and selected gets order 1, a merely selected one
// 0. With neither, the canvas is removed and the piece is drawn in its usual place among the
// others.
void Tile::UpdateCanvas() {
  bool lifted = selected_ || lifts_ > 0;
  if (!marked_ && !lifted) {
    if (canvas_) node().RemoveComponent(*canvas_);
    canvas_ = nullptr;
    return;
  }
  if (!canvas_) {
    canvas_ = &node().Add<engine::Canvas>();
    canvas_->SetOverrideSorting(true);
  }
  canvas_->SetSortingOrder(marked_ ? kTutorialSortingOrder : kLiftedSortingOrder);
}

void Tile::Play(const std::string& state, bool lift) {
  tileAnimator->SetEnabled(true);
  tileAnimator->Play(state);
  if (lift) {
    // Lifts are counted, not flagged, so that when two overlap the first to end doesn't take the
    // canvas from the other.
    ++lifts_;
    UpdateCanvas();
  }
  StartRoutine(RestWhenPlayed(state, lift));
}

// An animator left on holds its last pose by sampling it every frame; a board keeps a few hundred
// removed pieces, so each one is switched off once its state has played.
engine::Task<> Tile::RestWhenPlayed(std::string state, bool lifted) {
  engine::Ref<engine::Animator> animator = tileAnimator;
  // The wait also ends when the animator is gone or another state has replaced this one.
  co_await engine::Until(
      [animator, state] { return !animator || !animator->IsName(state) || animator->NormalizedTime() >= 1; });
  // Switches off only if its own state is still the current one; otherwise it would cut short a
  // newer animation, which has a routine of its own.
  if (animator && animator->IsName(state) && animator->NormalizedTime() >= 1) animator->SetEnabled(false);
  // The lift is given back however the wait ended, or the canvas would stay for good.
  if (lifted) {
    --lifts_;
    UpdateCanvas();
  }
}

engine::Animator* Tile::DeleteTile(DeleteFactor deleteFactor) {
  tileImage->SetRaycastTarget(true);
  // From here on the cell no longer tells what the piece was; the branches below go by
  // squareCategory_, which still holds the category drawn last.
  squareData_->squareCategory = SquareCategory::Delete;
  // A lock kept above the layer would stay behind when its tile leaves.
  if (effectImage && !OverlayInView()) effectImage->node().SetActive(false);
  // A null result means there is no animation to wait for; the cell is marked deleted all the
  // same.
  if (!tileAnimator) return nullptr;
  if (IsFace(squareCategory_)) {
    switch (deleteFactor) {
      case DeleteFactor::Bomb:
        Play("Item1_Tile");
        // The wrap or lock vanishes at once instead of staying through the blast.
        if (effectImage) effectImage->node().SetActive(false);
        return tileAnimator;
      case DeleteFactor::Normal:
        Play("Delete", true);
        return tileAnimator;
      case DeleteFactor::BreakBlock:
        return nullptr;
    }
    return nullptr;
  }
  if (squareCategory_ == SquareCategory::Suitcase) {
    Play("Case_Close", true);
    return tileAnimator;
  }
  if (squareCategory_ == SquareCategory::Stone) {
    Play("Item4_Tile");
    return tileAnimator;
  }
  return nullptr;
}

// Unlike DeleteTile it plays nothing: the images go off at once, and both the cell and the drawn
// category become Delete.
void Tile::DeleteBaggage() {
  squareData_->squareCategory = SquareCategory::Delete;
  tileImage->SetRaycastTarget(false);
  tileImage->node().SetActive(false);
  if (shadowImage) shadowImage->node().SetActive(false);
  if (selectObject) selectObject->SetActive(false);
  squareCategory_ = SquareCategory::Delete;
}

// Changes only the view's category. The cell isn't touched, so IsDelete goes on answering by what
// the cell holds.
engine::Animator* Tile::DeleteBear() {
  squareCategory_ = SquareCategory::Delete;
  if (!tileAnimator) return nullptr;
  Play("ObjectI_Tile", true);
  return tileAnimator;
}

void Tile::Click() {
  // Taps before the first Initialize and taps on the suitcase stop here. Others are passed on,
  // blocked pieces included, and the handler decides what they mean.
  if (!squareData_ || squareData_->squareCategory == SquareCategory::Suitcase) return;
  if (clickAction_) clickAction_(*this);
}

void Tile::OnPointerClick(engine::PointerEvent&) { Click(); }

void Tile::Start() {
  // Decided once, by the cell the view has at this moment; without a cell the counter is hidden.
  // Initialize changes only its text.
  if (suitcaseText)
    suitcaseText->node().SetActive(squareData_ && squareData_->squareCategory == SquareCategory::Suitcase);
}

void Tile::SetSelect(bool active) {
  selected_ = active;
  if (selectObject) selectObject->SetActive(active);
  if (active && !IsDelete()) tileImage->SetColor(kSelectedColor);
  // The colour is worked out afresh, as the piece may have come free or been blocked while it was
  // selected.
  if (!active && squareData_ && !IsDelete() && !marked_) {
    bool white = squareData_->IsSelectable() || squareData_->squareCategory == SquareCategory::Stone;
    tileImage->SetColor(white ? engine::Color::White() : kBlockedColor);
  }
  UpdateCanvas();
}

void Tile::Sparkle() {
  if (!sparkles || !body) return;
  // The zero point of body is its pivot, the middle of the piece. The sparks are shared by the
  // whole board, so the point goes through world space into their own.
  engine::Vec2 world = body->rect().TransformPoint({});
  sparkles->Emit(kSparks, sparkles->rect().InverseTransformPoint(world));
}

void Tile::SetTutorialObject(bool active) {
  if (tutorialObject) tutorialObject->SetActive(active);
}

void Tile::Shake() { StartRoutine(ShakeRoutine()); }

engine::Task<> Tile::ShakeRoutine() {
  engine::Node& target = body ? *body : node();
  // Counts the shakes under way, each 0.6 seconds long. If a second starts 0.2 seconds into the
  // first, the first ends with the count going from 2 to 1 and leaves the pose alone; the second
  // ends at 0.8 with 0 and resets it.
  ++shakes_;
  target.rect().SetLocalScale(kShakeScale);
  target.rect().SetLocalRotation(kShakeAngle);
  co_await engine::Seconds(kShakeStep);
  target.rect().SetLocalRotation(-kShakeAngle);
  co_await engine::Seconds(kShakeStep);
  target.rect().SetLocalRotation(kShakeAngle);
  co_await engine::Seconds(kShakeStep);
  // A shake that started during this one ends the pose.
  if (--shakes_ > 0) co_return;
  target.rect().SetLocalRotation(0);
  target.rect().SetLocalScale(1);
}

void Tile::MoveToCenter(engine::Vec2 worldPos, float time) {
  // Remembers the way home for MoveToDefault. Calling this again before the piece is back would
  // store a place in mid-flight as its home.
  defaultPos_ = rect().LocalPosition();
  engine::Vec2 half = Footprint() * (kCellUnits / 2);
  engine::Vec2 p = node().parent()->rect().InverseTransformPoint(worldPos);
  // A lock kept outside the view needs a flight of its own, with the target converted to its own
  // parent's space.
  if (effectImage && !OverlayInView()) {
    engine::Vec2 overlayTarget = effectImage->node().parent()->rect().InverseTransformPoint(worldPos);
    StartTask(BoardTween::UpdateMove(&effectImage->node(), overlayTarget, time, engine::Ease::InBack));
  }
  // The position is that of the top-left corner, so half the size is taken off to centre the
  // piece. For a 2 by 2 piece half is 45, and a target of (100, 100) gives (55, 145).
  StartTask(BoardTween::UpdateMove(&node(), {p.x - half.x, p.y + half.y}, time, engine::Ease::InBack));
}

void Tile::MoveToDefault(float time) {
  engine::Vec2 half = Footprint() * (kCellUnits / 2);
  StartTask(BoardTween::UpdateMove(&node(), defaultPos_, time, engine::Ease::OutBack));
  if (effectImage && !OverlayInView()) {
    // Turns the corner back into the centre, where the lock sits: a home of (0, 0) with a half of
    // 45 gives (45, -45).
    engine::Vec2 home =
        node().parent()->rect().TransformPoint({defaultPos_.x + half.x, defaultPos_.y - half.y});
    engine::Vec2 overlayTarget = effectImage->node().parent()->rect().InverseTransformPoint(home);
    StartTask(BoardTween::UpdateMove(&effectImage->node(), overlayTarget, time, engine::Ease::OutBack));
  }
}

engine::Task<engine::Vec2> Tile::CreateBaggage(std::vector<int> deleteBaggagePatterns) {
  auto count = static_cast<int>(deleteBaggagePatterns.size());
  // With nothing delivered or no template, the view's own position serves as the target and no
  // frame is waited for.
  if (count <= 0 || !baggageEffectBase) co_return rect().Position();
  auto icons = UiUtility::CreateNode(baggageEffectBase, count, &baggageEffects_);
  for (int i = 0; i < count; ++i)
    icons[static_cast<std::size_t>(i)]->Initialize(deleteBaggagePatterns[static_cast<std::size_t>(i)]);
  // The icons' layout places the new one in the frame's layout step.
  co_await engine::NextFrame();
  // The last icon belongs to the newest piece of baggage, since the icons follow the order of the
  // list.
  co_return icons.back()->rect().Position();
}

engine::Animator* Tile::ShowBaggageEffect(int index) {
  if (tileAnimator) Play("Case_In");
  // The icon must have been made by Initialize or CreateBaggage before. An index out of range
  // reveals nothing, but the suitcase animation still plays and its animator is returned.
  if (index >= 0 && index < static_cast<int>(baggageEffects_.size()))
    baggageEffects_[static_cast<std::size_t>(index)]->Show();
  return tileAnimator;
}

}  // namespace Orbelle::Game
