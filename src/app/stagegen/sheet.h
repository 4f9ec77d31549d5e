// Pictures of the stages for people: contact sheets of many stages and the plot of their clear rates,
// as SVG.
#pragma once

#include <string>
#include <vector>

namespace stagegen {

struct SheetEntry {
  int id = 0;
  std::string layout;
  std::string label;  // the outline's name, or empty
  double rate = -1;   // clear rate, when measured
};

std::string ContactSheet(const std::vector<SheetEntry>& stages, const std::string& title, int columns);

struct RatePoint {
  int id;
  double rate;
};
std::string RatePlot(const std::vector<RatePoint>& rates, const std::string& title);

}  // namespace stagegen
