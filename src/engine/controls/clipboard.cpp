/*
 * Uses SDL's clipboard once its video subsystem is up and a static string before that; text isn't
 * carried from one to the other.
 */
#include "engine/controls/clipboard.h"

#include <SDL.h>

namespace engine::clipboard {
namespace {

std::string& Own() {
  static std::string text;
  return text;
}

bool SystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Text() {
  if (!SystemClipboard()) return Own();
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL returns an allocated copy that the caller must free.
  SDL_free(text);
  return out;
}

void SetText(std::string_view utf8) {
  if (!SystemClipboard()) {
    Own() = std::string(utf8);
    return;
  }
  SDL_SetClipboardText(std::string(utf8).c_str());
}

}  // namespace engine::clipboard
