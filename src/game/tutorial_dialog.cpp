/*
 * Open picks the stage's help entry and resets the page, the click handlers move the page within
 * its bounds, and both go through DrawPage to refresh the view. A null currentHelp_ means there is
 * nothing to turn, and the clicks then do nothing.
 */
#include "game/tutorial_dialog.h"

#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/localization.h"

namespace Orbelle::Game {

void TutorialDialog::Open(int stageId) {
  currentHelp_ = nullptr;
  for (const HelpObject& help : helpObjects)
    if (help.id == stageId) {
      // Points into helpObjects, so that vector must not be changed while the pages are in use.
      // The first entry with the id wins.
      currentHelp_ = &help;
      break;
    }
  if (!currentHelp_ || currentHelp_->pageObjects.empty()) {
    currentHelp_ = nullptr;
    return;
  }
  page_ = 0;
  // Set before DrawPage, which updates the arrows only while this holder is active.
  if (buttonObject) buttonObject->SetActive(currentHelp_->pageObjects.size() > 1);
  DrawPage();
  if (dialog) dialog->Open();
}

void TutorialDialog::ClickLeft() {
  if (!currentHelp_ || page_ <= 0) return;
  --page_;
  DrawPage();
}

void TutorialDialog::ClickRight() {
  if (!currentHelp_ || page_ + 1 >= static_cast<int>(currentHelp_->pageObjects.size())) return;
  ++page_;
  DrawPage();
}

// Needs a non-null currentHelp_ and a page_ within its pages; the callers check both. Of three
// pages, page 0 shows only the right arrow, page 1 both and page 2 only the left.
void TutorialDialog::DrawPage() {
  const auto& pages = currentHelp_->pageObjects;
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i].dispObject) pages[i].dispObject->SetActive(static_cast<int>(i) == page_);
  if (helpText) helpText->SetText(Localization::GetText(pages[static_cast<std::size_t>(page_)].dispTextKey));
  if (buttonObject && buttonObject->ActiveSelf()) {
    if (leftButtonObject) leftButtonObject->SetActive(page_ > 0);
    if (rightButtonObject) rightButtonObject->SetActive(page_ < static_cast<int>(pages.size()) - 1);
  }
  pageDrawn.Invoke(page_, static_cast<int>(pages.size()));
}

}  // namespace Orbelle::Game
