/*
 * Builds the help list anew at each call, looking up every text as it goes, so a list already
 * handed out keeps its old texts.
 */
#include "data/master/faq_mst.h"

#include <array>
#include <initializer_list>

#include "frame/localization.h"

std::vector<FAQMst> BuildFaqList() {
  struct Group {
    const char* titleKey;
    std::initializer_list<int> entries;
  };
  const std::array<Group, 4> groups{
      {{"faq1", {1, 2}}, {"faq2", {3, 4, 5, 6}}, {"faq3", {7, 8, 9, 10}}, {"faq4", {11, 12}}}};
  std::vector<FAQMst> list;
  for (const Group& group : groups) {
    FAQMst faq{Localization::GetText(group.titleKey), {}};
    for (int n : group.entries) {
      // Entry numbers run on across the groups, and the suffix keeps entry 1's "faq1_1" apart from
      // the first group's title "faq1".
      std::string key = "faq" + std::to_string(n);
      faq.faqMstChildList.push_back({Localization::GetText(key + "_1"), Localization::GetText(key + "_2")});
    }
    list.push_back(std::move(faq));
  }
  return list;
}
