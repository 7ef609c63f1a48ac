#pragma once
// PNG files of framebuffers (zlib): RGBA, rows written from the top down.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/render/Raster.h"

namespace eng::render {

std::vector<unsigned char> EncodePng(const Framebuffer& fb);
// False (and the reason in *error) when the file cannot be written.
bool WritePng(const Framebuffer& fb, const std::filesystem::path& file, std::string* error = nullptr);
// Draws the current engine's world now (after a canvas update) and writes it: the app's --screenshot.
bool WriteScreenshotPng(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace eng::render
