// One piece on the board: its face in the player's tile design, drawn white while the piece is free
// and grey while it is blocked, with a soft shadow on what lies beneath; its selection mark; the
// wrap, the lock or the suitcase's front wall over it; the removal and release animations; the
// suitcase's packed baggage and its counter; the tutorial pointer; and the shuffle flights. It
// draws what the board decides and holds no rules.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/controls/input.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "puzzle/board/history_data.h"
#include "puzzle/square_data.h"

namespace engine {
class Animator;
class Canvas;
class Image;
class ParticleSystem;
class SpriteAtlas;
class Text;
struct Sprite;
}  // namespace engine

namespace Orbelle::Game {

class BaggageEffect;

class Tile : public engine::Component, public engine::PointerClickHandler {
 public:
  // Drawn size and offset from the view's centre of a suitcase's face and front wall.
  static constexpr engine::Vec2 suitcaseSize{270, 228};
  static constexpr engine::Vec2 suitcasePos{-12, 20};
  // The face of a blocked piece, and of the selected one.
  static constexpr engine::Color kBlockedColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr engine::Color kSelectedColor{1, 0.95f, 0.78f, 1};

  // Scene data of the view template. The view's pivot is its top-left corner; body fills the view
  // with its pivot in the middle, so that it shakes, pops and hops about the piece's centre.
  engine::Node* body = nullptr;
  engine::Image* shadowImage = nullptr;  // the face's outline, dark, a little below and to the right
  engine::Image* tileImage = nullptr;    // the face; it takes the taps
  engine::Node* selectObject = nullptr;
  engine::Image* effectImage = nullptr;  // wrap, lock or the suitcase's front wall
  engine::Animator* effectAnimator = nullptr;
  engine::Text* suitcaseText = nullptr;
  engine::SpriteAtlas* spriteAtlas = nullptr;
  BaggageEffect* baggageEffectBase = nullptr;  // laid out by its parent
  engine::Animator* tileAnimator = nullptr;    // off until a removal or release plays
  engine::Node* debugObject = nullptr;
  engine::Text* posText = nullptr;
  engine::Node* tutorialObject = nullptr;      // the pointing hand
  engine::ParticleSystem* sparkles = nullptr;  // the board's sparks, shared by every piece

  using ClickAction = std::function<void(Tile&)>;

  // Draws the cell. Returns the lock overlay of a locked tile, for the layer to keep above its
  // tiles; else none. A wrapped or locked tile found free is released here: it becomes a plain
  // tile and its bubble or lock bursts.
  engine::Image* Initialize(SquareData& squareData, const std::vector<int>& deleteBaggagePatterns,
                            ClickAction clickAction);

  // Marks the piece removed and starts its removal; the animator to wait for, or none.
  engine::Animator* DeleteTile(DeleteFactor deleteFactor);
  void DeleteBaggage();
  engine::Animator* DeleteBear();

  // A burst of sparks where the piece is; the removal animations call it.
  void Sparkle();

  void SetSelect(bool active);
  void SetTutorialObject(bool active);
  void Shake();

  // The shuffle: to a point (its centre lands there) and back, each a flight nobody waits for.
  void MoveToCenter(engine::Vec2 worldPos, float time);
  void MoveToDefault(float time);

  // Makes room for the next piece of baggage and answers where, in world space, it will show.
  engine::Task<engine::Vec2> CreateBaggage(std::vector<int> deleteBaggagePatterns);
  engine::Animator* ShowBaggageEffect(int index);

  void Click();
  void OnPointerClick(engine::PointerEvent& e) override;
  void Start() override;

  SquareData* squareData() const { return squareData_; }
  bool IsDelete() const { return squareData_ && squareData_->squareCategory == SquareCategory::Delete; }
  const std::vector<BaggageEffect*>& BaggageEffects() const { return baggageEffects_; }
  bool HasTutorialCanvas() const { return marked_ && canvas_ != nullptr; }

 private:
  const engine::Sprite* FindSprite(const std::string& name) const;
  void SetFace(const std::string& name);
  void SetOverlay(const std::string& name);
  void PlaceFace(engine::Vec2 size, engine::Vec2 offset);
  void ShowOverlayWhileBlocked(const SquareData& cell);
  void ReleaseWrapped(SquareData& cell);
  bool OverlayInView() const;
  bool OverlayAnimating() const;
  void ShowTutorialMark(const SquareData& cell);
  // Draws the view over the pieces around it: above the tutorial's filter while marked, and over
  // its neighbours while selected or leaving with a pop or a hop.
  void UpdateCanvas();
  void Play(const std::string& state, bool lift = false);
  engine::Task<> RestWhenPlayed(std::string state, bool lifted);
  engine::Task<> ShakeRoutine();
  engine::Vec2 Footprint() const;

  std::vector<BaggageEffect*> baggageEffects_;
  SquareCategory squareCategory_ = SquareCategory::Tile;
  SquareData* squareData_ = nullptr;
  ClickAction clickAction_;
  std::string spriteName_;
  std::string overlayName_;
  engine::Vec2 defaultPos_;
  engine::Canvas* canvas_ = nullptr;
  bool marked_ = false, selected_ = false;
  int lifts_ = 0;
  int shakes_ = 0;
};

}  // namespace Orbelle::Game
