/*
 * Plays the game through the driver's text commands as a player would. Run() loops: Look() asks
 * for the elements on screen, Act() picks one reaction, and Tap(), Wait() or a clock command
 * carries it out through Do(). Act() tries ads and purchase windows first, then the scene's own
 * rules, and the order of the checks is their order of priority. What must outlast one look, such
 * as coins, the current level and decisions already drawn, is kept in members. Run() ends when
 * Done() holds or when failure_ is set.
 */
#include "bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace playtest {
namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr double kSelect = 0.1;  // for the first tile of a pair to be taken
// An element whose a is not above this is left out by Drawn, Shows, Under, Signature and Fail;
// Tappable and In do not look at it.
constexpr float kVisible = 0.05f;
constexpr double kTakeContinue = 0.7;
constexpr double kRetry = 0.6;
constexpr double kVideoBonus = 0.3;
constexpr double kUseItem = 0.08;  // on a stage, once, when one is held
constexpr double kCarelessPair = 0.15;
constexpr int kFewCoins = 150;  // below this the bot goes to the shop for coins, now and then
constexpr double kShopWhenFew = 0.3;
constexpr int kLastStage = 500;

bool Contains(const std::string& path, std::string_view part) { return path.find(part) != std::string::npos; }

// What pairs: a tile's picture ("tile_", "m" in the second design, and its number) and gold.
bool Picture(std::string_view sprite) {
  constexpr std::string_view kTile = "tile_";
  if (sprite == "tile_gold") return true;
  if (!sprite.starts_with(kTile)) return false;
  sprite.remove_prefix(kTile.size());
  if (sprite.starts_with("m")) sprite.remove_prefix(1);
  // all_of holds for an empty text, so "tile_" alone needs the first test; "tile_m12" is down to
  // "12" here and passes.
  return !sprite.empty() &&
         std::all_of(sprite.begin(), sprite.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The name must be the whole path or follow a slash, so "playButton" does not match
// "replayButton". The last match wins, while Drawn gives the first. The pointer leads into seen
// and is good only while this Screen lives.
const Seen* Bot::Screen::Tappable(std::string_view name) const {
  const Seen* found = nullptr;
  for (const Seen& s : seen)
    if (s.tappable && (s.path == name || s.EndsWith("/" + std::string(name)))) found = &s;
  return found;
}

const Seen* Bot::Screen::In(std::string_view dialog, std::string_view button) const {
  const Seen* found = nullptr;
  std::string inside = std::string(dialog) + "/", last = "/" + std::string(button);
  for (const Seen& s : seen)
    if (s.tappable && Contains(s.path, inside) && s.EndsWith(last)) found = &s;
  return found;
}

const Seen* Bot::Screen::Drawn(std::string_view name) const {
  for (const Seen& s : seen)
    if (s.a > kVisible && (s.path == name || s.EndsWith("/" + std::string(name)))) return &s;
  return nullptr;
}

bool Bot::Screen::Shows(std::string_view text) const {
  for (const Seen& s : seen)
    if (!s.text.empty() && s.a > kVisible && s.text.find(text) != std::string::npos) return true;
  return false;
}

// Matches anywhere in a path: "shop" also finds "shopTab/", and a slash at the end of part narrows
// it.
bool Bot::Screen::Under(std::string_view part) const {
  for (const Seen& s : seen)
    if (s.a > kVisible && Contains(s.path, part)) return true;
  return false;
}

// One generator serves every draw, so an added or moved call to Chance() changes the rest of a run
// with the same seed.
Bot::Bot(Drive drive, Options options) : drive_(std::move(drive)), options_(options), random_(options.seed) {}

// Keeps the first failure: later commands still run, but failure_ is written here only while it is
// empty.
json Bot::Do(const std::string& command) {
  json answer = drive_(command);
  if (answer.contains("errors") && !answer["errors"].empty() && failure_.empty()) {
    std::string lines;
    for (auto& line : answer["errors"]) lines += "\n  " + line.get<std::string>();
    failure_ = "an error was logged after \"" + command + "\":" + lines;
  }
  if (answer.contains("failed") && failure_.empty())
    failure_ = "the driver could not do \"" + command + "\": " + answer["failed"].get<std::string>();
  return answer;
}

Bot::Screen Bot::Look() {
  json answer = Do("look");
  return {answer["scene"].get<std::string>(), Parse(answer)};
}

void Bot::Tap(const Seen& s, const std::string& why, double settle) {
  std::ostringstream line;
  line << "tap " << s.path << " (" << why << ")";
  last_.push_back(line.str());
  if (options_.trace) std::fprintf(stderr, "bot: %s\n", line.str().c_str());
  Do("tap " + std::to_string(s.tapX) + " " + std::to_string(s.tapY));
  Do("step " + std::to_string(settle));
}

void Bot::Wait(double seconds, const std::string& why) {
  last_.push_back("wait " + std::to_string(seconds) + " s (" + why + ")");
  if (options_.trace) std::fprintf(stderr, "bot: %s\n", last_.back().c_str());
  Do("step " + std::to_string(seconds));
}

bool Bot::Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

// Puts all digits of the text together: "1,250" gives 1250 and "x3" gives 3. A text without digits
// gives -1, which keeps it apart from a real 0.
int Bot::Number(const std::string& text) {
  int n = 0;
  bool any = false;
  for (char c : text)
    if (c >= '0' && c <= '9') {
      n = n * 10 + (c - '0');
      any = true;
    }
  return any ? n : -1;
}

// What a player could act on: the texts and the places that take a tap. Pictures that only move
// (confetti, glows) do not count as a change.
std::string Bot::Signature(const Screen& screen) {
  std::string sig = screen.scene;
  for (const Seen& s : screen.seen) {
    if (s.a <= kVisible || (s.text.empty() && !s.tappable)) continue;
    sig += s.path;
    sig += s.text;
    sig += s.sprite;
    // Positions count in steps of 4, so a small drift is no change: x of 101 and 103 both give 25,
    // and 104 gives 26.
    sig += std::to_string(static_cast<int>(s.x / 4)) + "," + std::to_string(static_cast<int>(s.y / 4));
    sig += s.tappable ? "T" : "-";
  }
  return sig;
}

void Bot::Fail(const std::string& why, const Screen& screen) {
  std::ostringstream out;
  out << why << "\nin scene " << screen.scene << ", the screen shows:";
  for (const Seen& s : screen.seen) {
    if (s.a <= kVisible) continue;
    if (s.text.empty() && !s.tappable) continue;
    out << "\n  " << (s.tappable ? "[tap] " : "      ") << s.path;
    if (!s.text.empty()) out << " \"" << s.text << "\"";
    if (!s.sprite.empty()) out << " (" << s.sprite << ")";
    if (s.r < 0.9f || s.g < 0.9f || s.b < 0.9f) out << " tinted " << s.r << "," << s.g << "," << s.b;
  }
  out << "\nthe last actions:";
  for (const std::string& line : last_) out << "\n  " << line;
  // Assigned last, because why can be failure_ itself, as Run() passes it.
  failure_ = out.str();
}

bool Bot::Run() {
  std::string previous;
  int unchanged = 0;
  while (failure_.empty()) {
    Screen screen = Look();
    if (!failure_.empty()) {
      Fail(failure_, screen);
      break;
    }
    std::string sig = Signature(screen);
    unchanged = sig == previous ? unchanged + 1 : 0;
    previous = std::move(sig);
    if (unchanged >= options_.stuckAfter) {
      Fail("stuck: the screen stayed the same for " + std::to_string(unchanged) + " actions", screen);
      break;
    }
    if (actions_ - actionsAtLastClear_ > options_.clearWithin) {
      Fail("no new stage cleared in " + std::to_string(options_.clearWithin) + " actions", screen);
      break;
    }
    ++actions_;
    // stagesCleared holds each stage once, so clearing an old stage again leaves the size alone
    // and does not count as progress.
    std::size_t cleared = met_.stagesCleared.size();
    // Act() returns false only from ActAtHome(), when Done() holds; failure_ is then empty and
    // Run() returns true.
    if (!Act(screen)) break;
    if (met_.stagesCleared.size() != cleared) actionsAtLastClear_ = actions_;
    while (last_.size() > options_.remembered) last_.pop_front();
    if (!failure_.empty()) Fail(failure_, Look());
  }
  return failure_.empty();
}

bool Bot::Act(const Screen& screen) {
  if (ActOnAds(screen)) return true;
  if (ActOnPurchase(screen)) return true;
  if (screen.scene == "Game") return ActInGame(screen);
  if (screen.scene == "Home" || screen.scene == "TutorialHome") return ActAtHome(screen);
  Wait(0.5, "scene " + screen.scene);
  return true;
}

// The interstitial closes at once; a video is watched to its reward.
bool Bot::ActOnAds(const Screen& screen) {
  if (!screen.Under("adScreens/")) return false;
  // While reward is not drawn the video still runs, and a close button that is already there is
  // left alone.
  if (screen.Under("adScreens/video") && !screen.Drawn("adScreens/video/reward")) {
    Wait(1, "the video plays");
    return true;
  }
  for (const Seen& s : screen.seen)
    if (s.tappable && Contains(s.path, "adScreens/") && s.EndsWith("closeButton")) {
      Tap(s, "the ad is over");
      return true;
    }
  Wait(0.5, "an ad opens");
  return true;
}

// The shop's confirmations, the store's sheet and their answers.
bool Bot::ActOnPurchase(const Screen& screen) {
  if (const Seen* s = screen.In("purchaseCheckDialog", "purchaseButton")) {
    Tap(*s, "buy it");
    return true;
  }
  for (const Seen& s : screen.seen)
    if (s.tappable && s.EndsWith("confirmButton") && Contains(s.path, "store")) {
      Tap(s, "the store's sheet");
      return true;
    }
  if (const Seen* s = screen.In("purchaseSuccessDialog", "okButton")) {
    // Counted at the answer, not at the tap that buys, so a failed purchase is not counted. After
    // a failure buyingCoins_ keeps its value, and if it was set ActInShop() tries again.
    ++met_.purchases;
    buyingCoins_ = false;
    Tap(*s, "bought");
    return true;
  }
  if (const Seen* s = screen.In("purchaseFailedDialog", "okButton")) {
    Tap(*s, "the purchase failed");
    return true;
  }
  if (const Seen* s = screen.In("notEnoughCoinsDialog", "okButton")) {
    buyingCoins_ = true;
    Tap(*s, "not enough coins: to the shop");
    return true;
  }
  return false;
}

// A coin package from the shop, then back.
bool Bot::ActInShop(const Screen& screen) {
  // False means nothing to buy, and the caller goes on: ActInGame() looks for the shop's close
  // button, ActAtHome() for its other steps.
  if (buyingCoins_) {
    for (const Seen& s : screen.seen)
      if (s.tappable && Contains(s.path, "coinPurchaseNode") && s.EndsWith("buyButton")) {
        Tap(s, "a coin package");
        return true;
      }
    Wait(0.5, "the shop opens on its coins");
    return true;
  }
  return false;
}

bool Bot::ActInGame(const Screen& screen) {
  // inPlay_ is dropped at a clear, a loss or the home screen, so this runs once a stage attempt
  // and allows one item again.
  if (!inPlay_) {
    inPlay_ = true;
    itemTried_ = false;
  }
  // Read on every look where it is drawn, since the clear window below records level_ and does not
  // look for the number itself.
  if (const Seen* level = screen.Drawn("goalBar/levelText")) level_ = Number(level->text);
  if (screen.Drawn("startEffectDialog/window/title")) {
    Wait(1, "the goals banner");
    return true;
  }
  if (const Seen* s = screen.In("tutorialDialog", "closeButton")) {
    Tap(*s, "the help pages");
    return true;
  }
  if (const Seen* s = screen.In("clearDialog", "nextButton")) {
    met_.stagesCleared.insert(level_);
    inPlay_ = false;
    Tap(*s, "stage " + std::to_string(level_) + " cleared");
    return true;
  }
  // Stands after the clear window: checked first, a text still drawn behind that window would keep
  // the bot waiting.
  if (screen.Shows(kClear)) {
    Wait(0.5, "the clear plays");
    return true;
  }
  if (const Seen* s = screen.In("shuffleImpossibleDialog", "okButton")) {
    Tap(*s, "no shuffle can help");
    return true;
  }
  if (const Seen* s = screen.In("continueDialog", "shuffleButton")) {
    // The draw is made once per offer. Repeated at each look, 0.7 would become 1 - 0.3 * 0.3 =
    // 0.91 after two looks.
    if (!offerSeen_) {
      offerSeen_ = true;
      const Seen* price = screen.Drawn("shuffleButton/cost/shuffleText");
      int cost = price ? Number(price->text) : 0;
      // No price, or a price without the coin picture, counts as affordable. A cost of 120 with
      // 100 coins is still tried in 0.7 * 0.3 = 0.21 of the offers.
      bool affordable = !price || !screen.Drawn("shuffleButton/cost/coin") || cost <= coins_;
      takeOffer_ = Chance(kTakeContinue) && (affordable || Chance(0.3));
    }
    if (takeOffer_) {
      ++met_.continues;
      offerSeen_ = false;
      Tap(*s, "continue");
      return true;
    }
    Wait(2, "let the offer run out");
    return true;
  }
  // The offer is gone from the screen, so the next one gets its own draw.
  offerSeen_ = false;
  if (const Seen* retry = screen.In("failedDialog", "retryButton")) {
    ++met_.losses;
    inPlay_ = false;
    if (Chance(kRetry)) {
      ++met_.retries;
      Tap(*retry, "retry");
    } else if (const Seen* home = screen.In("failedDialog", "homeButton")) {
      Tap(*home, "home after a loss");
    }
    return true;
  }
  if (ActOnLives(screen)) return true;
  if (screen.Under("shop")) {
    if (ActInShop(screen)) return true;
    for (const Seen& s : screen.seen)
      if (s.tappable && Contains(s.path, "shop") && s.EndsWith("closeButton")) {
        Tap(s, "leave the shop");
        return true;
      }
  }
  if (const Seen* s = screen.In("pauseDialog", "resumeButton")) {
    Tap(*s, "resume");
    return true;
  }
  return ActOnBoard(screen);
}

bool Bot::ActOnBoard(const Screen& screen) {
  // A tutorial points at an item: its button is lifted above the filter.
  for (const Seen& s : screen.seen)
    if (s.EndsWith("itemButton/pointer") && s.sprite == "hand_point") {
      std::string button = s.path.substr(0, s.path.size() - std::string("/pointer").size());
      for (const Seen& b : screen.seen)
        if (b.path == button && b.tappable) {
          ++met_.itemsUsed;
          Tap(b, "the item the tutorial points at");
          Wait(2, "the item plays");
          return true;
        }
    }

  // freeFaces holds what can be taken now and allFaces counts every face seen. With four faces of
  // a picture and two free, the pair goes to any; with two of two free, it goes to safe as well.
  std::map<std::string, std::vector<const Seen*>> freeFaces;
  std::map<std::string, int> allFaces;
  for (const Seen& s : screen.seen) {
    // Pictures pair; a stone, a bear, gold or a suitcase is never taken by a tap.
    if (!s.EndsWith("/face") || !Picture(s.sprite)) continue;
    ++allFaces[s.sprite];
    if (s.FreeFace()) freeFaces[s.sprite].push_back(&s);
  }
  std::vector<std::pair<const Seen*, const Seen*>> safe, any;
  for (auto& [sprite, faces] : freeFaces) {
    if (faces.size() < 2) continue;
    any.emplace_back(faces[0], faces[1]);
    // When every face of a picture is free, taking two of them cannot lock the others away.
    if (static_cast<int>(faces.size()) == allFaces[sprite]) safe.emplace_back(faces[0], faces[1]);
  }
  if (any.empty()) {
    Wait(0.5, "no free pair in sight");
    if (!screen.Under("/face")) return true;
    // A tutorial's step that waits for a tap anywhere.
    Seen centre;
    centre.path = "the screen's centre";
    centre.tapX = 360, centre.tapY = 640;
    Tap(centre, "a tutorial's word");
    return true;
  }

  // Now and then a held bomb, once a stage.
  if (!itemTried_ && Chance(kUseItem)) {
    // Set before the search, so a stage without a bomb in hand is not searched again.
    itemTried_ = true;
    for (const Seen& s : screen.seen)
      if (s.sprite == "item_puzzle_1" && s.EndsWith("/face/icon")) {
        // The count is an element of its own; it belongs to this icon when their x differ by less
        // than 1.5 times the icon's w.
        for (const Seen& count : screen.seen)
          if (count.EndsWith("/face/volume/count") && count.a > kVisible && Number(count.text) > 0 &&
              std::abs(count.x - s.x) < s.w * 1.5f) {
            ++met_.itemsUsed;
            Seen button = s;
            button.tapX = s.x + s.w / 2, button.tapY = s.y + s.h / 2;
            Tap(button, "a held bomb");
            Wait(3, "the bomb plays");
            return true;
          }
      }
  }

  // The pool is never empty: safe is taken only when it has a pair, and any was checked above.
  // Chance() is not drawn when safe is empty.
  auto& pool = !safe.empty() && !Chance(kCarelessPair) ? safe : any;
  auto [first, second] = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random_)];
  std::string why = "pair " + first->sprite;
  Seen a = *first, b = *second;
  Tap(a, why, kSelect);
  // The chosen tile is raised while it is selected and may now cover the other: the second tap
  // goes where the other is still seen.
  for (const Seen& s : Look().seen)
    if (s.tappable && s.EndsWith("/face") && s.sprite == b.sprite && std::abs(s.x - b.x) < 1 &&
        std::abs(s.y - b.y) < 1) {
      // Matched by sprite and by a position within 1, as other tiles can carry the same picture;
      // the tap point is the fresh one from this look.
      Tap(s, why);
      return true;
    }
  Wait(0, "the other of the pair is covered now");
  return true;
}

