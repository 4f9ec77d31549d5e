// The help screen's questions: four groups of entries whose texts come from the localisation table.
#pragma once

#include <string>
#include <vector>

struct FAQMstChild {
  std::string title;   // the question
  std::string detail;  // the answer
};

struct FAQMst {
  std::string title;
  std::vector<FAQMstChild> faqMstChildList;
};

// The groups in the current language: titles "faq1" to "faq4", entry N asks "faqN_1" and answers "faqN_2".
std::vector<FAQMst> BuildFaqList();
