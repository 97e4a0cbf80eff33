// Inside the runtime: the file name field of Qt's print dialog takes what
// is typed as it is, without the input method.
#pragma once

class QPrintDialog;

namespace rt::detail {

// Call once the dialog is built, before it is shown.
void type_file_names_directly(QPrintDialog& dialog);

}  // namespace rt::detail
