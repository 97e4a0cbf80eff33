// The desktop's scale on a test's X server, as the desktops announce it
// (the Xft.dpi resource, merged with xrdb), and what a window shows in
// screen pixels.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "x_server.hpp"

namespace xtest {

// Merges `Xft.dpi: dpi` into the server's resources with xrdb, as a desktop
// set to dpi / 96 of its size does; the programs started afterwards follow
// it.
enum class ScaleSet { done, no_xrdb, failed };
ScaleSet set_desktop_scale(const XServer& server, int dpi);

// What a window shows, pixel by pixel (0xRRGGBB), in screen pixels.
struct Capture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Capture capture(const XServer& server, Window w);

}  // namespace xtest
