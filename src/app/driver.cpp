/*
 * Plays the game from text commands and answers in JSON. Do splits a line into words, turns it
 * into pointer, text or clock input and runs frames through Frame, which moves the manual clock,
 * runs one game frame and gathers its cost for the next stats command. Tappable searches what was
 * last drawn for points where a tap arrives; look and tap by name both build on it. Errors the
 * game logs are collected by a listener and leave with the next answer.
 */
#include "app/driver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/controls/input.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/draw/image.h"
#include "engine/draw/raster.h"
#include "engine/draw/render.h"
#include "engine/draw/screen.h"
#include "engine/text/text.h"
#include "platform/ad_network.h"
#include "platform/http.h"
#include "platform/open_url.h"
#include "platform/preference_store.h"

namespace app {
namespace {

using json = nlohmann::json;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kMaxStepFrames = 60 * 60 * 10;
// The driver's wall clock starts at a fixed instant, so that the same commands give the same run.
constexpr std::int64_t kStartUnixSeconds = 1'775'000'000;

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// The whole word must be a number: "12px" fails because parsing stops before its end. from_chars
// also reads "inf" and "nan", which the isfinite test turns away.
bool Number(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  auto index = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
  return values[std::min(index, values.size() - 1)];
}

}  // namespace

// A drawn graphic's node and a screen point where a tap reaches the control it belongs to. The
// node is not owned, so a Tap is only good until the next frame, which may destroy nodes.
struct Driver::Tap {
  engine::Node* node;
  engine::Vec2 point;
};

const char* Driver::Help() {
  return "commands, one a line:\n"
         "  step SECONDS | tap X Y | tap NAME | right X Y | move X Y | drag X1 Y1 X2 Y2 | type TEXT\n"
         "  clock SECONDS | pause | resume | look | shot FILE | stats\n";
}

// The clock and the log listener are set up before the game starts, so that startup already runs
// on the fixed time and its errors reach the first answer.
Driver::Driver(const Options& options) {
  engine::clock::SetManual(std::chrono::system_clock::time_point(std::chrono::seconds(kStartUnixSeconds)));
  logListener_ = engine::log::AddListener([this](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Error) errors_.emplace_back(message);
  });
  engine::render::SetRecording(true);
  // Links are not opened from a test run; they are logged.
  platform::SetUrlHandler([](const std::string& url) { engine::log::Info("A link would open: {}", url); });
  started_ = game_.Start(options, startError_);
  // Store writes made during startup are left out of the first stats.
  if (started_) commitsAtStats_ = platform::Prefs().Commits();
  // Gives look, shot and tap by name a drawn frame to work on from the first command. It counts in
  // the stats as well.
  if (started_) Frame();
}

// The listener holds this object and writes to errors_. It has to go before the members do,
// because game_ is declared first, is destroyed last and may still log while shutting down.
Driver::~Driver() { engine::log::RemoveListener(logListener_); }

