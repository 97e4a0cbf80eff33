#include "whole_case.hpp"

#include <X11/keysym.h>

#include <thread>

#include "x_keyboard.hpp"

namespace xtest {

namespace {

using namespace std::chrono_literals;

// Waits for a box of the program's (a dialog, the about box, a message box),
// closes it with Enter as a person does, after a look at it, and waits until
// the main window is active again and shows the focus. An Enter that comes
// while the box is still being set up (its link to the input method, the
// print dialog's printers) can go unseen on a slow or sanitized build: the
// person, seeing the box still there, presses it again.
std::string close_box_with_enter(const XServer& server, ProgramUnderX& p, Keyboard& k, const std::string& what) {
  const pid_t pid = p.process().pid();
  const Window box = server.wait_active_other(pid, p.facts().caption);
  if (box == None) return what + " did not come up";
  std::this_thread::sleep_for(300ms);
  bool gone = false;
  for (int press = 0; press < 5 && !gone; ++press) {
    k.tap(XK_Return);
    gone = server.wait_gone(pid, box, kLongestWait / 5);
  }
  if (!gone) return "Enter did not close " + what;
  if (!p.wait_focus_shown()) return "the focus did not come back after " + what;
  return "";
}

// Waits until a dialog shows its blue somewhere other than `from` (none:
// anywhere): the focus has come or moved.
std::optional<Box> wait_focus_in(const XServer& server, Window w, const std::optional<Box>& from,
                                 std::chrono::milliseconds timeout) {
  return poll_until(timeout, [&]() -> std::optional<Box> {
    const std::optional<Box> now = server.blue_shown_in(w);
    return now != from ? now : std::nullopt;
  });
}

// Selects what the field holds and types `text` over it, after the wait of
// a person who sees the text selected first.
std::string retype(const ProgramUnderX& p, Keyboard& k, const std::string& text) {
  k.chord(XK_Control_L, XK_a);
  if (!p.wait_text_selected()) return "Ctrl+A did not select the text before " + text;
  k.type(text);
  return "";
}

}  // namespace

std::string type_and_move_on(const ProgramUnderX& p, const InputMethod& im, Keyboard& k, const std::string& text,
                             bool composes, KeySym convert) {
  const std::optional<Box> focus = p.wait_focus_shown();
  if (!focus) return "no field shows the focus before " + text;
  if (composes && !im.wait_composing()) return "the input method is not on before " + text;
  if (std::string problem = retype(p, k, text); !problem.empty()) return problem;
  if (convert != NoSymbol) k.tap(convert);
  k.tap(XK_Return);
  if (composes) k.tap(XK_Return);
  if (!p.wait_focus_moved(*focus)) return "Enter did not move on from " + text;
  return "";
}

std::string work_a_whole_case(const XServer& server, ProgramUnderX& quorvel, const InputMethod& im) {
  Keyboard k(server.display());
  // Q and I typed: each composes in full width, and its Enter confirms it
  // before the next one moves on. The other numbers keep their values.
  for (const char* number : {"5.058", "132"})
    if (std::string problem = type_and_move_on(quorvel, im, k, number, true); !problem.empty()) return problem;
  for (int field = 3; field <= quorvel.facts().numbers; ++field) {
    const std::optional<Box> focus = quorvel.wait_focus_shown();
    if (!focus) return "no field shows the focus";
    k.tap(XK_Return);
    if (!quorvel.wait_focus_moved(*focus)) return "Enter did not move on from field " + std::to_string(field);
  }
  // The title: "kukann" converted by the space, confirmed, and on to Q.
  if (std::string problem = type_and_move_on(quorvel, im, k, "kukann", true, XK_space); !problem.empty()) return problem;

  const auto menu_bar = server.menu_bar_of(quorvel.main_window());
  k.chord(XK_Alt_L, XK_c);  // 計算
  if (!server.wait_menu_bar_changed(quorvel.main_window(), menu_bar)) return "計算 did not make 印刷 black";
  k.chord(XK_Alt_L, XK_p);  // 印刷: the print dialog's OK prints to a PDF file
  if (std::string problem = close_box_with_enter(server, quorvel, k, "the print dialog"); !problem.empty())
    return problem;
  k.chord(XK_Alt_L, XK_h);  // ﾍﾙﾌﾟ
  if (server.wait_menu_open(quorvel.process().pid()) == None) return "the help menu did not open";
  k.tap(XK_a);  // ﾊﾞｰｼﾞｮﾝ情報
  if (std::string problem = close_box_with_enter(server, quorvel, k, "the about box"); !problem.empty())
    return problem;
  // The focus is back in Q: 0 there, confirmed, is refused by 計算 in a
  // message box.
  if (!im.wait_composing()) return "the input method is not on after the boxes";
  if (std::string problem = retype(quorvel, k, "0"); !problem.empty()) return problem;
  k.tap(XK_Return);
  k.chord(XK_Alt_L, XK_c);
  if (std::string problem = close_box_with_enter(server, quorvel, k, "the message box"); !problem.empty())
    return problem;
  return quorvel.folder().exists("print.pdf") ? "" : "the sheet was not printed";
}

std::string take_back_in_four_fields(const XServer& server, const ProgramUnderX& quorvel, const InputMethod& im) {
  Keyboard k(server.display());
  const std::optional<Box> q = quorvel.wait_focus_shown();
  if (!q || !im.wait_composing()) return "the input method is not on in Q";
  k.tap(XK_End);
  k.type("5");
  k.tap(XK_BackSpace);
  k.tap(XK_Return);
  const std::optional<Box> i = quorvel.wait_focus_moved(*q);
  if (!i) return "Enter did not move on from Q";
  if (!im.wait_composing()) return "the input method is not on in I";
  k.retype("0.25");
  k.tap(XK_Escape);
  k.tap(XK_Tab);
  if (!quorvel.wait_focus_moved(*i)) return "Tab did not move on from I";
  if (std::string problem = type_and_move_on(quorvel, im, k, "7", true); !problem.empty()) return problem;
  // h1: the click goes to the program straight, the keys through the input
  // method, so on a busy machine a click sent at once can overtake them; a
  // person sees the 5 come and go before clicking.
  const Window w = quorvel.main_window();
  const std::optional<Box> h1 = quorvel.wait_focus_shown();
  if (!h1 || !im.wait_composing()) return "the input method is not on in h1";
  if (server.selection_shown_in(w)) return "h1 took the focus with its text selected";
  const std::vector<unsigned long> before = server.pixels_in(w, *h1);
  k.type("5");
  if (!server.wait_box_looks(w, *h1, before, false)) return "h1 shows no 5 composed";
  k.tap(XK_BackSpace);
  if (!server.wait_box_looks(w, *h1, before, true)) return "h1 still shows the 5 after BackSpace";
  const auto [x, y] = server.origin_of(w);
  k.click(x + (q->left + q->right) / 2, y + (q->top + q->bottom) / 2);
  return quorvel.wait_focus_at(*q) ? "" : "the click did not bring the focus to Q";
}

std::string print_to_typed_name(const XServer& server, ProgramUnderX& quorvel, const std::string& name,
                                Timing timing) {
  Keyboard k(server.display(), timing);
  k.chord(XK_Alt_L, XK_c);
  k.chord(XK_Alt_L, XK_p);
  const pid_t pid = quorvel.process().pid();
  const Window dialog = server.wait_active_other(pid, quorvel.facts().caption);
  if (dialog == None) return "the print dialog did not come up";
  // The dialog shows the focus first in its printer list; Alt+F takes it
  // to the file name, pressed again while the dialog is still being set up.
  const std::optional<Box> first = wait_focus_in(server, dialog, std::nullopt, kLongestWait);
  if (!first) return "the print dialog shows no focus";
  bool in_file_name = false;
  for (int press = 0; press < 5 && !in_file_name; ++press) {
    k.chord(XK_Alt_L, XK_f);
    in_file_name = wait_focus_in(server, dialog, first, kLongestWait / 5).has_value();
  }
  if (!in_file_name) return "Alt+F did not take the focus to the file name";
  k.tap(XK_End);
  for (size_t c = 0; c < std::string("print.pdf").size(); ++c) k.tap(XK_BackSpace);
  k.type(name);
  bool gone = false;
  for (int press = 0; press < 5 && !gone; ++press) {
    k.tap(XK_Return);
    gone = server.wait_gone(pid, dialog, kLongestWait / 5);
  }
  if (!gone) return "Enter did not close the print dialog";
  return quorvel.wait_focus_shown() ? "" : "the focus did not come back after the print dialog";
}

}  // namespace xtest
