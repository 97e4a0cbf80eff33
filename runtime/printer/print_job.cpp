/*
 * Draws a print job on a real printer, a PDF file or a Recorder. The job's Printer always talks to
 * one Forwarder, and show_print_dialog only changes where the Forwarder points. A prepared dialog
 * answer can skip the dialog: it picks a PDF path or a recorder. Otherwise Qt's dialog configures
 * the QPrinter that PrinterTarget paints on. PrinterTarget keeps the first failure of a document
 * and reports it at end_document.
 */
#include "runtime/printer/print_job.hpp"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>

#include "runtime/printer/print_dialog_file_name.hpp"
#include "runtime/printer/print_dialog_route.hpp"
#include "runtime/printer/qt_draw_target.hpp"

namespace rt {

namespace {

// Names the destination for error messages: the output file when printing to PDF, otherwise the
// printer.
std::string where(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return "ファイル「" + printer.outputFileName().toStdString() + "」";
  return "プリンタ「" + printer.printerName().toStdString() + "」";
}

// The pages of a QPrinter: the painter is opened by the start of the
// document, which also starts the first page; every later page asks the
// printer for a new sheet.
class PrinterTarget : public DrawTarget {
 public:
  explicit PrinterTarget(QPrinter& printer) : printer_(printer) {}

  // A document still open at destruction was never ended, so the job is aborted rather than
  // finished.
  ~PrinterTarget() override {
    if (painter_.isActive()) {
      printer_.abort();
      painter_.end();
    }
  }

  // The QtPainterTarget is built only after the painter has begun, so its scale comes from the
  // active device's resolution. Page count and status are reset here, so each document reports
  // only its own failures.
  PrintStatus begin_document(std::string_view name) override {
    if (painter_.isActive()) return fail("印刷中の文書があるため、新しい文書を開始できません。");
    printer_.setDocName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    pages_ = 0;
    status_ = {};
    if (!painter_.begin(&printer_)) return fail(where(printer_) + "に印刷できません。");
    drawing_.emplace(painter_);
    return {};
  }

  void begin_page() override {
    if (!drawing_) return;
    // painter_.begin already started the first page, so only the second and later pages ask for a
    // new sheet.
    if (pages_ > 0 && !printer_.newPage()) fail(where(printer_) + "で改ページできません。");
    ++pages_;
  }

  void end_page() override {}

  PrintStatus end_document() override {
    // Not active means begin_document failed or was never called; its stored status is returned as
    // it is.
    if (!painter_.isActive()) return status_;
    // The drawing target holds a reference to the painter, so it is dropped before the painter
    // ends.
    drawing_.reset();
    const bool ended = painter_.end();
    // An aborted job is reported as Aborted with no message, even if an earlier failure was
    // recorded.
    if (printer_.printerState() == QPrinter::Aborted) return {PrintStatus::Code::Aborted, {}};
    if ((!ended || printer_.printerState() == QPrinter::Error) && status_.ok())
      fail(where(printer_) + "への印刷を完了できませんでした。");
    return status_;
  }

  void text(const TextOp& op) override {
    if (drawing_) drawing_->text(op);
  }
  void line(const LineOp& op) override {
    if (drawing_) drawing_->line(op);
  }
  void circle(const CircleOp& op) override {
    if (drawing_) drawing_->circle(op);
  }
  void arc(const ArcOp& op) override {
    if (drawing_) drawing_->arc(op);
  }

 private:
  // Only the first failure is kept; later messages are dropped, so the returned status names the
  // original cause.
  PrintStatus fail(std::string message) {
    if (status_.ok()) status_ = PrintStatus::failed(std::move(message));
    return status_;
  }

  QPrinter& printer_;
  QPainter painter_;
  std::optional<QtPainterTarget> drawing_;
  int pages_ = 0;
  PrintStatus status_;
};

// Passes every operation on to the backend chosen by the dialog.
class Forwarder : public DrawTarget {
 public:
  // The target must not be null: every call is forwarded without a check.
  explicit Forwarder(DrawTarget* target) : target_(target) {}
  void set(DrawTarget* target) { target_ = target; }

  PrintStatus begin_document(std::string_view name) override { return target_->begin_document(name); }
  void begin_page() override { target_->begin_page(); }
  void end_page() override { target_->end_page(); }
  PrintStatus end_document() override { return target_->end_document(); }
  void text(const TextOp& op) override { target_->text(op); }
  void line(const LineOp& op) override { target_->line(op); }
  void circle(const CircleOp& op) override { target_->circle(op); }
  void arc(const ArcOp& op) override { target_->arc(op); }

 private:
  DrawTarget* target_;
};

}  // namespace

// The member order matters. printer_target refers to qprinter and printer refers to forwarder, so
// each is built after, and destroyed before, what it uses.
struct PrintJob::Impl {
  Impl() : qprinter(QPrinter::HighResolution), printer_target(qprinter), forwarder(&printer_target), printer(forwarder) {
    qprinter.setPageSize(QPageSize(QPageSize::A4));
    qprinter.setPageOrientation(QPageLayout::Portrait);
    qprinter.setFullPage(false);  // (0, 0) is the corner of the printable area
  }

  QPrinter qprinter;
  PrinterTarget printer_target;
  std::shared_ptr<Recorder> recorder;
  Forwarder forwarder;
  Printer printer;
};

PrintJob::PrintJob() : impl_(std::make_unique<Impl>()) {}

PrintJob::~PrintJob() = default;

DialogAnswer PrintJob::show_print_dialog() {
  if (std::optional<PrintDialogAnswer> answer = take_print_dialog_answer()) {
    switch (answer->kind) {
      case PrintDialogAnswer::Kind::Cancel:
        return DialogAnswer::Cancelled;
      case PrintDialogAnswer::Kind::PrintToPdf:
        impl_->qprinter.setOutputFormat(QPrinter::PdfFormat);
        impl_->qprinter.setOutputFileName(QString::fromStdString(answer->pdf_path));
        // At 254 dots per inch, one device pixel is 0.1 mm. QtPainterTarget's scale (logical dpi /
        // 254) is then exactly 1.
        impl_->qprinter.setResolution(254);  // one device unit is 0.1 mm
        impl_->forwarder.set(&impl_->printer_target);
        return DialogAnswer::Ok;
      case PrintDialogAnswer::Kind::Record:
        // The shared pointer keeps a recorder passed in by the answer alive after the job, so its
        // operations can be read back.
        impl_->recorder = answer->recorder ? answer->recorder : std::make_shared<Recorder>();
        impl_->forwarder.set(impl_->recorder.get());
        return DialogAnswer::Ok;
    }
  }
  QPrintDialog dialog(&impl_->qprinter, QApplication::activeWindow());
  // This must run after the dialog is built and before exec shows it.
  detail::type_file_names_directly(dialog);
  return dialog.exec() == QDialog::Accepted ? DialogAnswer::Ok : DialogAnswer::Cancelled;
}

Printer& PrintJob::printer() { return impl_->printer; }

}  // namespace rt
