// A real X server for one test: Xvfb with the openbox window manager, so
// that windows get real focus and activation, and keys sent through XTest
// travel the way a person's do (auto-repeat on, as desktops ship it).
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.hpp"
#include "temp_dir.hpp"

namespace xtest {

// How long the tests wait for what a person waits for before the next key
// (a window, a dialog gone, the focus back in a field, the program's end):
// long enough that only a hang runs out of it, however busy the machine.
inline constexpr std::chrono::seconds kLongestWait{60};

// Asks `look` every `every` until it gives something (a window, a box,
// true) or `timeout` is over; what it last gave.
template <class Look>
auto poll_until(std::chrono::milliseconds timeout, Look look,
                std::chrono::milliseconds every = std::chrono::milliseconds(10)) -> decltype(look()) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto found = look();
    if (found || std::chrono::steady_clock::now() >= deadline) return found;
    std::this_thread::sleep_for(every);
  }
}

// A rectangle of a window, in its pixels, edges included.
struct Box {
  int left, top, right, bottom;
  bool operator==(const Box&) const = default;
};

class XServer {
 public:
  XServer();  // starts both and waits until the window manager runs
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Why the server could not start (empty when it runs).
  const std::string& problem() const { return problem_; }
  const std::string& display_name() const { return display_name_; }
  Display* display() const { return display_; }

  // The top-level windows the window manager manages, of the process `pid`.
  std::vector<Window> windows_of(pid_t pid) const;
  std::string title_of(Window w) const;
  Window active_window() const;
  // Where the window's inside (below its title bar) starts on the screen.
  std::pair<int, int> origin_of(Window w) const;
  // Waits until a window of `pid` with this title is the active one.
  Window wait_active(pid_t pid, const std::string& title, std::chrono::milliseconds timeout = kLongestWait) const;
  // Waits until a window of `pid` with another title is the active one (a
  // dialog, whatever its title is in the desktop's language).
  Window wait_active_other(pid_t pid, const std::string& title, std::chrono::milliseconds timeout = kLongestWait) const;
  // Waits until the window is no longer one of `pid`'s.
  bool wait_gone(pid_t pid, Window w, std::chrono::milliseconds timeout = kLongestWait) const;
  // Waits until a menu of `pid` is open on the screen (a menu of the menu
  // bar, dropped down), as a person sees it before choosing an item. With
  // an input method, a key that comes sooner can reach the field instead.
  Window wait_menu_open(pid_t pid, std::chrono::milliseconds timeout = kLongestWait) const;
  // The top rows of the window's pixels, where a main window has its menu
  // bar; and a wait until they look otherwise than `before`: a menu item
  // turned from grey to black (印刷, once 計算 has run), as a person waits
  // to see it before choosing it. Chosen sooner, while the program has
  // still to run 計算, the item is grey and the key does nothing.
  std::vector<unsigned long> menu_bar_of(Window w) const;
  bool wait_menu_bar_changed(Window w, const std::vector<unsigned long>& before,
                             std::chrono::milliseconds timeout = kLongestWait) const;
  // The pixels of a box of the window, row by row; and a wait until the box
  // looks otherwise than `before` (a composition shown in a field, say) or,
  // with `alike`, as `before` again (the composition gone), as a person sees
  // it before the next key or a click. The caret's blink, a few columns at
  // most, is neither.
  std::vector<unsigned long> pixels_in(Window w, const Box& box) const;
  bool wait_box_looks(Window w, const Box& box, const std::vector<unsigned long>& before, bool alike,
                      std::chrono::milliseconds timeout = kLongestWait) const;
  // Where the window shows the keyboard focus as a person sees it: the
  // outline the style draws around the focused field, in its highlight
  // blue, which none of the forms' own colours comes near. Empty while the
  // window shows no focus (it is not active, or has not been repainted
  // since it became active again) or shows blue that is not one outline:
  // the screen keeps a dialog's pixels where it was, its title bar and its
  // button's frame, until the program has repainted what the dialog
  // covered.
  std::optional<Box> focus_shown_in(Window w) const;
  // Where a dialog of Qt's shows its blue: the focused widget's outline
  // together with the highlight of its list or its default button, so that
  // the box moves when the focus does.
  std::optional<Box> blue_shown_in(Window w) const;
  // Where the window shows the focused field's text selected (Ctrl+A): its
  // outline with the highlight's blue inside. Empty otherwise.
  std::optional<Box> selection_shown_in(Window w) const;

 private:
  testing_support::TempDir home_;  // of the X server and the window manager
  ChildProcess xvfb_;
  ChildProcess window_manager_;
  Display* display_ = nullptr;
  std::string display_name_;
  std::string problem_;
};

// Whether Xvfb and openbox are installed (the tests are skipped without).
bool x_server_available();

}  // namespace xtest
