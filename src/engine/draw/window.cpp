#include "engine/draw/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/controls/input.h"
#include "engine/core/log.h"
#include "engine/draw/alpha_mask.h"
#include "engine/draw/damage.h"
#include "engine/draw/texture.h"
#include "engine/draw/turned_quad.h"

namespace engine {

namespace {

// Whether the renderer is GL drawn on the CPU (Mesa's llvmpipe and softpipe, and the like).
bool SoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      !std::string_view(info.name).starts_with("opengl"))
    return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string_view text(reinterpret_cast<const char*>(name));
  for (std::string_view cpu :
       {"llvmpipe", "softpipe", "Software Rasterizer", "GDI Generic", "Apple Software Renderer"})
    if (text.find(cpu) != std::string_view::npos) return true;
  return false;
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    unsigned version = 0;
    AlphaMask mask;  // on the software renderer: where the picture is wholly transparent
  };
  std::unordered_map<TextureId, Uploaded> uploaded;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  int deviceWidth = 720, deviceHeight = 1280;
  bool minimised = false;
  // SDL's own software renderer goes wrong on large textured triangles (whole parts of an atlas
  // show in the wrong place), so it is handed rectangles as copies wherever the list has them.
  bool software = false;
  // An unchanged frame is not presented again, as the window still shows it. The software renderer
  // keeps the picture in a texture of the device's size, and redraws only what changed in it.
  SDL_Texture* frame = nullptr;
  int frameWidth = 0, frameHeight = 0;
  Damage damage;
  bool showAgain = true;  // the window lost its picture (shown, exposed, resized)

  bool EnsureFrame(int width, int height);
  void Draw(const DrawList& list, const SDL_Rect& area, int& drawCalls);
  static constexpr float kSoftwareTriangleSide = 128;
  std::vector<SDL_Vertex> pieces;
  static void Split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                    std::vector<SDL_Vertex>& out);
  static std::size_t DropBlank(std::vector<SDL_Vertex>& pieces, std::size_t from, const SDL_Rect& clip,
                               const AlphaMask* mask);
  bool CopyQuad(SDL_Texture* texture, const TextureData* data, const int* tri);
  // A large turned sprite is drawn on the CPU by the window itself into `layer`, a picture of the
  // frame's size, and laid over the frame as a copy.
  static constexpr int kOwnQuadArea = 256 * 256;
  SDL_Texture* layer = nullptr;
  std::vector<std::pair<int, int>> layerShown;
  static constexpr int kLayerBand = 16;
  bool TurnedQuad(const TextureData* data, const int* tri, const SDL_Rect& clip);

  ~Impl() {
    if (layer) SDL_DestroyTexture(layer);
    if (frame) SDL_DestroyTexture(frame);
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
    if (software) u.mask.Build(*data);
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
  auto openWindow = [&] {
    impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) error_ = SDL_GetError();
    return impl_->window != nullptr;
  };
  if (!openWindow()) return false;
  // SDL's software renderer draws into the window's surface, which SDL would otherwise show through
  // a GL texture of its own: on a machine without a GPU that is a second, software GL renderer
  // drawing every frame again. Set in the environment, the hint wins over this.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
  // GL drawn on the CPU costs several times what SDL's software renderer does for the same picture,
  // most of it in the rasteriser's threads. Unless a renderer was asked for by name, such a GL gives
  // way to the software renderer, on a window of its own, since GL has made this one its own.
  if (impl_->renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && SoftwareGl(impl_->renderer)) {
    SDL_DestroyRenderer(impl_->renderer);
    SDL_DestroyWindow(impl_->window);
    impl_->renderer = nullptr;
    if (!openWindow()) return false;
  }
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_RenderSetLogicalSize(impl_->renderer, deviceWidth, deviceHeight);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name) renderer_ = info.name;
  impl_->software = renderer_ == "software";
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
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        impl_->damage.Invalidate();
        impl_->showAgain = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          impl_->showAgain = true;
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

