// The navigation loop's reading of Enter beside the input method: whether a
// composition was open belongs to the press. On a busy machine the Enter
// that confirms a composition and the next one reach the program together,
// and the loop may look only after both: the second still moves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "runtime/form_window.hpp"
#include "runtime/forms.hpp"
#include "runtime/keyboard.hpp"
#include "runtime/message_loop.hpp"

namespace {

void send_enter(QWidget* edit, QEvent::Type type) {
  QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &key);
}

// What the input method sends: the composition so far, or its confirmation.
void send_composition(QWidget* edit, const QString& preedit, const QString& commit = {}) {
  QInputMethodEvent event(preedit, {});
  event.setCommitString(commit);
  QCoreApplication::sendEvent(edit, &event);
}

TEST(EnterBesideTheInputMethod, WhetherACompositionWasOpenIsThatOfThePress) {
  rt::Form form = rt::Form::load("MAINFORM");
  auto* edit = reinterpret_cast<QWidget*>(form.control("EDIT1").hwnd());
  edit->setFocus();
  rt::process_messages();
  ASSERT_EQ(rt::focused_window(), reinterpret_cast<rt::WindowHandle>(edit));

  // Pressed while くかん is open (6 bytes in cp932), and confirmed by the
  // input method before the loop reads it: the confirming Enter.
  send_composition(edit, "くかん");
  send_enter(edit, QEvent::KeyPress);
  send_composition(edit, "", "くかん");
  ASSERT_TRUE(rt::key_down(rt::Key::enter));
  EXPECT_EQ(rt::composition_length_at_press(rt::Key::enter), 6);
  send_enter(edit, QEvent::KeyRelease);
  EXPECT_FALSE(rt::key_down(rt::Key::enter));

  // A composition open, then its confirmation and the next Enter together.
  send_composition(edit, "くかん");
  send_composition(edit, "", "くかん");
  send_enter(edit, QEvent::KeyPress);
  send_enter(edit, QEvent::KeyRelease);
  ASSERT_TRUE(rt::key_down(rt::Key::enter));
  EXPECT_EQ(rt::composition_length_at_press(rt::Key::enter), 0) << "the next Enter is a move";
  EXPECT_FALSE(rt::key_down(rt::Key::enter));

  rt::detail::window_of(form)->hide();  // closing the main window would end the program
}

}  // namespace
