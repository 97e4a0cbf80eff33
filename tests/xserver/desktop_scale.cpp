/*
 * Merges an Xft.dpi resource into a test X server with xrdb run on a temporary file, and reads a
 * window's pixels, masked to their low 24 bits, along with its size.
 */
#include "desktop_scale.hpp"

#include <X11/Xlib.h>

#include "child_process.hpp"
#include "temp_dir.hpp"

namespace xtest {

ScaleSet set_desktop_scale(const XServer& server, int dpi) {
  const testing_support::TempDir folder;
  folder.write("resources", "Xft.dpi: " + std::to_string(dpi) + "\n");
  ChildProcess xrdb({"xrdb", "-nocpp", "-merge", folder.file("resources")},
                    {{"DISPLAY", server.display_name()}}, folder.path().string());
  // A wait that times out gives no value, which matches neither 127 nor 0 and so reports failed.
  const std::optional<int> code = xrdb.wait(kLongestWait);
  if (code == 127) return ScaleSet::no_xrdb;  // not found
  return code == 0 ? ScaleSet::done : ScaleSet::failed;
}

Capture capture(const XServer& server, Window w) {
  Capture c;
  XWindowAttributes a;
  if (!XGetWindowAttributes(server.display(), w, &a)) return c;
  // The box's edges are inclusive: a 100 x 50 window asks for 0..99 by 0..49.
  const std::vector<unsigned long> pixels = server.pixels_in(w, Box{0, 0, a.width - 1, a.height - 1});
  if (pixels.empty()) return c;
  c.width = a.width;
  c.height = a.height;
  c.pixels.reserve(pixels.size());
  // Dropping all bits above the low 24 lets pixels compare equal to values such as 0xffffff.
  for (const unsigned long pixel : pixels) c.pixels.push_back(pixel & 0xffffff);
  return c;
}

}  // namespace xtest
