#include "engine/draw/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/controls/input.h"
#include "engine/core/log.h"
#include "engine/draw/texture.h"

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    unsigned version = 0;
  };
  std::unordered_map<TextureId, Uploaded> uploaded;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  int deviceWidth = 720, deviceHeight = 1280;
  bool minimised = false;

  ~Impl() {
    for (auto& [id, u] : uploaded)
      if (u.texture) SDL_DestroyTexture(u.texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }

  SDL_Texture* Texture(TextureId id) {
    const TextureData* data = textures::Get(id);
    if (!data) return nullptr;
    Uploaded& u = uploaded[id];
    if (u.texture && u.version == data->version) return u.texture;
    if (u.texture) {
      int w = 0, h = 0;
      SDL_QueryTexture(u.texture, nullptr, nullptr, &w, &h);
      if (w != data->width || h != data->height) {
        SDL_DestroyTexture(u.texture);
        u.texture = nullptr;
      }
    }
    if (!u.texture) {
      u.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, data->width,
                                    data->height);
      if (!u.texture) return nullptr;
      SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(u.texture, data->linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(u.texture, nullptr, data->pixels.data(), data->width * 4);
    u.version = data->version;
    return u.texture;
  }
};

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() = default;

bool Window::Open(const std::string& title, int deviceWidth, int deviceHeight, const std::string& iconPath) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  // Without a display SDL falls back to a driver that draws nowhere, and the game would run unseen
  // for ever. Only a driver asked for by name may do that.
  std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error_ = "found no display";
    return false;
  }
  impl_->deviceWidth = deviceWidth;
  impl_->deviceHeight = deviceHeight;
  SDL_Rect usable{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &usable);
  // 9:16, as tall as the display allows.
  int height = std::min(deviceHeight, static_cast<int>(usable.h * 0.92));
  int width = height * 9 / 16;
  if (width > usable.w) {
    width = usable.w;
    height = width * 16 / 9;
  }
  impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) {
    error_ = SDL_GetError();
    return false;
  }
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_RenderSetLogicalSize(impl_->renderer, deviceWidth, deviceHeight);
  if (SDL_Surface* icon = IMG_Load(iconPath.c_str())) {
    SDL_SetWindowIcon(impl_->window, icon);
    SDL_FreeSurface(icon);
  }
  SDL_StartTextInput();
  return true;
}

Window::Events Window::Pump() {
  Events events;
  SDL_Event e;
  auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        events.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !impl_->minimised) {
          impl_->minimised = true;
          events.paused = true;
        } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                   impl_->minimised) {
          impl_->minimised = false;
          events.resumed = true;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
          input::PointerDown(point(e.button.x, e.button.y), e.button.button == SDL_BUTTON_RIGHT ? 1 : 0);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
          input::PointerUp(point(e.button.x, e.button.y), e.button.button == SDL_BUTTON_RIGHT ? 1 : 0);
        break;
      case SDL_MOUSEMOTION:
        input::PointerMove(point(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(impl_->renderer, x, y, &lx, &ly);
        input::Wheel({lx, ly}, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        break;
      }
      case SDL_TEXTINPUT:
        input::Text(e.text.text);
        break;
      case SDL_TEXTEDITING: {
        // The system counts the caret in characters; the engine counts it in bytes.
        std::string_view text(e.edit.text);
        std::size_t caret = 0;
        for (int c = 0; c < e.edit.start && caret < text.size(); ++c) {
          ++caret;
          while (caret < text.size() && (static_cast<unsigned char>(text[caret]) & 0xC0) == 0x80) ++caret;
        }
        input::Editing(std::string(text), static_cast<int>(caret));
        break;
      }
      case SDL_KEYDOWN: {
        bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        switch (e.key.keysym.sym) {
          case SDLK_BACKSPACE:
            input::KeyPress(Key::Backspace);
            break;
          case SDLK_DELETE:
            input::KeyPress(Key::Delete);
            break;
          case SDLK_LEFT:
            input::KeyPress(Key::Left);
            break;
          case SDLK_RIGHT:
            input::KeyPress(Key::Right);
            break;
          case SDLK_UP:
            input::KeyPress(Key::Up);
            break;
          case SDLK_DOWN:
            input::KeyPress(Key::Down);
            break;
          case SDLK_HOME:
            input::KeyPress(Key::Home);
            break;
          case SDLK_END:
            input::KeyPress(Key::End);
            break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
            input::KeyPress(Key::Enter);
            break;
          case SDLK_ESCAPE:
            input::KeyPress(Key::Escape);
            break;
          case SDLK_TAB:
            input::KeyPress(Key::Tab);
            break;
          case SDLK_a:
            if (ctrl) input::KeyPress(Key::SelectAll);
            break;
          case SDLK_c:
            if (ctrl) input::KeyPress(Key::Copy);
            break;
          case SDLK_x:
            if (ctrl) input::KeyPress(Key::Cut);
            break;
          case SDLK_v:
            if (ctrl && SDL_HasClipboardText()) {
              char* text = SDL_GetClipboardText();
              input::Text(text ? text : "");
              SDL_free(text);
            }
            break;
          default:
            break;
        }
        break;
      }
      default:
        break;
    }
  }
  return events;
}

void Window::Present(const DrawList& list) {
  SDL_Renderer* r = impl_->renderer;
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  drawCalls_ = 0;
  std::size_t nextClear = 0;
  auto runClears = [&](std::size_t before) {
    while (nextClear < list.clears.size() && list.clears[nextClear].beforeBatch <= before) {
      const DrawClear& c = list.clears[nextClear++];
      SDL_RenderSetClipRect(r, nullptr);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, static_cast<Uint8>(c.color.r * 255), static_cast<Uint8>(c.color.g * 255),
                             static_cast<Uint8>(c.color.b * 255), 255);
      SDL_FRect area{c.area.x, c.area.y, c.area.width, c.area.height};
      SDL_RenderFillRectF(r, &area);
    }
  };
  auto& vertices = impl_->vertices;
  vertices.resize(list.vertices.size());
  for (std::size_t i = 0; i < list.vertices.size(); ++i) {
    const DrawVertex& v = list.vertices[i];
    auto byte = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    vertices[i] = {{v.position.x, v.position.y},
                   {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                   {v.uv.x, v.uv.y}};
  }
  auto& indices = impl_->indices;
  indices.assign(list.indices.begin(), list.indices.end());
  for (std::size_t bi = 0; bi < list.batches.size(); ++bi) {
    runClears(bi);
    const DrawBatch& b = list.batches[bi];
    if (b.clip.width >= 0) {
      SDL_Rect clip{static_cast<int>(b.clip.x), static_cast<int>(b.clip.y),
                    static_cast<int>(std::lround(b.clip.width)),
                    static_cast<int>(std::lround(b.clip.height))};
      SDL_RenderSetClipRect(r, &clip);
    } else {
      SDL_RenderSetClipRect(r, nullptr);
    }
    SDL_RenderGeometry(r, impl_->Texture(b.texture), vertices.data(), static_cast<int>(vertices.size()),
                       indices.data() + b.firstIndex, static_cast<int>(b.indexCount));
    ++drawCalls_;
  }
  runClears(list.batches.size());
  SDL_RenderPresent(r);
}

}  // namespace engine
