// The tap effect: one effect under the finger for every press, taken from a pool of copies.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "ui/effects/object_pool.h"

// One effect; it hides itself, and so goes back to the pool, after wait seconds of real time.
class TapAnime : public engine::Component {
 public:
  static constexpr float kDefaultWait = 1.2f;
  float wait = kDefaultWait;

  void SetUp();

 private:
  engine::Task<> Wait();
};

// Shows an effect wherever the primary pointer goes down.
class TapAnimeController : public engine::Component {
 public:
  TapAnime* tapAnime = nullptr;                      // the template
  engine::Node* content = nullptr;                   // holds the effects
  std::unique_ptr<ObjectPool<TapAnime>> objectPool;  // made on the first press

  void Update() override;
};
