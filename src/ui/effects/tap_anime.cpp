/*
 * On a press the controller takes a copy from the pool, starts its timer and places it under the
 * pointer.
 */
#include "ui/effects/tap_anime.h"

#include "engine/controls/input.h"
#include "engine/draw/canvas.h"

void TapAnime::SetUp() {
  node().SetActive(true);
  StartRoutine(Wait());
}

engine::Task<> TapAnime::Wait() {
  co_await engine::RealSeconds(wait);
  // Hiding is what frees the copy: GetObject hands out only inactive ones.
  node().SetActive(false);
}

void TapAnimeController::Update() {
  if (!engine::input::PressedThisFrame() || !tapAnime || !content) return;
  // The pool keeps the template and container of the first press; later changes to the two fields
  // do not reach it.
  if (!objectPool) objectPool = std::make_unique<ObjectPool<TapAnime>>(*tapAnime, *content);
  TapAnime* effect = objectPool->GetObject();
  if (!effect) return;
  effect->SetUp();
  // The pointer is in screen pixels; the effect goes to the world point under it.
  engine::Canvas* canvas = effect->node().GetInParent<engine::Canvas>();
  engine::Vec2 screen = engine::input::PointerPosition();
  effect->rect().SetPosition(canvas ? canvas->ScreenToWorld(screen) : screen);
}
