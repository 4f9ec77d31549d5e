// A seeded monkey at the game: it taps what it sees and where it likes, drags, types, pauses, moves
// the wall clock either way and starts the game again, in every scene, while the server is by turns
// well, slow, failing and talking nonsense. Nothing may throw out of a task or a frame, and taps must
// never stay blocked: some control is always in reach, and the busy overlay always clears.
//
// ORBELLE_MONKEY_FRAMES (default 3000) and ORBELLE_MONKEY_SEED (default 1) set the length and the
// seed; a long run is several seeds side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>

#include "moody_server.h"
#include "play_fixture.h"

namespace {

using playtest::json;
using playtest::MoodyServer;
using playtest::Seen;

constexpr int kFramesPerSecond = 60;
// Longer than any wait the game makes with a control out of reach (a request's time-out included).
constexpr int kBlockedFrames = 90 * kFramesPerSecond;
// The mood holds for about this many frames before the next draw.
constexpr int kMoodFrames = 40 * kFramesPerSecond;
// How often the monkey looks at the screen at least, and how often it taps something it saw.
constexpr long kLookFrames = 3 * kFramesPerSecond;
constexpr double kTapSeenShare = 0.45;
// A long run says how far it has come this often.
constexpr long kProgressFrames = 20000;
// How long one launch of the game lasts before the monkey starts it again, at most.
constexpr int kLaunchFrames = 30000;

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  return std::strtol(text, nullptr, 10);
}

// Log lines that say an exception left the work it was thrown in.
bool IsUncaught(const std::string& line) {
  for (const char* mark : {"A task ended with", "A task step threw", "A frame step threw", "threw:"})
    if (line.find(mark) != std::string::npos) return true;
  return false;
}

class Monkey : public playtest::PlayTest {
 protected:
  struct Way {
    const char* what;
    bool freshPlayer;
    bool returning;  // a fresh player who has played before
    bool debug;
    const char* scene;
  };

  void Run(long frames, std::uint64_t seed) {
    random_.seed(seed);
    adjust = [this](app::Options& options) {
      options.server = moody_->Base();
      options.debug = launch_.debug;
      options.scene = launch_.scene;
    };
    static const Way kWays[] = {
        {"a new player", true, false, false, ""},
        {"the same player again", false, false, false, ""},
        {"the developer buttons", false, false, true, ""},
        {"the stage tools", false, false, true, "StageSelect"},
        {"a returning player", true, true, false, ""},
        {"the same player again", false, false, false, ""},
    };
    // A short run still starts the game in several ways.
    long span = std::clamp(frames / 5, 600L, static_cast<long>(kLaunchFrames));
    for (std::size_t next = 0; frames_ < frames; ++next) {
      launch_ = kWays[next % std::size(kWays)];
      if (launch_.freshPlayer || !moody_) Fresh(seed + next);
      if (HasFatalFailure()) return;
      ++launches_;
      Launch(static_cast<int>(Pick(1, 1 << 20)));
      if (HasFatalFailure()) return;
      Play(std::min(frames, frames_ + Pick(span / 2, span)));
      if (HasFailure()) return;
    }
    driver.reset();
    requests_ += moody_->Requests();
    std::cout << "monkey: " << frames_ << " frames, " << actions_ << " actions, " << launches_
              << " launches, " << requests_ << " requests; scenes entered:";
    for (auto& [scene, count] : scenes_) std::cout << " " << scene << " " << count;
    std::cout << "\nmonkey: " << distinct_.size() << " kinds of error line\n";
    for (auto& [line, count] : distinct_) std::cout << "  " << count << " x " << line.substr(0, 160) << "\n";
  }

 private:
  // A player of their own, on a server of their own, reached only through the moody one.
  void Fresh(std::uint64_t seed) {
    driver.reset();
    if (moody_) requests_ += moody_->Requests();
    moody_.reset();
    NewPlayer();
    if (launch_.returning)
      ArrangeReturning(static_cast<int>(Pick(1, 120)), {{UserData::CoinKey, Pick(0, 3000)}});
    StartServer();
    if (HasFatalFailure()) return;
    moody_ = std::make_unique<MoodyServer>(server->BaseAddress(), seed);
  }

