// A software renderer of draw lists: what the driver's screenshots and the tests see.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"

namespace engine::raster {

// Draws the list into an RGBA picture of the list's size (rows from the top).
void Draw(const DrawList& list, std::vector<std::uint8_t>& rgba);
bool SavePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace engine::raster
