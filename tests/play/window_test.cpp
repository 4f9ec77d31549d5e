// The real window draws what the driver's shot draws, on every renderer: GL, SDL's software renderer
// and whatever SDL picks by itself. The screens are taken from a play (Home with the arrival's popup,
// Home, a full board, the clear window with its turning rays), then shown one after the other in a
// window on an X server of the test's own, and the window's pixels, read back from the server, are
// held to the shot of the same frame.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/draw/raster.h"
#include "engine/draw/render.h"
#include "engine/draw/window.h"
#include "play_fixture.h"
#include "support/virtual_display.h"

// Last: Xlib's macros (None, Bool, Status) would change the meaning of the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// SDL's start on X11 opens the session's message bus, whose library keeps its connection for the life
// of the process; the leak checker is told that this is not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace playtest {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
// A screen on which the window opens at the device's size, so that pixels meet one to one.
constexpr int kDisplayWidth = 1000, kDisplayHeight = 1400;
// Renderers part on the edges of shapes and in rounding: a pixel counts as wrong only past this much
// in a channel, and a few of them are allowed.
constexpr int kChannelTolerance = 48;
constexpr double kWrongShare = 0.005;

struct Screen {
  std::string name;
  engine::DrawList list;
};

// The window's pixels as the X server holds them, RGBA; empty when no window of the size is shown.
std::vector<std::uint8_t> ReadWindow(Display* display) {
  ::Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, root, &root, &parent, &children, &count);
  ::Window shown = 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.width == kWidth &&
        a.height == kHeight)
      shown = children[i];
  }
  if (children) XFree(children);
  std::vector<std::uint8_t> rgba;
  if (!shown) return rgba;
  XImage* image = XGetImage(display, shown, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  if (!image) return rgba;
  rgba.resize(std::size_t{kWidth} * kHeight * 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      unsigned long p = XGetPixel(image, x, y);
      std::uint8_t* out = &rgba[(std::size_t{static_cast<unsigned>(y)} * kWidth + x) * 4];
      out[0] = static_cast<std::uint8_t>((p & image->red_mask) >> 16);
      out[1] = static_cast<std::uint8_t>((p & image->green_mask) >> 8);
      out[2] = static_cast<std::uint8_t>(p & image->blue_mask);
      out[3] = 255;
    }
  XDestroyImage(image);
  return rgba;
}

// The share of the window's pixels that differ by more than the tolerance from every pixel of the
// shot within one pixel of theirs: renderers may round an edge to the next pixel, not move a picture.
double WrongShare(const std::vector<std::uint8_t>& shot, const std::vector<std::uint8_t>& shown) {
  if (shot.size() != shown.size() || shot.empty()) return 1;
  auto at = [](int x, int y) { return (static_cast<std::size_t>(y) * kWidth + x) * 4; };
  std::size_t wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      int best = 255;
      for (int dy = -1; dy <= 1 && best > kChannelTolerance; ++dy)
        for (int dx = -1; dx <= 1 && best > kChannelTolerance; ++dx) {
          int nx = std::clamp(x + dx, 0, kWidth - 1), ny = std::clamp(y + dy, 0, kHeight - 1);
          int worst = 0;
          for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(static_cast<int>(shown[at(x, y) + c]) - shot[at(nx, ny) + c]));
          best = std::min(best, worst);
        }
      wrong += best > kChannelTolerance;
    }
  return static_cast<double>(wrong) / (static_cast<double>(kWidth) * kHeight);
}

class WindowPicture : public PlayTest {
 protected:
  void Keep(const std::string& name) { screens.push_back({name, engine::render::Last()}); }
  std::vector<Screen> screens;
};

TEST_F(WindowPicture, EveryRendererDrawsWhatTheShotDraws) {
  testenv::VirtualDisplay x(kDisplayWidth, kDisplayHeight);
  ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
  ::setenv("SDL_VIDEODRIVER", "x11", 1);

  ArrangeReturning(450, {{UserData::BombKey, 3}});
  Launch();
  ASSERT_TRUE(Until([&] { return CanTap("closeButton"); })) << "the arrival's popup did not open";
  Step(1);
  Keep("Home with the arrival's popup");
  ASSERT_TRUE(Play()) << "stage 451 did not start";
  Keep("a full board");
  Quit();
  Until([&] { return !TapPastArrival() && CanTap("playButton"); });
  Step(2);
  Keep("Home");

  NewPlayer();
  ArrangeReturning(11);
  Launch();
  ASSERT_TRUE(Play());
  ASSERT_TRUE(PlayToClear());
  Step(1.5);
  Keep("the clear window");

  Display* display = XOpenDisplay(x.Name().c_str());
  ASSERT_NE(display, nullptr);
  for (const char* renderer : {"opengl", "software", ""}) {
    std::string which = *renderer ? renderer : "SDL's choice";
    if (*renderer)
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
    else
      SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    auto window = std::make_unique<engine::Window>();
    ASSERT_TRUE(window->Open("Orbelle", kWidth, kHeight, testenv::AssetsDir() + "/icon.png"))
        << window->Error();
    // Each screen after the other in the same window, each shown twice: what the window keeps from one
    // picture to the next must never show through.
    for (const Screen& screen : screens) {
      std::vector<std::uint8_t> shot, shown;
      engine::raster::Draw(screen.list, shot);
      double wrong = 1;
      for (int attempt = 0; attempt < 20 && wrong > kWrongShare; ++attempt) {
        window->Pump();
        window->Present(screen.list);
        XSync(display, 0);
        shown = ReadWindow(display);
        wrong = WrongShare(shot, shown);
        if (wrong > kWrongShare) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      EXPECT_LE(wrong, kWrongShare) << which << " (" << window->Renderer() << "), " << screen.name;
      if (std::getenv("ORBELLE_SAVE_PICTURES") && !shown.empty()) {
        std::string base = which + " - " + screen.name;
        engine::raster::SavePng(base + " (window).png", shown, kWidth, kHeight);
        engine::raster::SavePng(base + " (shot).png", shot, kWidth, kHeight);
      }
    }
    window.reset();
  }
  XCloseDisplay(display);
}

}  // namespace
}  // namespace playtest
