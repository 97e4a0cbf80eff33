// What the navigation loop reads of the keyboard: whether Enter, Up or Down
// is held at this moment, which window has the keyboard focus, and whether
// an input-method composition was open in the field when the key was
// pressed.
#pragma once

#include <cstdint>

namespace rt {

using WindowHandle = std::uintptr_t;  // 0: no window

enum class Key { enter, up, down };

// Whether the key is held now (a press seen and its release not yet).
bool key_down(Key key);

// The window that has the keyboard focus in this program, or 0.
WindowHandle focused_window();

// Length in bytes (cp932) of the composition string that was open in the
// field's input method when the press of `key` being read was made; 0 when
// none was open then, or no press is being read. It belongs to the press,
// in the order things happened, so that the Enter after the one that
// confirmed a composition is told apart from it even when the two reach the
// program together (on a busy machine).
int composition_length_at_press(Key key);

}  // namespace rt
