#include "runtime/form_window.hpp"

#include <QCloseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "runtime/events.hpp"
#include "runtime/message_loop.hpp"
#include "runtime/printer/qt_draw_target.hpp"

namespace rt::detail {

namespace {

std::vector<QPointer<FormWindow>>& forms_opened() {
  static std::vector<QPointer<FormWindow>> forms;
  return forms;
}

// The screen as the picture boxes draw on it, in device pixels: `ratio` of
// them to a logical pixel. A line thinner than one logical pixel is drawn
// one logical pixel wide, in whole device pixels, on whole device pixels, so
// that the thin lines of a sketch come out black rather than as a faint grey
// smear, as wide beside its texts as at a scale of 1.
class ScreenPixels : public DrawTarget {
 public:
  ScreenPixels(QPainter& painter, double pixels_per_unit, double ratio)
      : ppu_(pixels_per_unit),
        device_ppu_(pixels_per_unit * ratio),
        hairline_(std::max(1.0, std::round(ratio))),
        screen_(painter, device_ppu_, hairline_ > 1 ? hairline_ : 0) {}

  PrintStatus begin_document(std::string_view name) override { return screen_.begin_document(name); }
  void begin_page() override { screen_.begin_page(); }
  void end_page() override { screen_.end_page(); }
  PrintStatus end_document() override { return screen_.end_document(); }
  void text(const TextOp& op) override { screen_.text(op); }

  void line(const LineOp& op) override {
    if (!thin(op.pen)) return screen_.line(op);
    screen_.line(LineOp{on_pixels(op.from), on_pixels(op.to), hairline(op.pen)});
  }
  void circle(const CircleOp& op) override {
    screen_.circle(thin(op.pen) ? CircleOp{op.centre, op.radius, hairline(op.pen)} : op);
  }
  void arc(const ArcOp& op) override {
    screen_.arc(thin(op.pen) ? ArcOp{op.centre, op.radius, op.start, op.end, hairline(op.pen)} : op);
  }

 private:
  bool thin(const Pen& pen) const { return pen.width * ppu_ < 1; }
  static Pen hairline(Pen pen) {
    pen.width = 0;  // the hairline of the device
    return pen;
  }
  // The centre of a hairline that starts on the device pixel the point
  // falls on.
  Point on_pixels(Point p) const {
    return {(std::round(p.x * device_ppu_) + hairline_ / 2) / device_ppu_,
            (std::round(p.y * device_ppu_) + hairline_ / 2) / device_ppu_};
  }

  double ppu_;
  double device_ppu_;
  double hairline_;  // device pixels
  QtPainterTarget screen_;
};

}  // namespace

int to_pixels(double tenth_mm) { return qRound(tenth_mm * 96.0 / 254.0); }

ClientArea::ClientArea(QWidget* parent, QString form_name) : QWidget(parent), form_name_(std::move(form_name)) {
  setFocusPolicy(Qt::NoFocus);
}

void ClientArea::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  queue_event(form_name_.toStdString() + "_SETFOCUS");
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::ClickFocus); }

QImage& PictureBox::image() {
  fit_image();
  return image_;
}

double PictureBox::pixels_per_unit() { return 96.0 / 254.0; }

// A new size or scale draws everything again on white.
void PictureBox::fit_image() {
  const qreal ratio = devicePixelRatio();
  const QSize pixels(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
  if (image_.size() == pixels && image_.devicePixelRatio() == ratio) return;
  image_ = QImage(pixels, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  image_.fill(Qt::white);
  render(0);
}

void PictureBox::render(std::size_t first) {
  const qreal ratio = image_.devicePixelRatio();
  image_.setDevicePixelRatio(1);  // drawn in the image's own pixels
  {
    QPainter painter(&image_);
    ScreenPixels screen(painter, pixels_per_unit(), ratio);
    drawn_.replay(screen, first);
  }
  image_.setDevicePixelRatio(ratio);
}

void PictureBox::draw(const std::function<void(Printer&)>& drawing) {
  fit_image();
  // What was drawn is shown however the drawing ends.
  struct Show {
    PictureBox* box;
    std::size_t first;
    ~Show() {
      box->render(first);
      box->update();
    }
  } show{this, drawn_.ops().size()};
  Printer printer(drawn_);
  const QFont& own = font();
  printer.set_font({own.family().toStdString(), own.pointSizeF(),
                    {own.bold(), own.italic(), own.underline(), own.strikeOut()}});
  printer.set_pen_colour(kBlack);
  printer.set_text_colour(kBlack);
  drawing(printer);
}

void PictureBox::paintEvent(QPaintEvent*) {
  fit_image();
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

FormWindow::FormWindow(QString name, bool is_main, QWidget* owner)
    : QMainWindow(owner), name_(std::move(name)), is_main_(is_main), client_(new ClientArea(this, name_)) {
  setCentralWidget(client_);
  if (!is_main_) setAttribute(Qt::WA_DeleteOnClose);
  forms_opened().emplace_back(this);
}

void FormWindow::add_control(const QString& name, QWidget* widget) { controls_.emplace_back(name.toUpper(), widget); }

void FormWindow::add_menu_item(const QString& name, QAction* action) {
  menu_items_.emplace_back(name.toUpper(), action);
}

QWidget* FormWindow::find_control(const QString& name) const {
  const QString key = name.toUpper();
  for (const auto& [n, w] : controls_) {
    if (n == key) return w;
  }
  return nullptr;
}

QAction* FormWindow::find_menu_item(const QString& name) const {
  const QString key = name.toUpper();
  for (const auto& [n, a] : menu_items_) {
    if (n == key) return a;
  }
  return nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // No program handles the main window's close request: closing it ends
  // the program at once, without saving.
  if (is_main_) request_end();
  event->accept();
}

std::vector<FormWindow*> open_forms() {
  std::vector<FormWindow*> open;
  for (const auto& f : forms_opened()) {
    if (f && f->isVisible()) open.push_back(f);
  }
  return open;
}

QWidget* find_control_anywhere(const QString& name) {
  for (FormWindow* f : open_forms()) {
    if (QWidget* w = f->find_control(name)) return w;
  }
  return nullptr;
}

QAction* find_menu_item_anywhere(const QString& name) {
  for (FormWindow* f : open_forms()) {
    if (QAction* a = f->find_menu_item(name)) return a;
  }
  return nullptr;
}

}  // namespace rt::detail