void Driver::Frame() {
  // While a request or an ad load is out, frames keep real time, so that answers arrive after as
  // many frames as they would on a device.
  if (platform::http::InFlight() > 0 || platform::ads::InFlight() > 0) {
    // When the last frame is already longer ago than this, sleep_until returns at once, so slow
    // frames get no extra delay.
    auto next = lastFrame_ + std::chrono::nanoseconds(16'666'667);
    std::this_thread::sleep_until(next);
  }
  lastFrame_ = std::chrono::steady_clock::now();
  // The clock moves before the game frame, so the frame sees its own new time. The step is 1/60 s
  // rounded to whole nanoseconds; sixty frames add up to 1,000,000,020 ns.
  engine::clock::Advance(std::chrono::nanoseconds(16'666'667));
  auto cost = game_.Frame(kFrameSeconds);
  cpuMs_.push_back(cost.cpuMs);
  maxBatches_ = std::max(maxBatches_, cost.batches);
  ++frames_;
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

// Press and release fall in separate frames, so the game gets a frame with the button held. A tap
// therefore costs two frames of game time.
bool Driver::TapAt(float x, float y, int button) {
  engine::input::PointerMove({x, y});
  engine::input::PointerDown({x, y}, button);
  Frame();
  engine::input::PointerUp({x, y}, button);
  Frame();
  return true;
}

// The result keeps the drawing order, which tap by name relies on to find the topmost match. A
// graphic that is covered at all the points tried is left out.
std::vector<Driver::Tap> Driver::Tappable() {
  std::vector<Tap> taps;
  for (auto& entry : engine::render::Drawn()) {
    engine::Graphic* graphic = entry.graphic.get();
    if (!graphic) continue;
    engine::Node* target = engine::input::TapTarget(graphic->node());
    if (!target) continue;
    // The centre first, then a grid over the box: the first point whose tap reaches the control.
    const engine::Rect& r = entry.screen;
    // Up to 17 points are tried, none of them on the edge: a box at x 100 with width 50 gets grid
    // columns at 110, 120, 130 and 140.
    std::vector<engine::Vec2> points{r.Center()};
    for (int gy = 1; gy < 5; ++gy)
      for (int gx = 1; gx < 5; ++gx) points.push_back({r.x + r.width * gx / 5, r.y + r.height * gy / 5});
    for (auto& p : points) {
      engine::input::Hit hit = engine::input::Raycast(p);
      // The controls are compared, not the graphics, so a point where a button's label lies over
      // its picture still counts for the button.
      if (hit.graphic && engine::input::TapTarget(hit.graphic->node()) == target) {
        taps.push_back({&graphic->node(), p});
        break;
      }
    }
  }
  return taps;
}

json Driver::Look() {
  json nodes = json::array();
  std::vector<Tap> taps = Tappable();
  for (auto& entry : engine::render::Drawn()) {
    engine::Graphic* graphic = entry.graphic.get();
    if (!graphic) continue;
    json node;
    node["path"] = graphic->node().Path();
    node["rect"] = {entry.screen.x, entry.screen.y, entry.screen.width, entry.screen.height};
    node["color"] = {entry.color.r, entry.color.g, entry.color.b, entry.color.a};
    if (auto* image = dynamic_cast<engine::Image*>(graphic); image && image->GetSprite())
      node["sprite"] = image->GetSprite()->name;
    if (auto* text = dynamic_cast<engine::Text*>(graphic)) node["text"] = text->GetText();
    // A node gets "tap" only if Tappable found a point for it; others are listed without one.
    for (auto& tap : taps)
      if (tap.node == &graphic->node()) {
        node["tap"] = {tap.point.x, tap.point.y};
        break;
      }
    nodes.push_back(std::move(node));
  }
  return nodes;
}

// Each branch tests the word count and the numbers along with the name, so a known command with
// bad arguments falls through to the last branch and changes nothing in the game.
json Driver::Do(std::string_view command) {
  json answer;
  auto fail = [&](std::string reason) { answer["failed"] = std::move(reason); };
  std::vector<std::string> w = Words(command);
  double a = 0, b = 0, c = 0, d = 0;
  if (!started_) {
    fail("the game did not start: " + startError_);
  } else if (w.empty()) {
    fail("empty command");
  } else if (w[0] == "step" && w.size() == 2 && Number(w[1], a) && a >= 0) {
    // A part of a frame rounds up, so 0.01 s is 0.6 frames and runs one. The small subtraction
    // keeps a division that lands a hair above a whole number from adding a frame.
    int frames = static_cast<int>(std::ceil(a / kFrameSeconds - 1e-9));
    if (frames > kMaxStepFrames)
      fail("step takes at most 36000 seconds");
    else
      Step(frames);
  } else if ((w[0] == "tap" || w[0] == "right") && w.size() == 3 && Number(w[1], a) && Number(w[2], b)) {
    TapAt(static_cast<float>(a), static_cast<float>(b), w[0] == "right" ? 1 : 0);
  } else if (w[0] == "tap" && w.size() == 2) {
    const std::string& name = w[1];
    std::vector<Tap> taps = Tappable();
    const Tap* chosen = nullptr;
    for (auto& tap : taps) {
      std::string path = tap.node->Path();
      // A name matches a full path or its last parts, but only from a slash on: "Ok" finds
      // "Menu/Ok" and not "Menu/BookOk".
      if (path == name ||
          (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/'))
        chosen = &tap;  // the last one drawn is on top
    }
    if (!chosen)
      fail("no tap reaches a node named " + name);
    else
      TapAt(chosen->point.x, chosen->point.y, 0);
  } else if (w[0] == "move" && w.size() == 3 && Number(w[1], a) && Number(w[2], b)) {
    engine::input::PointerMove({static_cast<float>(a), static_cast<float>(b)});
    Frame();
  } else if (w[0] == "drag" && w.size() == 5 && Number(w[1], a) && Number(w[2], b) && Number(w[3], c) &&
             Number(w[4], d)) {
    constexpr int kSteps = 12;
    engine::Vec2 from{static_cast<float>(a), static_cast<float>(b)},
        to{static_cast<float>(c), static_cast<float>(d)};
    engine::input::PointerMove(from);
    engine::input::PointerDown(from);
    Frame();
    // The last step lands exactly on the end point before the release. A drag from 0 to 120 moves
    // 10 at a time and takes 14 frames with press and release.
    for (int i = 1; i <= kSteps; ++i) {
      engine::input::PointerMove(engine::Vec2::Lerp(from, to, static_cast<float>(i) / kSteps));
      Frame();
    }
    engine::input::PointerUp(to);
    Frame();
  } else if (w[0] == "type" && w.size() >= 2) {
    // The text is cut from the raw command and not from the split words, so blanks inside it
    // survive: "type a  b" keeps both.
    std::string_view rest = command.substr(command.find("type") + 4);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    engine::input::Text(std::string(rest));
    Frame();
  } else if (w[0] == "clock" && w.size() == 2 && Number(w[1], a)) {
    // Jumps the clock by whole seconds, 1.5 becoming 2, and then runs a single frame; unlike step,
    // it does not play the time in between. A negative number gives a negative offset.
    engine::clock::AddOffset(std::chrono::seconds(static_cast<std::int64_t>(std::llround(a))));
    Frame();
  } else if (w[0] == "pause" && w.size() == 1) {
    game_.Pause(true);
  } else if (w[0] == "resume" && w.size() == 1) {
    game_.Pause(false);
    Frame();
  } else if (w[0] == "look" && w.size() == 1) {
    answer["nodes"] = Look();
  } else if (w[0] == "shot" && w.size() == 2) {
    std::vector<std::uint8_t> rgba;
    // Draws the list of the last frame again without running a new one, so a shot does not move
    // the game on.
    const engine::DrawList& list = engine::render::Last();
    engine::raster::Draw(list, rgba);
    if (!engine::raster::SavePng(w[1], rgba, list.width, list.height)) fail("could not write " + w[1]);
  } else if (w[0] == "stats" && w.size() == 1) {
    answer["frames"] = frames_;
    answer["cpu_ms"] = {{"p50", Percentile(cpuMs_, 0.5)},
                        {"p99", Percentile(cpuMs_, 0.99)},
                        {"max", cpuMs_.empty() ? 0 : *std::max_element(cpuMs_.begin(), cpuMs_.end())}};
    answer["draw_calls"] = maxBatches_;
    // Counts the commits since the last stats; the baseline moves only after the difference is
    // taken, and the other figures start over below.
    answer["store_writes"] = platform::Prefs().Commits() - commitsAtStats_;
    commitsAtStats_ = platform::Prefs().Commits();
    cpuMs_.clear();
    maxBatches_ = 0;
    frames_ = 0;
  } else {
    fail("unknown or malformed command: " + std::string(command));
  }
  answer["scene"] = engine::scenes::ActiveName();
  answer["sounds"] = engine::audio::TakePlayed();
  answer["errors"] = errors_;
  // Cleared once copied, so an error shows up in one answer only.
  errors_.clear();
  return answer;
}

}  // namespace app
