/*
 * Prepares the pages that fit the step and plays them as a chain of timed fades. SetAnimPage has
 * to run before Play, because it fills playablePageList and shows the first page.
 */
#include "home/story/story_animation_manager.h"

#include "engine/core/clock.h"

bool StoryAnimationManager::SetAnimPage(bool isDebug) {
  playablePageList.clear();
  for (StoryAnimationPage* page : animPageList) {
    if (!page) continue;
    if (engine::CanvasGroup* canvas = page->Canvas()) canvas->SetAlpha(1);
    page->SetImage(isDebug);
    page->node().SetActive(false);
    if (page->IsSet()) playablePageList.push_back(page);
  }
  if (playablePageList.empty()) return false;
  StoryAnimationPage& first = *playablePageList.front();
  storyType = first.storyType;
  first.node().SetActive(true);
  return true;
}

void StoryAnimationManager::Play() {
  // A sequence still running from an earlier opening would hide this one's pages.
  StopAllRoutines();
  StartRoutine(PlayColoutine());
}

engine::Task<> StoryAnimationManager::PlayColoutine() {
  // A copy, since SetAnimPage may refill the list while this routine is suspended.
  std::vector<StoryAnimationPage*> pages = playablePageList;
  for (StoryAnimationPage* page : pages) {
    // SetAnimPage has already shown page 1.
    if (page->pageNum >= 2) {
      page->node().SetActive(true);
      co_await FadeColoutine(page->Canvas(), true);
    }
    float shown = 0;
    while (shown < page->displayTime) {
      co_await engine::NextFrame();
      shown += engine::Time::DeltaTime();
    }
    // Not awaited, so this page fades out while the next fades in. Of two pages, page 1 fades (1 <
    // 2) and page 2 stays visible.
    if (page->pageNum < static_cast<int>(pages.size())) StartRoutine(FadeColoutine(page->Canvas(), false));
  }
  playEndEvent.Invoke();
}

engine::Task<> StoryAnimationManager::FadeColoutine(engine::CanvasGroup* canvas, bool fadeIn) {
  if (!canvas) co_return;
  float t = 0;
  while (t < fadeTime) {
    canvas->SetAlpha(fadeIn ? t / fadeTime : 1 - t / fadeTime);
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
  }
  // The loop stops short of the final value, and a fadeTime of 0 skips it, so the end alpha is set
  // here.
  canvas->SetAlpha(fadeIn ? 1 : 0);
}
