#include "runtime/printer/print_dialog_file_name.hpp"

#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QPrintDialog>

namespace rt::detail {

namespace {

// A line edit tells the input method that it takes composed text whatever
// its attribute says; this answers no for it, and leaves its other answers
// (cursor, surrounding text) as they are.
class NoComposition : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::InputMethodQuery) return false;
    auto* query = static_cast<QInputMethodQueryEvent*>(event);
    if (!(query->queries() & Qt::ImEnabled)) return false;
    watched->event(event);
    query->setValue(Qt::ImEnabled, false);
    return true;
  }
};

}  // namespace

// A file name is typed in ASCII. With the input method on in the field, a
// name composes into kana and full-width letters, and each key goes by way
// of the input method, where one typed just as the field's completion list
// opens (a window of its own) can go astray: the PDF is then written,
// without a word, under another name. So the field takes keys directly, as
// the programs' number fields do; a name with Japanese in it can still be
// pasted.
void type_file_names_directly(QPrintDialog& dialog) {
  auto* field = dialog.findChild<QLineEdit*>("filename");
  if (!field) return;  // another dialog than Qt's own: nothing to change
  field->setAttribute(Qt::WA_InputMethodEnabled, false);
  field->installEventFilter(new NoComposition(field));
}

}  // namespace rt::detail
