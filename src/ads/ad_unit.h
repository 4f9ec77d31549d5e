// One ad unit of the network: which unit a client loads. The ids are settings, never built in.
#pragma once

#include <string>

namespace Trevik::Ad {

struct AdUnit {
  bool useTest = false;
  std::string test;
  std::string android;
  std::string ios;  // for the other phone family; not read here

  const std::string& id() const { return useTest ? test : android; }
};

}  // namespace Trevik::Ad
