// A Wayland desktop with an X server beside it (GNOME's default session sets
// both WAYLAND_DISPLAY and DISPLAY): a program started with no window system
// of the user's choice comes up through X, where its keys are read, and
// prints nothing on its way.
#include <X11/keysym.h>

#include "x_fixture.hpp"

namespace xtest {
namespace {

TEST_F(OnXServer, AWaylandSessionWithXBesideItStartsThroughXWithoutAWord) {
  auto velmora = start("velmora", {{"QT_QPA_PLATFORM", ""},
                                   {"XDG_SESSION_TYPE", "wayland"},
                                   {"WAYLAND_DISPLAY", "wayland-nowhere"}});
  ASSERT_TRUE(velmora->started());
  const std::optional<Box> first = velmora->wait_focus_shown();
  ASSERT_TRUE(first);
  Keyboard k = keys();
  k.tap(XK_Down);
  EXPECT_TRUE(velmora->wait_focus_moved(*first)) << "Down did not move the focus";
  ASSERT_EQ(velmora->end_by_menu(), 0);
  EXPECT_EQ(velmora->folder().read("program.log"), "");
}

}  // namespace
}  // namespace xtest
