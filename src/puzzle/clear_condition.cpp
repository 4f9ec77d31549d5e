/*
 * Maps a single goal to the name of its counter's sprite.
 */
#include "puzzle/clear_condition.h"

namespace Orbelle::Game::ClearConditionExtension {

std::string_view GetSpriteName(ClearCondition condition) {
  switch (condition) {
    case ClearCondition::AllDelete:
      return "tile_m32";
    case ClearCondition::Bear:
      return "object_l";
    case ClearCondition::Gold:
      return "tile_gold";
    case ClearCondition::Suitcase:
      return "icon_case";
    // Bear | Gold (2 + 4 = 6) equals no case and ends here.
    default:
      return "";
  }
}

}  // namespace Orbelle::Game::ClearConditionExtension
