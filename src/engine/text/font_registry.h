// Which font files the text uses: one for each weight, then fallbacks for characters they lack.
// The app may set them before the first text is laid out; by default they are the fonts the
// set-up script installs.
#pragma once

#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace engine::text {

void SetFontFile(FontWeight weight, std::string path);
// Tried in order for a character that the weight's own font lacks.
void SetFallbackFontFiles(std::vector<std::string> paths);

const std::string& FontFile(FontWeight weight);
const std::vector<std::string>& FallbackFontFiles();

}  // namespace engine::text
