// The illustrated help pages that open when a stage brings in a new kind of piece: one picture and
// one text a page, turned with the left and right buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class Dialog;

namespace Orbelle::Game {

class TutorialDialog : public engine::Component {
 public:
  struct DispContent {
    engine::Node* dispObject = nullptr;  // the page's picture
    std::string dispTextKey;
  };
  struct HelpObject {
    int id = 0;  // the stage whose start opens it
    std::vector<DispContent> pageObjects;
  };

  // Set by scene data.
  Dialog* dialog = nullptr;
  std::vector<HelpObject> helpObjects;
  engine::Text* helpText = nullptr;
  engine::Node* buttonObject = nullptr;  // holds both paging buttons
  engine::Node* leftButtonObject = nullptr;
  engine::Node* rightButtonObject = nullptr;
  // Each drawn page and the number of pages, for a pager that turns with the buttons.
  engine::Event<int, int> pageDrawn;

  // Opens the stage's pages on the first one; nothing for a stage without pages.
  void Open(int stageId);
  void ClickLeft();
  void ClickRight();

  int Page() const { return page_; }
  const HelpObject* CurrentHelp() const { return currentHelp_; }

 private:
  void DrawPage();

  const HelpObject* currentHelp_ = nullptr;
  int page_ = 0;
};

}  // namespace Orbelle::Game
