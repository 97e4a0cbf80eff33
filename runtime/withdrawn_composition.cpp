#include "runtime/withdrawn_composition.hpp"

#include <QApplication>
#include <QInputMethodEvent>
#include <QPointer>

#include "runtime/runtime_objects.hpp"

namespace rt {

namespace {

// Qt's IBus front end keeps the last composition the input method showed.
// When the input method takes it back (mozc hides it on BackSpace to empty
// and on Escape) the field no longer shows it, but Qt keeps it, and commits
// what it kept the next time it is asked to commit: at the Enter in the
// field, or at a focus change (a click elsewhere, Tab, the focus moved by
// the program, a menu, the window's deactivation). The withdrawn text then
// lands in the field after the person last saw it, and is used and saved.
//
// The input method's own commits come as its messages over D-Bus; Qt's
// re-commit comes while Qt handles something else (the key, the click, the
// focus change). So a commit of exactly the text just withdrawn from the
// field is dropped unless it arrives as a message of the input method (an
// engine may hide its composition before committing it).
class WithdrawnCompositionGuard : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool from_input_method = in_input_method_message_;
    if (event->type() != QEvent::InputMethodQuery) {
      in_input_method_message_ = event->type() == QEvent::MetaCall && watched->inherits("QDBusAbstractInterface");
    }
    switch (event->type()) {
      case QEvent::InputMethod: {
        const auto& im = *static_cast<QInputMethodEvent*>(event);
        if (!from_input_method && recommits_withdrawn(watched, im)) {
          withdrawn_.clear();
          return true;
        }
        note(watched, im);
        break;
      }
      case QEvent::FocusOut:
        if (watched == field_) forget();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool recommits_withdrawn(QObject* watched, const QInputMethodEvent& im) const {
    return watched == field_ && !withdrawn_.isEmpty() && im.commitString() == withdrawn_ &&
           im.preeditString().isEmpty() && im.replacementLength() == 0;
  }

  // What the field shows of the composition after the event.
  void note(QObject* watched, const QInputMethodEvent& im) {
    if (watched != field_) {
      forget();
      field_ = watched;
    }
    const bool committed = !im.commitString().isEmpty() || im.replacementLength() != 0;
    if (!im.preeditString().isEmpty() || committed) withdrawn_.clear();
    else if (!shown_.isEmpty()) withdrawn_ = shown_;  // taken back without a commit
    shown_ = im.preeditString();
  }

  void forget() {
    field_ = nullptr;
    shown_.clear();
    withdrawn_.clear();
  }

  QPointer<QObject> field_;  // where the last composition was
  QString shown_;            // the composition it shows
  QString withdrawn_;        // the composition taken back from it without a commit
  // The event being handled is a message from the input method: D-Bus
  // delivers each as a call queued to the input method's proxy object.
  bool in_input_method_message_ = false;
};

}  // namespace

void install_withdrawn_composition_guard(QApplication& app) {
  // Installed after the keyboard watch, so it sees each event first: a
  // commit it drops never reaches the watch's record of compositions.
  app.installEventFilter(new WithdrawnCompositionGuard(detail::runtime_objects()));
}

}  // namespace rt
