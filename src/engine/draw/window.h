// The desktop window: shows the device's screen scaled and centred, and turns window events into
// input and into the app's pause, resume and quit.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/draw_list.h"

namespace engine {

class Window {
 public:
  struct Events {
    bool quit = false;
    bool paused = false;   // minimised this frame
    bool resumed = false;  // restored this frame
  };

  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens a window at 9:16 that fits the display; the device's screen keeps its pixel size.
  // False, with the reason in Error(), when there is no display.
  bool Open(const std::string& title, int deviceWidth, int deviceHeight, const std::string& iconPath);
  const std::string& Error() const { return error_; }
  // The name of the renderer that draws it, as SDL names it ("opengl", "software", ...).
  const std::string& Renderer() const { return renderer_; }

  // Reads the window's events, feeding pointer and keyboard input.
  Events Pump();
  // Shows the list; false when the window already shows that picture, and nothing was drawn.
  bool Present(const DrawList& list);
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string error_, renderer_;
  int drawCalls_ = 0;
};

}  // namespace engine