// The out-of-lives window: coins when there are enough, else a video or a day on the clock.
bool Bot::ActOnLives(const Screen& screen) {
  const Seen* buy = screen.In("lifeDialog", "purchaseButton");
  if (!buy) return false;
  // Stays or becomes -1 when the button's last text has no digits, and then coins are not spent.
  int price = -1;
  for (const Seen& s : screen.seen)
    if (Contains(s.path, "lifeDialog/") && Contains(s.path, "purchaseButton/") && !s.text.empty())
      price = Number(s.text);
  if (price > 0 && coins_ >= price) {
    ++met_.purchases;
    // The counter is read only at home, so the sum is kept up to date here; otherwise a second
    // purchase could count the same coins.
    coins_ -= price;
    Tap(*buy, "lives for coins");
    return true;
  }
  if (Chance(0.5))
    if (const Seen* video = screen.In("lifeDialog", "videoButton")) {
      ++met_.videos;
      Tap(*video, "a life for a video");
      return true;
    }
  for (const Seen& s : screen.seen)
    if (s.tappable && Contains(s.path, "lifeDialog") && s.EndsWith("closeButton")) {
      Tap(s, "no lives: wait for the refill");
      ++met_.daysMoved;
      // Do() leaves no line in last_, so a Wait of 0 s names the step for the report.
      Wait(0, "a day on the clock");
      Do("clock " + std::to_string(kDay));
      return true;
    }
  return false;
}

