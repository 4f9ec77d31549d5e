// A player that knows only what is on the screen and plays the game from its first launch: the
// tutorials, Home, the story and the chests, each stage by the free pairs it sees, with items,
// continues, retries, purchases and days moved on the clock now and then. It stops when it is
// stuck (the screen stays the same for too many actions) or an error is logged, and says what the
// screen held and what it last did.
#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "play_fixture.h"

namespace playtest {

// What the bot met on its way.
struct Met {
  std::set<int> stagesCleared;
  int storySteps = 0;
  int chests = 0;
  int continues = 0;
  int retries = 0;
  int losses = 0;
  int purchases = 0;
  int videos = 0;
  int itemsUsed = 0;
  int daysMoved = 0;
  int loginBonuses = 0;
  bool lastStageNotice = false;
};

class Bot {
 public:
  struct Options {
    int stages = 500;             // the bot stops once this stage is cleared and nothing is due at Home
    std::uint32_t seed = 1;       // its choices
    int stuckAfter = 120;         // actions without a change of the screen
    int clearWithin = 5000;       // actions from one new stage cleared to the next
    int dayEvery = 20;            // stages between two days moved on the clock
    std::size_t remembered = 30;  // the last actions told when it fails
    bool trace = false;           // every action to the standard error
  };
  using Drive = std::function<json(const std::string&)>;

  Bot(Drive drive, Options options);

  // Plays until the last-stage notice or the stage of the options; false when it failed, with why.
  bool Run();
  const std::string& Failure() const { return failure_; }
  const Met& met() const { return met_; }
  int Actions() const { return actions_; }

 private:
  struct Screen {
    std::string scene;
    std::vector<Seen> seen;
    const Seen* Tappable(std::string_view name) const;                       // the last drawn, on top
    const Seen* In(std::string_view dialog, std::string_view button) const;  // a button of a dialog
    const Seen* Drawn(std::string_view name) const;                          // drawn and not faded out
    bool Shows(std::string_view text) const;
    bool Under(std::string_view part) const;  // a node drawn under a path part
  };

  Screen Look();
  json Do(const std::string& command);
  static constexpr double kSettle = 0.6;  // seconds for a tap's effect to play out
  void Tap(const Seen& s, const std::string& why, double settle = kSettle);
  void Wait(double seconds, const std::string& why);
  bool Chance(double p);

  // One action for what is on the screen; false when the run is over.
  bool Act(const Screen& screen);
  bool ActOnAds(const Screen& screen);
  bool ActInGame(const Screen& screen);
  bool ActOnBoard(const Screen& screen);
  bool ActAtHome(const Screen& screen);
  bool ActInShop(const Screen& screen);
  bool ActOnLives(const Screen& screen);
  bool ActOnPurchase(const Screen& screen);
  bool Done(const Screen& screen) const;

  void Fail(const std::string& why, const Screen& screen);
  static std::string Signature(const Screen& screen);
  static int Number(const std::string& text);

  Drive drive_;
  Options options_;
  std::mt19937 random_;
  Met met_;
  std::string failure_;
  std::deque<std::string> last_;
  int actions_ = 0;
  int actionsAtLastClear_ = 0;
  int coins_ = -1;  // as the Home screen last showed them
  int lives_ = -1;
  int level_ = 0;        // the stage in play
  bool inPlay_ = false;  // a stage was started and has not ended
  int stagesAtLastDay_ = 0;
  bool buyingCoins_ = false;  // the bot went to the shop for coins
  bool itemTried_ = false;    // an item was used on this stage
  bool offerSeen_ = false;    // the continue offer on the screen was weighed
  bool takeOffer_ = false;
};

}  // namespace playtest
