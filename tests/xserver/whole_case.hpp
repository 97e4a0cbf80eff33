// A whole case worked through in quorvel at a person's pace, with the
// Japanese input method on: numbers typed, each composed and confirmed; a
// title converted; 計算; the sheet printed to a PDF file through the print
// dialog; the about box; a message box. And shorter sessions: compositions
// taken back, a file name typed into the print dialog. Shared by the X
// server suite and tools/measure-desk.sh.
#pragma once

#include <string>
#include <vector>

#include "input_method.hpp"
#include "program_under_x.hpp"
#include "x_keyboard.hpp"
#include "x_server.hpp"

namespace xtest {

// Types `text` into the field with the focus as a person does: where the
// field composes, once the input method is on there; then `convert` (the
// space that converts kana, say) if given, an Enter that confirms the
// composition where there is one, and the Enter that moves on; and waits
// until the focus shows in the next field. Returns what went wrong, or an
// empty text.
std::string type_and_move_on(const ProgramUnderX& p, const InputMethod& im, Keyboard& k, const std::string& text,
                             bool composes, KeySym convert = NoSymbol);

// Works the case in `quorvel` (started with the input method `im`) and
// leaves its main window active with every box closed, ready for 終了. Before
// each key it waits for what a person waits for: the focus in the field, the
// input method on, a box gone. Returns what went wrong, or an empty text.
std::string work_a_whole_case(const XServer& server, ProgramUnderX& quorvel, const InputMethod& im);

// In quorvel (started with the input method `im`, the focus in Q), field by
// field: Q, a 5 composed at the end of its 3.45 and taken back by
// BackSpace, then Enter; I, 0.25 composed over its 200 and cancelled by
// Escape, then Tab; B, 7 confirmed by one Enter, and on by the next; h1,
// a 5 composed at the end of its 0.8 and taken back, then a click into Q.
// Where what the input method takes back stays out, 終了 then saves Q 3.45,
// I 0, B 7 and h1 .8 (kTakenBackSaves). Returns what went wrong on the way,
// or an empty text.
std::string take_back_in_four_fields(const XServer& server, const ProgramUnderX& quorvel, const InputMethod& im);
inline const std::vector<std::string> kTakenBackSaves = {"3.45", "0", "7", ".8"};

// In quorvel, after 計算: 印刷, the print dialog's file name field (Alt+F),
// the name it proposes in the program's folder (print.pdf) replaced by
// `name` typed with `timing`, and Enter, again while the dialog is still
// there; then waits for the focus back in the main window. Returns what
// went wrong, or an empty text.
std::string print_to_typed_name(const XServer& server, ProgramUnderX& quorvel, const std::string& name,
                                Timing timing);

}  // namespace xtest
