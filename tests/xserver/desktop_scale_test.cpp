// The desktop's scale, as the desktops announce it (Xft.dpi) or as a user
// asks for it (QT_SCALE_FACTOR): the main window is that many times larger
// in screen pixels, its proportions kept, and its sketch is drawn at the
// screen's resolution rather than enlarged from a picture of 96-dpi pixels.
#include <gtest/gtest.h>  // before any X header: gtest has its own None

#include <algorithm>
#include <thread>

#include "desktop_scale.hpp"
#include "x_fixture.hpp"

namespace xtest {
namespace {

using namespace std::chrono_literals;

// velmora's sketch (PICTURE1) in its client area, in 96-dpi pixels, edges
// included, and the height of that area: the menu bar fills the rest of
// the window.
constexpr Box kSketch{11, 200, 306, 424};
constexpr int kClientHeight = 432;

// The sketch's rows in the window at a scale: below the menu bar.
int sketch_row(const Capture& shown, double scale, int row) {
  return shown.height - static_cast<int>(scale * kClientHeight) + static_cast<int>(scale * row);
}

class DesktopScale : public OnXServer {
 protected:
  // velmora's main window, started on the desktop at `dpi` (with `env`
  // added), once its sketch is shown at the `scale` expected.
  Capture velmora_at(int dpi, double scale, std::map<std::string, std::string> env = {}) {
    if (set_desktop_scale(server(), dpi) != ScaleSet::done) {
      ADD_FAILURE() << "xrdb could not set Xft.dpi " << dpi;
      return {};
    }
    env.insert({{"QT_FONT_DPI", ""}, {"QT_SCALE_FACTOR", ""}});  // none but the test's own
    auto velmora = start("velmora", env);
    if (!velmora->started()) return {};
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    for (;;) {
      Capture shown = capture(server(), velmora->main_window());
      if (drawn(shown, scale) || std::chrono::steady_clock::now() > deadline) return shown;
      std::this_thread::sleep_for(10ms);
    }
  }

  // Whether the sketch is there: a dark pixel on the row through its middle.
  static bool drawn(const Capture& shown, double scale) {
    const int y = sketch_row(shown, scale, (kSketch.top + kSketch.bottom) / 2);
    if (y < 0 || y >= shown.height) return false;
    for (int x = static_cast<int>(scale * kSketch.left); x < static_cast<int>(scale * kSketch.right); ++x) {
      if (x < shown.width && (shown.at(x, y) & 0xff) < 0x40) return true;
    }
    return false;
  }

  // At a scale of 2, a picture of 96-dpi pixels enlarged is made of squares
  // of 2 x 2 screen pixels of one colour each; a sketch drawn at the
  // screen's resolution has squares of two colours wherever a slanted line
  // or a letter's edge passes. The share of such squares among those with
  // something drawn in them.
  static double mixed_share(const Capture& shown) {
    int inked = 0, mixed = 0;
    for (int y = sketch_row(shown, 2, kSketch.top); y < sketch_row(shown, 2, kSketch.bottom); y += 2) {
      for (int x = 2 * kSketch.left; x < 2 * kSketch.right; x += 2) {
        const std::uint32_t square[] = {shown.at(x, y), shown.at(x + 1, y), shown.at(x, y + 1), shown.at(x + 1, y + 1)};
        const bool one_colour = std::count(std::begin(square), std::end(square), square[0]) == 4;
        if (one_colour && square[0] == 0xffffff) continue;
        ++inked;
        if (!one_colour) ++mixed;
      }
    }
    return inked ? static_cast<double>(mixed) / inked : 0;
  }
};

TEST_F(DesktopScale, TheWindowGrowsWithTheDesktopsScaleAndItsSketchIsDrawnAtTheScreensResolution) {
  if (set_desktop_scale(server(), 96) == ScaleSet::no_xrdb) GTEST_SKIP() << "xrdb is not installed";
  const Capture at96 = velmora_at(96, 1);
  ASSERT_GT(at96.width, 0) << "velmora did not start";
  const auto scaled = [&at96](const Capture& shown, double scale) {
    const auto near = [](int measured, double expected) { return std::abs(measured - expected) <= 2; };
    return near(shown.width, scale * at96.width) && near(shown.height, scale * at96.height);
  };
  const Capture at144 = velmora_at(144, 1.5);
  EXPECT_TRUE(scaled(at144, 1.5)) << at96.width << " x " << at96.height << " at 96 dpi, " << at144.width << " x "
                                  << at144.height << " at 144";
  const Capture at192 = velmora_at(192, 2);
  const Capture doubled = velmora_at(96, 2, {{"QT_SCALE_FACTOR", "2"}});
  for (const Capture* twice : {&at192, &doubled}) {
    const char* how = twice == &at192 ? "at 192 dpi" : "with QT_SCALE_FACTOR=2";
    ASSERT_TRUE(scaled(*twice, 2)) << at96.width << " x " << at96.height << " at 96 dpi, " << twice->width << " x "
                                   << twice->height << " " << how;
    EXPECT_GT(mixed_share(*twice), 0.2) << "the sketch is enlarged " << how;
  }
}

}  // namespace
}  // namespace xtest
