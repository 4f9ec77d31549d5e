// The questions and answers of the Help tab: groups that open to their questions, and questions
// that open to their answers, in one scrolling list.
#pragma once

#include <vector>

#include "data/master/faq_mst.h"
#include "engine/core/component.h"

class DialogBase;
class FAQItem;
namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class FAQManager : public engine::Component {
 public:
  DialogBase* dialog = nullptr;
  engine::ScrollRect* scrollRect = nullptr;
  // The hidden template of a group row.
  FAQItem* faqItem = nullptr;
  // Scene data may give its own questions in place of the text table's.
  bool useInspector = false;
  std::vector<FAQMst> inspectorMstList;

  // Makes the rows the first time and reuses them later, all closed, scrolled to the top.
  void Open();
  // Lays the list out again once this frame's changes are in; initPosition scrolls to the top.
  void Refresh(bool initPosition);

  const std::vector<FAQItem*>& Items() const { return faqItemList_; }

 private:
  engine::Task<> RefreshColoutine(bool initPosition);

  bool generated_ = false;
  std::vector<FAQMst> mstList_;
  std::vector<FAQItem*> faqItemList_;
};

class FAQItemChild : public engine::Component {
 public:
  engine::Text* titleText = nullptr;
  engine::Text* detailText = nullptr;
  engine::Image* arrowImage = nullptr;

  void Initialize(const FAQMstChild& faqMst, FAQItem& faqItem);
  void Open(bool isOpen, bool isInit);
  void OpenButton();
  bool IsOpen() const { return isOpen_; }

 private:
  FAQItem* faqItem_ = nullptr;
  FAQMstChild faqMst_;
  bool isOpen_ = false;
};

class FAQItem : public engine::Component {
 public:
  engine::Text* titleText = nullptr;
  engine::Image* arrowImage = nullptr;
  // The hidden template of a question row.
  FAQItemChild* faqItemChild = nullptr;

  void Initialize(const FAQMst& faqMst, FAQManager& faqManager);
  void Open(bool isOpen, bool isInit);
  void OpenButton();
  void Refresh(bool isInit);
  bool IsOpen() const { return isOpen_; }
  const std::vector<FAQItemChild*>& Children() const { return faqItemChildList_; }

 private:
  FAQManager* faqManager_ = nullptr;
  FAQMst faqMst_;
  std::vector<FAQItemChild*> faqItemChildList_;
  bool isOpen_ = false;
};
