#include "desktop_scale.hpp"

#include <X11/Xutil.h>

#include "child_process.hpp"
#include "temp_dir.hpp"

namespace xtest {

ScaleSet set_desktop_scale(const XServer& server, int dpi) {
  const testing_support::TempDir folder;
  folder.write("resources", "Xft.dpi: " + std::to_string(dpi) + "\n");
  ChildProcess xrdb({"xrdb", "-nocpp", "-merge", folder.file("resources")},
                    {{"DISPLAY", server.display_name()}}, folder.path().string());
  const std::optional<int> code = xrdb.wait(kLongestWait);
  if (code == 127) return ScaleSet::no_xrdb;  // not found
  return code == 0 ? ScaleSet::done : ScaleSet::failed;
}

Capture capture(const XServer& server, Window w) {
  Capture c;
  XWindowAttributes a;
  if (!XGetWindowAttributes(server.display(), w, &a)) return c;
  XImage* image = XGetImage(server.display(), w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return c;
  c.width = a.width;
  c.height = a.height;
  c.pixels.reserve(static_cast<std::size_t>(a.width) * a.height);
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) c.pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
  }
  XDestroyImage(image);
  return c;
}

}  // namespace xtest