  long Pick(long least, long most) { return std::uniform_int_distribution<long>(least, most)(random_); }
  double Chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }

  json Act(const std::string& command) {
    ++actions_;
    json answer = Do(command);
    for (auto& line : answer["errors"]) {
      std::string text = line.get<std::string>();
      ++distinct_[Shape(text)];
      EXPECT_FALSE(IsUncaught(text)) << "after '" << command << "' in " << scene_ << ": " << text;
    }
    return answer;
  }
  // A log line without its numbers, so that lines of one kind count together.
  static std::string Shape(const std::string& line) {
    std::string shape;
    for (char c : line)
      if (!(c >= '0' && c <= '9')) shape += c;
    return shape;
  }

  void Play(long until) {
    long sinceMood = 0, lastReach = frames_, busySince = -1, lastLook = -kLookFrames;
    std::vector<Seen> seen;
    while (frames_ < until && !HasFailure()) {
      if (frames_ - sinceMood > kMoodFrames) {
        sinceMood = frames_;
        double draw = Chance();
        moody_->SetMood(draw < 0.5    ? MoodyServer::Mood::Well
                        : draw < 0.65 ? MoodyServer::Mood::Slow
                        : draw < 0.85 ? MoodyServer::Mood::Failing
                                      : MoodyServer::Mood::Nonsense);
      }
      // A look costs more than many frames: the monkey looks before it taps what it sees, and at
      // least every few seconds to tell whether taps are blocked.
      bool tapSeen = Chance() < kTapSeenShare;
      if (tapSeen || frames_ - lastLook >= kLookFrames) {
        lastLook = frames_;
        seen = Look();
        bool reach = false, busy = false;
        for (const Seen& s : seen) {
          reach |= s.tappable;
          busy |= s.path.find("busyOverlay/dim") != std::string::npos && s.a > 0;
        }
        if (reach) lastReach = frames_;
        if (!busy) busySince = -1;
        if (busy && busySince < 0) busySince = frames_;
        ASSERT_LT(frames_ - lastReach, kBlockedFrames)
            << "nothing in reach on " << scene_ << " under a server "
            << MoodyServer::Name(moody_->CurrentMood());
        ASSERT_TRUE(busySince < 0 || frames_ - busySince < kBlockedFrames)
            << "the busy overlay stays on " << scene_;
      }
      std::vector<const Seen*> taps;
      if (tapSeen)
        for (const Seen& s : seen)
          if (s.tappable) taps.push_back(&s);
      json answer = Move(taps);
      std::string scene = answer["scene"].get<std::string>();
      if (scene != scene_) {
        scene_ = scene;
        ++scenes_[scene];
        lastReach = frames_;
      }
      Count();
    }
  }

  json Move(const std::vector<const Seen*>& taps) {
    auto point = [&] { return std::to_string(Pick(0, 720)) + " " + std::to_string(Pick(0, 1280)); };
    if (!taps.empty()) {
      const Seen& s = *taps[static_cast<std::size_t>(Pick(0, static_cast<long>(taps.size()) - 1))];
      return Act("tap " + std::to_string(s.tapX) + " " + std::to_string(s.tapY));
    }
    double draw = Chance();
    if (draw < 0.25) return Act("tap " + point());
    if (draw < 0.35) return Act("drag " + point() + " " + point());
    if (draw < 0.39) return Act("right " + point());
    if (draw < 0.43) return Act("move " + point());
    if (draw < 0.52) {
      static const char* kTexts[] = {"a",          "hello",      "12345678",
                                     "パスワード", "ABCDE23456", "🌸🌸",
                                     "  ",         "%s%n{0}",    "'; DROP TABLE players; --"};
      std::string text = kTexts[Pick(0, std::size(kTexts) - 1)];
      if (Chance() < 0.1) text = std::string(static_cast<std::size_t>(Pick(100, 400)), 'x');
      return Act("type " + text);
    }
    if (draw < 0.56) {
      Act("pause");
      Act("step " + std::to_string(Pick(0, 3)));
      return Act("resume");
    }
    if (draw < 0.60) {
      // Mostly small moves, now and then days, either way.
      long seconds = Chance() < 0.7 ? Pick(-600, 3600) : Pick(-3 * 86400, 5 * 86400);
      return Act("clock " + std::to_string(seconds));
    }
    return Act("step " + std::to_string(Pick(1, 180) / 60.0));
  }

  void Count() {
    if (actions_ - counted_ < 20) return;
    counted_ = actions_;
    long before = frames_;
    frames_ += Act("stats")["frames"].get<long>();
    if (frames_ / kProgressFrames != before / kProgressFrames)
      std::cout << "monkey: " << frames_ << " frames, on " << scene_ << std::endl;
  }

  std::mt19937_64 random_;
  std::unique_ptr<MoodyServer> moody_;
  Way launch_{"", false, false, false, ""};
  long frames_ = 0, actions_ = 0, counted_ = 0, launches_ = 0, requests_ = 0;
  std::string scene_;
  std::map<std::string, int> scenes_;
  std::map<std::string, int> distinct_;
};

TEST_F(Monkey, PlaysEverySceneWithAServerOfMoodsAndNeverGetsStuck) {
  Run(EnvNumber("ORBELLE_MONKEY_FRAMES", 3000),
      static_cast<std::uint64_t>(EnvNumber("ORBELLE_MONKEY_SEED", 1)));
}

}  // namespace