bool Bot::ActAtHome(const Screen& screen) {
  inPlay_ = false;
  if (const Seen* c = screen.Drawn("coinCounter/value")) coins_ = Number(c->text);
  if (const Seen* l = screen.Drawn("lifeCounter/value")) lives_ = Number(l->text);

  for (const Seen& s : screen.seen)
    if (s.tappable && Contains(s.path, "lastStageDialog/")) {
      met_.lastStageNotice = true;
      Tap(s, "the last-stage notice");
      return true;
    }
  if (screen.Under("loginBonusDialog/")) {
    const Seen* video = screen.In("loginBonusDialog", "movieButton");
    const Seen* get = screen.In("loginBonusDialog", "getButton");
    if (video && Chance(kVideoBonus)) {
      ++met_.loginBonuses;
      ++met_.videos;
      Tap(*video, "the login bonus doubled by a video");
      return true;
    }
    if (get) {
      ++met_.loginBonuses;
      Tap(*get, "the login bonus");
      return true;
    }
  }
  if (ActOnLives(screen)) return true;
  if (const Seen* s = screen.In("rateDialog", "laterButton")) {
    Tap(*s, "not now");
    return true;
  }
  if (const Seen* s = screen.In("videoCheckDialog", "videoButton")) {
    ++met_.videos;
    Tap(*s, "watch for more");
    return true;
  }
  // Whatever else is open and has one way out: its ok, get or close.
  for (const char* way : {"okButton", "getButton", "closeButton"})
    for (const Seen& s : screen.seen)
      if (s.tappable && s.EndsWith(way) && Contains(s.path, "Dialog/") && !Contains(s.path, "/filter/")) {
        // Buttons under /filter/ are left to the guide's rule below. The note keeps the path up to
        // the window: "a/xDialog/window/okButton" gives "a/xDialog".
        Tap(s, "close " + s.path.substr(0, s.path.find("/window")));
        return true;
      }

  // The guide lifts the button it wants above its filter.
  if (screen.scene == "TutorialHome") {
    for (const Seen& s : screen.seen)
      if (s.tappable && Contains(s.path, "/filter/") && s.EndsWith("Button") && !s.EndsWith("/filter")) {
        if (s.EndsWith("storyButton")) ++met_.storySteps;
        Tap(s, "where the guide points");
        return true;
      }
    if (const Seen* s = screen.In("messageDialog", "nextStepButton")) {
      Tap(*s, "the guide's last word");
      return true;
    }
    Wait(1, "the guide goes on");
    return true;
  }

  if (screen.Under("shopTab/") && ActInShop(screen)) return true;
  const Seen* play = screen.In("homeTab", "playButton");
  if (!play) {
    if (const Seen* home = screen.Tappable("tabBar/homeButton")) {
      Tap(*home, "back to the Home tab");
      return true;
    }
    Wait(1, "the story or a tab plays");
    return true;
  }

  // The effect marks a story step that is ready. Story and chest come before Done(), which does
  // not hold while either effect is drawn.
  if (screen.Drawn("storyButton/storyEffect"))
    if (const Seen* s = screen.Tappable("storyButton")) {
      ++met_.storySteps;
      Tap(*s, "the next story step");
      Wait(1, "the story opens");
      return true;
    }
  if (screen.Drawn("treasureChestButton/treasureEffect"))
    if (const Seen* s = screen.Tappable("treasureChestButton")) {
      ++met_.chests;
      Tap(*s, "a chest");
      Wait(3.5, "the chest opens");
      return true;
    }
  if (Done(screen)) return false;

  int cleared = static_cast<int>(met_.stagesCleared.size());
  // With dayEvery at 5 and the last day moved at 10 stages, the next one comes at 15.
  if (cleared - stagesAtLastDay_ >= options_.dayEvery) {
    stagesAtLastDay_ = cleared;
    ++met_.daysMoved;
    Wait(0, "a day on the clock");
    Do("clock " + std::to_string(kDay));
    return true;
  }
  // Number() gives -1 for a counter without digits, hence the test for 0 and above.
  if (coins_ >= 0 && coins_ < kFewCoins && !buyingCoins_ && Chance(kShopWhenFew))
    if (const Seen* plus = screen.Tappable("coinCounter/plusButton")) {
      buyingCoins_ = true;
      Tap(*plus, "few coins: to the shop");
      return true;
    }
  Tap(*play, "play");
  return true;
}

bool Bot::Done(const Screen& screen) const {
  if (screen.Drawn("storyButton/storyEffect") || screen.Drawn("treasureChestButton/treasureEffect"))
    return false;
  // The highest stage counts, not how many were cleared: rbegin() gives the largest number. With
  // stages at 20, stage 20 is enough; at 500 the last-stage notice must have been met too.
  int highest = met_.stagesCleared.empty() ? 0 : *met_.stagesCleared.rbegin();
  if (highest < options_.stages) return false;
  return options_.stages < kLastStage || met_.lastStageNotice;
}

}  // namespace playtest
