#include "x_server.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace xtest {

namespace {

using namespace std::chrono_literals;

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const std::string folder = rest.substr(0, colon);
    if (::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    if (colon == std::string::npos) break;
    rest = rest.substr(colon + 1);
  }
  return false;
}

std::vector<unsigned long> long_property(Display* d, Window w, const char* name, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 4096, False, type, &actual, &format, &count, &after,
                         &data) == Success &&
      data && format == 32) {
    const auto* longs = reinterpret_cast<unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

// A lost window between listing and reading it is no error of the test's.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool x_server_available() { return on_path("Xvfb") && on_path("openbox"); }

XServer::XServer() {
  if (!x_server_available()) {
    problem_ = "Xvfb or openbox is not installed";
    return;
  }
  // Xvfb picks a free display itself and writes its number when it is ready.
  int ready[2];
  if (::pipe(ready) != 0) {
    problem_ = "no pipe";
    return;
  }
  const std::map<std::string, std::string> env = home_environment(home_.path().string());
  xvfb_ = ChildProcess({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1600x1200x24",
                        "-nolisten", "tcp", "-noreset"},
                       env, "", "", ready[1]);
  ::close(ready[1]);
  std::string number;
  char c = 0;
  while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(ready[0]);
  if (number.empty()) {
    problem_ = "Xvfb did not start";
    return;
  }
  display_name_ = ":" + number;
  XSetErrorHandler(ignore_x_errors);
  display_ = XOpenDisplay(display_name_.c_str());
  if (!display_) {
    problem_ = "cannot open " + display_name_;
    return;
  }
  std::map<std::string, std::string> wm_env = env;
  wm_env["DISPLAY"] = display_name_;
  // Ready is when openbox runs the start-up command: after it has taken in
  // the windows already there, just before its main loop. Its
  // _NET_SUPPORTING_WM_CHECK comes much earlier, and a window mapped in
  // between (a program started at once) stays unmapped: openbox reads the
  // map request into a queue of its own during its start, and its main loop
  // looks there only when the next event arrives, which for a program
  // waiting for its window may be never.
  const std::string ready_file = "window-manager-ready";
  window_manager_ = ChildProcess({"openbox", "--sm-disable", "--startup", "touch " + ready_file}, wm_env,
                                 home_.path().string());
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (!home_.exists(ready_file)) {
    if (!window_manager_.running() || std::chrono::steady_clock::now() > deadline) {
      problem_ = "the window manager did not start";
      return;
    }
    std::this_thread::sleep_for(10ms);
  }
}

XServer::~XServer() {
  window_manager_.stop();
  if (display_) XCloseDisplay(display_);
  xvfb_.stop();
}

std::vector<Window> XServer::windows_of(pid_t pid) const {
  std::vector<Window> found;
  for (unsigned long w : long_property(display_, DefaultRootWindow(display_), "_NET_CLIENT_LIST", XA_WINDOW)) {
    const auto owner = long_property(display_, w, "_NET_WM_PID", XA_CARDINAL);
    if (!owner.empty() && static_cast<pid_t>(owner[0]) == pid) found.push_back(w);
  }
  return found;
}

std::string XServer::title_of(Window w) const {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display_, w, XInternAtom(display_, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(display_, "UTF8_STRING", False), &actual, &format, &count, &after,
                         &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
  }
  if (data) XFree(data);
  return title;
}

std::pair<int, int> XServer::origin_of(Window w) const {
  int x = 0, y = 0;
  Window child = None;
  XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y};
}

Window XServer::active_window() const {
  const auto active = long_property(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  return active.empty() ? None : active[0];
}

Window XServer::wait_active(pid_t pid, const std::string& title, std::chrono::milliseconds timeout) const {
  return poll_until(timeout, [&]() -> Window {
    const Window active = active_window();
    for (Window w : windows_of(pid)) {
      if (w == active && title_of(w) == title) return w;
    }
    return None;
  });
}

Window XServer::wait_active_other(pid_t pid, const std::string& title, std::chrono::milliseconds timeout) const {
  return poll_until(timeout, [&]() -> Window {
    const Window active = active_window();
    for (Window w : windows_of(pid)) {
      if (w == active && title_of(w) != title) return w;
    }
    return None;
  });
}

Window XServer::wait_menu_open(pid_t pid, std::chrono::milliseconds timeout) const {
  const Atom dropdown = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", False);
  const Atom popup = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False);
  // A menu is a window of its own that no window manager handles, straight
  // on the root, shown, of the program's, of a menu's type.
  const auto open_menu = [&](Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display_, w, &a) || a.map_state != IsViewable || !a.override_redirect) return false;
    const auto owner = long_property(display_, w, "_NET_WM_PID", XA_CARDINAL);
    if (owner.empty() || static_cast<pid_t>(owner[0]) != pid) return false;
    const auto types = long_property(display_, w, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    return std::any_of(types.begin(), types.end(), [&](unsigned long t) { return t == dropdown || t == popup; });
  };
  return poll_until(timeout, [&]() -> Window {
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
      for (unsigned int i = 0; i < count && found == None; ++i) {
        if (open_menu(children[i])) found = children[i];
      }
    }
    if (children) XFree(children);
    return found;
  });
}