bool Window::Impl::EnsureFrame(int width, int height) {
  if (frame && frameWidth == width && frameHeight == height) return true;
  if (frame) SDL_DestroyTexture(frame);
  if (layer) SDL_DestroyTexture(layer);
  frame = layer = nullptr;
  if (!SDL_RenderTargetSupported(renderer)) return false;
  frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!frame) return false;
  SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
  layer = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (layer) SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
  frameWidth = width;
  frameHeight = height;
  damage.Invalidate();
  return true;
}

// Two triangles that make an axis-aligned rectangle, of one colour, showing an axis-aligned part of
// their texture: drawn as one copy of that part. False when they are anything else.
bool Window::Impl::CopyQuad(SDL_Texture* texture, const TextureData* data, const int* tri) {
  std::array<int, 4> corners{};
  int count = 0;
  for (int k = 0; k < 6; ++k)
    if (std::find(corners.begin(), corners.begin() + count, tri[k]) == corners.begin() + count) {
      if (count == 4) return false;
      corners[count++] = tri[k];
    }
  if (count != 4) return false;
  const SDL_Vertex& first = vertices[corners[0]];
  float x0 = first.position.x, x1 = x0, y0 = first.position.y, y1 = y0;
  for (int c : corners) {
    const SDL_Vertex& v = vertices[c];
    if (v.color.r != first.color.r || v.color.g != first.color.g || v.color.b != first.color.b ||
        v.color.a != first.color.a)
      return false;
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  if (x1 <= x0 || y1 <= y0) return false;
  // Each corner at a corner of the box, each corner of the box taken once, and u following x, v following y.
  int seen = 0;
  float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
  for (int c : corners) {
    const SDL_Vertex& v = vertices[c];
    bool left = v.position.x == x0, top = v.position.y == y0;
    if ((!left && v.position.x != x1) || (!top && v.position.y != y1)) return false;
    seen |= 1 << (left * 2 + top);
    (left ? uLeft : uRight) = v.tex_coord.x;
    (top ? vTop : vBottom) = v.tex_coord.y;
  }
  if (seen != 0xF) return false;
  for (int c : corners) {
    const SDL_Vertex& v = vertices[c];
    if (v.tex_coord.x != (v.position.x == x0 ? uLeft : uRight) ||
        v.tex_coord.y != (v.position.y == y0 ? vTop : vBottom))
      return false;
  }
  // The two triangles share a diagonal, so that together they cover the box once.
  int shared = 0;
  for (int a = 0; a < 3; ++a)
    for (int b = 3; b < 6; ++b) shared += tri[a] == tri[b];
  if (shared != 2) return false;
  SDL_FRect to{x0, y0, x1 - x0, y1 - y0};
  // A plain colour is a fill: stretching the little white picture over the screen, as a copy, costs
  // the software renderer a scaled picture made anew at every draw.
  if (!texture || !data || data == textures::Get(kWhiteTexture)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, first.color.r, first.color.g, first.color.b, first.color.a);
    SDL_RenderFillRectF(renderer, &to);
    return true;
  }
  auto texel = [](float t, int size) { return static_cast<int>(std::lround(t * static_cast<float>(size))); };
  int sx0 = texel(std::min(uLeft, uRight), data->width), sx1 = texel(std::max(uLeft, uRight), data->width);
  int sy0 = texel(std::min(vTop, vBottom), data->height), sy1 = texel(std::max(vTop, vBottom), data->height);
  if (sx1 <= sx0 || sy1 <= sy0) return false;
  SDL_Rect from{sx0, sy0, sx1 - sx0, sy1 - sy0};
  int flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(texture, first.color.r, first.color.g, first.color.b);
  SDL_SetTextureAlphaMod(texture, first.color.a);
  SDL_RenderCopyExF(renderer, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

// Two triangles that make a parallelogram of one colour, with the texture laid evenly over it, large
// enough on the screen to be worth it: drawn by the window's own rasteriser. False when they are
// anything else, or small.
bool Window::Impl::TurnedQuad(const TextureData* data, const int* tri, const SDL_Rect& clip) {
  if (!layer || !data || data->pixels.empty()) return false;
  // The corner of each triangle that the other lacks, and the two they share.
  int alone[2] = {-1, -1}, shared[2] = {-1, -1}, sharedCount = 0;
  for (int a = 0; a < 3; ++a) {
    bool inOther = false;
    for (int b = 3; b < 6; ++b) inOther |= tri[a] == tri[b];
    if (!inOther)
      alone[0] = tri[a];
    else if (sharedCount < 2)
      shared[sharedCount++] = tri[a];
    else
      return false;
  }
  for (int b = 3; b < 6; ++b)
    if (tri[b] != shared[0] && tri[b] != shared[1]) alone[1] = tri[b];
  if (sharedCount != 2 || alone[0] < 0 || alone[1] < 0 || alone[0] == alone[1] || shared[0] == shared[1])
    return false;
  const SDL_Vertex &a = vertices[alone[0]], &c = vertices[alone[1]], &b = vertices[shared[0]],
                   &d = vertices[shared[1]];
  auto sameColor = [&](const SDL_Vertex& v) {
    return v.color.r == a.color.r && v.color.g == a.color.g && v.color.b == a.color.b &&
           v.color.a == a.color.a;
  };
  if (!sameColor(b) || !sameColor(c) || !sameColor(d)) return false;
  // A parallelogram: its diagonals share their middle, in place and in the texture.
  auto near = [](float p, float q, float by) { return std::fabs(p - q) <= by; };
  if (!near(a.position.x + c.position.x, b.position.x + d.position.x, 0.01f) ||
      !near(a.position.y + c.position.y, b.position.y + d.position.y, 0.01f) ||
      !near(a.tex_coord.x + c.tex_coord.x, b.tex_coord.x + d.tex_coord.x, 1e-5f) ||
      !near(a.tex_coord.y + c.tex_coord.y, b.tex_coord.y + d.tex_coord.y, 1e-5f))
    return false;
  float x0 = std::min({a.position.x, b.position.x, c.position.x, d.position.x});
  float x1 = std::max({a.position.x, b.position.x, c.position.x, d.position.x});
  float y0 = std::min({a.position.y, b.position.y, c.position.y, d.position.y});
  float y1 = std::max({a.position.y, b.position.y, c.position.y, d.position.y});
  SDL_Rect quad{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
  quad.w = static_cast<int>(std::ceil(x1)) - quad.x;
  quad.h = static_cast<int>(std::ceil(y1)) - quad.y;
  SDL_Rect frameBox{0, 0, frameWidth, frameHeight}, within{}, box{};
  if (!SDL_IntersectRect(&quad, &clip, &within) || !SDL_IntersectRect(&within, &frameBox, &box))
    return true;  // nothing of it shows
  if (static_cast<long>(box.w) * box.h < kOwnQuadArea) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(layer, &box, &pixels, &pitch) != 0) return false;
  auto corner = [](const SDL_Vertex& v) {
    return QuadCorner{v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
  };
  auto edge = [](const SDL_Vertex& to, const SDL_Vertex& from) {
    return QuadCorner{to.position.x - from.position.x, to.position.y - from.position.y,
                      to.tex_coord.x - from.tex_coord.x, to.tex_coord.y - from.tex_coord.y};
  };
  const std::uint8_t rgba[4] = {a.color.r, a.color.g, a.color.b, a.color.a};
  DrawTurnedQuad(*data, corner(a), edge(b, a), edge(d, a), rgba, {box.x, box.y, box.w, box.h},
                 static_cast<std::uint32_t*>(pixels), pitch / 4, layerShown);
  SDL_UnlockTexture(layer);
  // Laid over the frame in bands of rows, each as wide as what shows in it: the transparent corners
  // and rims of a turned sprite cost nothing.
  for (int top = 0; top < box.h; top += kLayerBand) {
    int left = box.w, right = -1;
    for (int row = top; row < std::min(box.h, top + kLayerBand); ++row) {
      auto [first, last] = layerShown[static_cast<std::size_t>(row)];
      if (first > last) continue;
      left = std::min(left, first);
      right = std::max(right, last);
    }
    if (right < left) continue;
    SDL_Rect band{box.x + left, box.y + top, right - left + 1, std::min(kLayerBand, box.h - top)};
    SDL_RenderCopy(renderer, layer, &band, &band);
  }
  return true;
}

// SDL's software triangles overflow their texture arithmetic past a few hundred pixels a side; a
// triangle is split at its edges' midpoints until each piece is well inside that.
void Window::Impl::Split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                         std::vector<SDL_Vertex>& out) {
  float width = std::max({a.position.x, b.position.x, c.position.x}) -
                std::min({a.position.x, b.position.x, c.position.x});
  float height = std::max({a.position.y, b.position.y, c.position.y}) -
                 std::min({a.position.y, b.position.y, c.position.y});
  if (width <= kSoftwareTriangleSide && height <= kSoftwareTriangleSide) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  auto middle = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    auto half = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return SDL_Vertex{{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                      {half(p.color.r, q.color.r), half(p.color.g, q.color.g), half(p.color.b, q.color.b),
                       half(p.color.a, q.color.a)},
                      {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
  };
  SDL_Vertex ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
  Split(a, ab, ca, out);
  Split(ab, b, bc, out);
  Split(ca, bc, c, out);
  Split(ab, bc, ca, out);
}

// Leaves out, from the pieces from `from` on, those that would draw nothing: wholly outside the clip,
// wholly transparent in their colours, or over a part of their texture that is wholly transparent.
// SDL's software triangles cost about as much for a pixel that blends nothing as for any other.
std::size_t Window::Impl::DropBlank(std::vector<SDL_Vertex>& pieces, std::size_t from, const SDL_Rect& clip,
                                    const AlphaMask* mask) {
  std::size_t kept = from;
  for (std::size_t t = from; t + 2 < pieces.size(); t += 3) {
    const SDL_Vertex* p = &pieces[t];
    float x0 = std::min({p[0].position.x, p[1].position.x, p[2].position.x});
    float x1 = std::max({p[0].position.x, p[1].position.x, p[2].position.x});
    float y0 = std::min({p[0].position.y, p[1].position.y, p[2].position.y});
    float y1 = std::max({p[0].position.y, p[1].position.y, p[2].position.y});
    bool outside = x1 < static_cast<float>(clip.x) - 1 || x0 > static_cast<float>(clip.x + clip.w) + 1 ||
                   y1 < static_cast<float>(clip.y) - 1 || y0 > static_cast<float>(clip.y + clip.h) + 1;
    bool unseen = p[0].color.a == 0 && p[1].color.a == 0 && p[2].color.a == 0;
    float u[3] = {p[0].tex_coord.x, p[1].tex_coord.x, p[2].tex_coord.x};
    float v[3] = {p[0].tex_coord.y, p[1].tex_coord.y, p[2].tex_coord.y};
    if (outside || unseen || (mask && mask->Clear(u, v))) continue;
    if (kept != t) std::copy(p, p + 3, &pieces[kept]);
    kept += 3;
  }
  pieces.resize(kept);
  return kept;
}

void Window::Impl::Draw(const DrawList& list, const SDL_Rect& area, int& drawCalls) {
  SDL_Renderer* r = renderer;
  auto fill = [&](const SDL_Rect& rect, Color color) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(color.r * 255), static_cast<Uint8>(color.g * 255),
                           static_cast<Uint8>(color.b * 255), 255);
    SDL_RenderFillRect(r, &rect);
  };
  auto within = [&](const SDL_Rect& rect, SDL_Rect& out) {
    return SDL_IntersectRect(&rect, &area, &out) == SDL_TRUE;
  };
  fill(area, {0, 0, 0, 1});
  std::size_t nextClear = 0;
  auto runClears = [&](std::size_t before) {
    while (nextClear < list.clears.size() && list.clears[nextClear].beforeBatch <= before) {
      const DrawClear& c = list.clears[nextClear++];
      SDL_Rect rect{static_cast<int>(std::lround(c.area.x)), static_cast<int>(std::lround(c.area.y)),
                    static_cast<int>(std::lround(c.area.width)),
                    static_cast<int>(std::lround(c.area.height))};
      SDL_Rect part;
      if (within(rect, part)) fill(part, c.color);
    }
  };
  vertices.resize(list.vertices.size());
  for (std::size_t i = 0; i < list.vertices.size(); ++i) {
    const DrawVertex& v = list.vertices[i];
    auto byte = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    vertices[i] = {{v.position.x, v.position.y},
                   {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                   {v.uv.x, v.uv.y}};
  }
  indices.assign(list.indices.begin(), list.indices.end());
  for (std::size_t bi = 0; bi < list.batches.size(); ++bi) {
    runClears(bi);
    const DrawBatch& b = list.batches[bi];
    SDL_Rect clip = area;
    if (b.clip.width >= 0) {
      SDL_Rect own{static_cast<int>(b.clip.x), static_cast<int>(b.clip.y),
                   static_cast<int>(std::lround(b.clip.width)), static_cast<int>(std::lround(b.clip.height))};
      if (!within(own, clip)) continue;
    }
    SDL_RenderSetClipRect(r, &clip);
    SDL_Texture* texture = Texture(b.texture);
    const int* first = indices.data() + b.firstIndex;
    if (!software) {
      SDL_RenderGeometry(r, texture, vertices.data(), static_cast<int>(vertices.size()), first,
                         static_cast<int>(b.indexCount));
      ++drawCalls;
      continue;
    }
    const TextureData* data = textures::Get(b.texture);
    auto own = texture ? uploaded.find(b.texture) : uploaded.end();
    const AlphaMask* mask = own != uploaded.end() ? &own->second.mask : nullptr;
    // Rectangles as copies; what is left, in runs of triangles between them.
    std::uint32_t run = 0, i = 0;
    auto flush = [&](std::uint32_t end) {
      pieces.clear();
      for (std::uint32_t t = run; t + 2 < end; t += 3) {
        std::size_t from = pieces.size();
        Split(vertices[first[t]], vertices[first[t + 1]], vertices[first[t + 2]], pieces);
        DropBlank(pieces, from, clip, mask);
      }
      if (pieces.empty()) return;
      SDL_RenderGeometry(r, texture, pieces.data(), static_cast<int>(pieces.size()), nullptr, 0);
      ++drawCalls;
    };
    while (i + 2 < b.indexCount) {
      if (i + 5 < b.indexCount && (CopyQuad(texture, data, first + i) || TurnedQuad(data, first + i, clip))) {
        if (i > run) flush(i);
        i += 6;
        run = i;
        ++drawCalls;
      } else {
        i += 3;
      }
    }
    if (b.indexCount > run) flush(b.indexCount);
  }
  runClears(list.batches.size());
}

bool Window::Present(const DrawList& list) {
  Impl& w = *impl_;
  SDL_Renderer* r = w.renderer;
  drawCalls_ = 0;
  // The software renderer keeps the picture and redraws what changed; a GPU redraws it whole at the
  // window's own size for less than the copy of a kept picture would cost a renderer on the CPU.
  bool kept = w.software && w.EnsureFrame(list.width, list.height);
  std::optional<Rect> changed = w.damage.Update(list);
  if (!changed && !w.showAgain) return false;
  SDL_RenderSetClipRect(r, nullptr);
  if (kept && changed) {
    SDL_SetRenderTarget(r, w.frame);
    SDL_Rect area{static_cast<int>(changed->x), static_cast<int>(changed->y),
                  static_cast<int>(changed->width), static_cast<int>(changed->height)};
    w.Draw(list, area, drawCalls_);
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
  }
  // The bands beside the picture, then the picture.
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  if (kept)
    SDL_RenderCopy(r, w.frame, nullptr, nullptr);
  else
    w.Draw(list, {0, 0, list.width, list.height}, drawCalls_);
  SDL_RenderPresent(r);
  w.showAgain = false;
  return true;
}

}  // namespace engine
