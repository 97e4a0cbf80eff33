// Inside the runtime: a composition the input method took back (BackSpace
// to empty, Escape) stays taken back when the focus leaves the field.
#pragma once

class QApplication;

namespace rt {
void install_withdrawn_composition_guard(QApplication& app);
}  // namespace rt
