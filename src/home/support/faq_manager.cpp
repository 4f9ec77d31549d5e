/*
 * Builds a two-level list of questions and folds its rows open and closed. The manager fills group
 * rows, each group fills its question rows, and each row keeps a pointer back to the one that
 * filled it. A tap changes the row's texts and visibility at once, then the request for a new
 * layout climbs from question to group to manager, which carries it out at the end of the frame.
 * With isInit true the climb stops at the group, so filling the list does not start a layout for
 * each row.
 */
#include "home/support/faq_manager.h"

#include "engine/controls/scroll_rect.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"
#include "ui/ui_utility.h"

namespace {

// The arrow points down while closed and up while open.
void FlipArrow(engine::Image* arrow, bool open) {
  if (!arrow) return;
  engine::Vec2 scale = arrow->rect().LocalScale();
  arrow->rect().SetLocalScale({scale.x, open ? -1.0f : 1.0f});
}

}  // namespace

void FAQManager::Open() {
  mstList_ = useInspector ? inspectorMstList : BuildFaqList();
  if (faqItem) {
    // Runs on each Open, so a row must take new data over whatever it held before.
    UiUtility::CreateNode(faqItem, static_cast<int>(mstList_.size()), &faqItemList_);
    for (std::size_t i = 0; i < mstList_.size() && i < faqItemList_.size(); ++i)
      faqItemList_[i]->Initialize(mstList_[i], *this);
    generated_ = true;
  }
  if (dialog) dialog->Open();
  Refresh(true);
}

void FAQManager::Refresh(bool initPosition) {
  // Does nothing until Open has filled the rows once.
  if (!generated_ || !scrollRect) return;
  StartRoutine(RefreshColoutine(initPosition));
}

engine::Task<> FAQManager::RefreshColoutine(bool initPosition) {
  // Waits until the frame's changes to texts and visibility are in; the view is then checked again
  // because the frame went on in between.
  co_await engine::EndOfFrame();
  if (!scrollRect) co_return;
  // Switching the view off and on lays the rows out again with their new sizes.
  scrollRect->SetEnabled(false);
  scrollRect->node().SetActive(false);
  scrollRect->node().SetActive(true);
  scrollRect->SetEnabled(true);
  if (initPosition)
    if (engine::Node* content = scrollRect->Content()) {
      // Stopped first, so that leftover scrolling does not carry the content away from the top.
      scrollRect->StopMovement();
      engine::Vec2 at = content->rect().LocalPosition();
      content->rect().SetLocalPosition({at.x, 0});
    }
}

void FAQItem::Initialize(const FAQMst& faqMst, FAQManager& faqManager) {
  faqManager_ = &faqManager;
  // The row works on its own copy, which Open reads again at each tap.
  faqMst_ = faqMst;
  if (faqItemChild) {
    UiUtility::CreateNode(faqItemChild, static_cast<int>(faqMst_.faqMstChildList.size()), &faqItemChildList_);
    for (std::size_t i = 0; i < faqMst_.faqMstChildList.size() && i < faqItemChildList_.size(); ++i) {
      faqItemChildList_[i]->Initialize(faqMst_.faqMstChildList[i], *this);
      faqItemChildList_[i]->Open(false, true);
    }
  }
  Open(false, true);
}

void FAQItem::Open(bool isOpen, bool isInit) {
  isOpen_ = isOpen;
  if (titleText) titleText->SetText(faqMst_.title);
  // Rows past the current questions stay hidden even in an open group: with 3 questions and 5
  // rows, rows 0 to 2 show. A question's own open state is left alone, so an answer left open is
  // there again when its group reopens.
  for (std::size_t i = 0; i < faqItemChildList_.size(); ++i)
    faqItemChildList_[i]->node().SetActive(isOpen && i < faqMst_.faqMstChildList.size());
  FlipArrow(arrowImage, isOpen);
  Refresh(isInit);
}

void FAQItem::OpenButton() { Open(!isOpen_, false); }

void FAQItem::Refresh(bool isInit) {
  // The first set-up is laid out once for the whole list.
  if (!isInit && faqManager_) faqManager_->Refresh(false);
}

void FAQItemChild::Initialize(const FAQMstChild& faqMst, FAQItem& faqItem) {
  faqMst_ = faqMst;
  faqItem_ = &faqItem;
}

void FAQItemChild::Open(bool isOpen, bool isInit) {
  isOpen_ = isOpen;
  if (titleText) titleText->SetText(faqMst_.title);
  if (detailText) {
    detailText->SetText(faqMst_.detail);
    detailText->node().SetActive(isOpen);
  }
  FlipArrow(arrowImage, isOpen);
  if (faqItem_) faqItem_->Refresh(isInit);
}

void FAQItemChild::OpenButton() { Open(!isOpen_, false); }