std::vector<unsigned long> XServer::menu_bar_of(Window w) const {
  constexpr int kMenuBarRows = 20;  // of a menu bar 22 pixels high at 96 dpi, more at a larger scale
  XWindowAttributes a;
  if (!XGetWindowAttributes(display_, w, &a)) return {};
  return pixels_in(w, Box{0, 0, a.width - 1, std::min(kMenuBarRows, a.height) - 1});
}

bool XServer::wait_menu_bar_changed(Window w, const std::vector<unsigned long>& before,
                                    std::chrono::milliseconds timeout) const {
  return poll_until(timeout, [&] {
    const std::vector<unsigned long> now = menu_bar_of(w);
    return !now.empty() && now != before;
  });
}

std::vector<unsigned long> XServer::pixels_in(Window w, const Box& box) const {
  std::vector<unsigned long> pixels;
  const int width = box.right - box.left + 1, height = box.bottom - box.top + 1;
  XImage* image = XGetImage(display_, w, box.left, box.top, width, height, AllPlanes, ZPixmap);
  if (!image) return pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return pixels;
}

bool XServer::wait_box_looks(Window w, const Box& box, const std::vector<unsigned long>& before, bool alike,
                             std::chrono::milliseconds timeout) const {
  constexpr int kCaretColumns = 3;
  const int width = box.right - box.left + 1;
  return poll_until(timeout, [&] {
    const std::vector<unsigned long> now = pixels_in(w, box);
    if (now.size() != before.size()) return false;
    int first = width, last = -1;  // the columns where the two differ
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i] == before[i]) continue;
      first = std::min(first, static_cast<int>(i % width));
      last = std::max(last, static_cast<int>(i % width));
    }
    return (last - first < kCaretColumns) == alike;
  });
}

namespace {

// The style's highlight blue, as a 0xRRGGBB pixel of the 24-bit screen.
bool highlight_blue(unsigned long pixel) {
  const int red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
  return blue >= red + 60 && blue >= green + 20;
}

// What the blue pixels of a window draw: one field's outline (the focus),
// that outline with the selected text's blue inside it, or something else
// (a dialog's pixels left on the screen where it was: its title bar, its
// button's frame).
enum class BlueShape { none, outline, outline_with_selection, other };

// The shape of the blue pixels inside `box`, their bounding box: an outline
// has each edge at least half blue and none of its pixels further in from
// the nearest edge than a line one or two pixels wide with rounded corners
// reaches; blue further in is a selection when it is inside such edges.
BlueShape blue_shape(XImage* image, const Box& box) {
  constexpr int kDeepest = 3;
  int top = 0, bottom = 0, left = 0, right = 0;
  bool inside = false;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if (!highlight_blue(XGetPixel(image, x, y))) continue;
      const int in_x = std::min(x - box.left, box.right - x), in_y = std::min(y - box.top, box.bottom - y);
      inside = inside || std::min(in_x, in_y) > kDeepest;
      top += y == box.top;
      bottom += y == box.bottom;
      left += x == box.left;
      right += x == box.right;
    }
  }
  const int width = box.right - box.left + 1, height = box.bottom - box.top + 1;
  const bool edges = width > 2 * kDeepest + 2 && height > 2 * kDeepest + 2 && 2 * top >= width &&
                     2 * bottom >= width && 2 * left >= height && 2 * right >= height;
  if (!edges) return BlueShape::other;
  return inside ? BlueShape::outline_with_selection : BlueShape::outline;
}

// The bounding box of the window's blue pixels and what they draw.
std::pair<std::optional<Box>, BlueShape> blue_in(Display* display, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, w, &a)) return {std::nullopt, BlueShape::none};
  XImage* image = XGetImage(display, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return {std::nullopt, BlueShape::none};
  std::optional<Box> box;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!highlight_blue(XGetPixel(image, x, y))) continue;
      if (!box) box = Box{x, y, x, y};
      box->left = std::min(box->left, x);
      box->top = std::min(box->top, y);
      box->right = std::max(box->right, x);
      box->bottom = std::max(box->bottom, y);
    }
  }
  const BlueShape shape = box ? blue_shape(image, *box) : BlueShape::none;
  XDestroyImage(image);
  return {box, shape};
}

}  // namespace

std::optional<Box> XServer::focus_shown_in(Window w) const {
  // A field that takes the focus by Tab or by its shortcut shows its text
  // selected inside the outline.
  const auto [box, shape] = blue_in(display_, w);
  return shape == BlueShape::outline || shape == BlueShape::outline_with_selection ? box : std::nullopt;
}

std::optional<Box> XServer::blue_shown_in(Window w) const { return blue_in(display_, w).first; }

std::optional<Box> XServer::selection_shown_in(Window w) const {
  const auto [box, shape] = blue_in(display_, w);
  return shape == BlueShape::outline_with_selection ? box : std::nullopt;
}

bool XServer::wait_gone(pid_t pid, Window gone, std::chrono::milliseconds timeout) const {
  return poll_until(timeout, [&] {
    const std::vector<Window> now = windows_of(pid);
    return std::find(now.begin(), now.end(), gone) == now.end();
  });
}

}  // namespace xtest
