#include "x_keyboard.hpp"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <thread>

namespace xtest {

void Keyboard::send(KeySym key, bool down) {
  XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), down ? True : False, CurrentTime);
  // The server has the event before the time is measured from it.
  XSync(display_, False);
}

void Keyboard::wait(milliseconds how_long) { std::this_thread::sleep_for(how_long); }

void Keyboard::press(KeySym key) { send(key, true); }
void Keyboard::release(KeySym key) { send(key, false); }

// A tap is far shorter than the server's repeat delay, but on a busy machine
// the test may be held up between the press and the release for longer than
// that delay, and the server would then repeat the key as if it were held.
// The key's own auto-repeat is off for the tap, so a late release is still
// one press, as a person's quick tap is; held keys (hold) keep it.
void Keyboard::tap(KeySym key) {
  const KeyCode code = XKeysymToKeycode(display_, key);
  XKeyboardState before;
  XGetKeyboardControl(display_, &before);
  const bool repeats = (before.auto_repeats[code / 8] >> (code % 8)) & 1;
  XKeyboardControl control;
  control.key = code;
  control.auto_repeat_mode = AutoRepeatModeOff;
  XChangeKeyboardControl(display_, KBKey | KBAutoRepeatMode, &control);
  hold(key, timing_.hold);
  if (repeats) {
    control.auto_repeat_mode = AutoRepeatModeOn;
    XChangeKeyboardControl(display_, KBKey | KBAutoRepeatMode, &control);
    XSync(display_, False);
  }
}

void Keyboard::hold(KeySym key, milliseconds how_long) {
  press(key);
  wait(how_long);
  release(key);
  wait(timing_.gap);
}

void Keyboard::chord(KeySym modifier, KeySym key) {
  press(modifier);
  wait(timing_.gap);
  tap(key);
  release(modifier);
  wait(timing_.gap);
}

void Keyboard::type(const std::string& text) {
  for (const char c : text) {
    KeySym key = NoSymbol;
    if (c == '.') key = XK_period;
    else if (c == '-') key = XK_minus;
    else if (c == ' ') key = XK_space;
    else key = XStringToKeysym(std::string(1, c).c_str());
    if (key != NoSymbol) tap(key);
  }
}

void Keyboard::click(int x, int y) {
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XSync(display_, False);
  wait(timing_.gap);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XSync(display_, False);
  wait(timing_.hold);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
  wait(timing_.gap);
}

void Keyboard::retype(const std::string& text) {
  chord(XK_Control_L, XK_a);
  type(text);
}

}  // namespace xtest
