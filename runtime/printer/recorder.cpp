/*
 * Keeps each backend call as one RecordedOp, in call order. The recording can be replayed into
 * another DrawTarget, filtered by kind, searched for a text, or written as one text line per
 * operation. Page numbers count up from the last clear, not from each document.
 */
#include "runtime/printer/recorder.hpp"

#include <cstdio>

namespace rt {

PrintStatus Recorder::begin_document(std::string_view name) {
  ops_.emplace_back(DocumentStart{std::string(name)});
  return {};
}

// pages_ is reset only by clear, so pages keep counting across documents. Two documents of two
// pages each are recorded as pages 1, 2, 3, 4.
void Recorder::begin_page() { ops_.emplace_back(PageStart{++pages_}); }
void Recorder::end_page() { ops_.emplace_back(PageEnd{}); }

PrintStatus Recorder::end_document() {
  ops_.emplace_back(DocumentEnd{});
  return {};
}

void Recorder::text(const TextOp& op) { ops_.emplace_back(op); }
void Recorder::line(const LineOp& op) { ops_.emplace_back(op); }
void Recorder::circle(const CircleOp& op) { ops_.emplace_back(op); }
void Recorder::arc(const ArcOp& op) { ops_.emplace_back(op); }

void Recorder::clear() {
  ops_.clear();
  pages_ = 0;
}

namespace {

// The statuses returned by the target's begin_document and end_document are discarded during
// replay.
struct Replay {
  DrawTarget& target;
  void operator()(const DocumentStart& d) const { target.begin_document(d.name); }
  void operator()(const DocumentEnd&) const { target.end_document(); }
  void operator()(const PageStart&) const { target.begin_page(); }
  void operator()(const PageEnd&) const { target.end_page(); }
  void operator()(const TextOp& t) const { target.text(t); }
  void operator()(const LineOp& l) const { target.line(l); }
  void operator()(const CircleOp& c) const { target.circle(c); }
  void operator()(const ArcOp& a) const { target.arc(a); }
};

}  // namespace

// If first is at or past the end, nothing is replayed. With first = 3, the first three operations
// are skipped.
void Recorder::replay(DrawTarget& target, std::size_t first) const {
  for (std::size_t i = first; i < ops_.size(); ++i) std::visit(Replay{target}, ops_[i]);
}

// Scans every operation and copies the ones of type T, keeping their order.
template <typename T>
std::vector<T> Recorder::all() const {
  std::vector<T> found;
  for (const RecordedOp& op : ops_)
    if (const T* t = std::get_if<T>(&op)) found.push_back(*t);
  return found;
}

std::vector<TextOp> Recorder::texts() const { return all<TextOp>(); }
std::vector<LineOp> Recorder::lines() const { return all<LineOp>(); }
std::vector<CircleOp> Recorder::circles() const { return all<CircleOp>(); }
std::vector<ArcOp> Recorder::arcs() const { return all<ArcOp>(); }

// Compares the whole text byte for byte. The pointer points into ops_, so recording another
// operation or calling clear can invalidate it.
const TextOp* Recorder::find_text(std::string_view text) const {
  for (const RecordedOp& op : ops_)
    if (const auto* t = std::get_if<TextOp>(&op); t && t->text == text) return t;
  return nullptr;
}

namespace {

// %g keeps six significant digits: 10 gives "10", 0.5 gives "0.5", and 1234567 gives
// "1.23457e+06".
std::string num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

std::string point(Point p) { return num(p.x) + "," + num(p.y); }

std::string colour(Colour c) {
  char buffer[16];
  // Lower-case hex, two digits per channel: r 255, g 0, b 16 gives "#ff0010".
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

std::string pen(const Pen& p) {
  // Indexed by the style's enum value, so this table must follow that enum's order. Solid adds
  // nothing.
  static const char* const kStyles[] = {"", " dash", " dot", " dashdot", " dashdotdot"};
  std::string text = " w" + num(p.width) + kStyles[static_cast<int>(p.style)];
  // Black is left out, so a black solid pen of width 10 is written " w10".
  if (p.colour != kBlack) text += " " + colour(p.colour);
  return text;
}

std::string font(const FontSpec& f) {
  std::string text = "\"" + f.face + "\" " + num(f.points) + "pt";
  if (f.style.bold) text += " bold";
  if (f.style.italic) text += " italic";
  if (f.style.underline) text += " underline";
  if (f.style.strikeout) text += " strikeout";
  return text;
}

struct Describe {
  std::string operator()(const DocumentStart& d) const { return "document \"" + d.name + "\""; }
  std::string operator()(const DocumentEnd&) const { return "end document"; }
  std::string operator()(const PageStart& p) const { return "page " + std::to_string(p.page); }
  std::string operator()(const PageEnd&) const { return "end page"; }
  std::string operator()(const TextOp& t) const {
    std::string text = "text " + point(t.at) + " " + font(t.font) + " h" + num(t.cell_height);
    // One quarter turn is written " turned"; any other count appends the number, as " turned2".
    if (t.quarter_turns != 0) text += " turned" + (t.quarter_turns == 1 ? "" : std::to_string(t.quarter_turns));
    if (t.colour != kBlack) text += " " + colour(t.colour);
    return text + " \"" + t.text + "\"";
  }
  std::string operator()(const LineOp& l) const { return "line " + point(l.from) + " " + point(l.to) + pen(l.pen); }
  std::string operator()(const CircleOp& c) const {
    return "circle " + point(c.centre) + " r" + num(c.radius) + pen(c.pen);
  }
  std::string operator()(const ArcOp& a) const {
    return "arc " + point(a.centre) + " r" + num(a.radius) + " " + num(a.start) + ".." + num(a.end) + pen(a.pen);
  }
};

}  // namespace

std::string describe(const RecordedOp& op) { return std::visit(Describe{}, op); }

std::string Recorder::dump() const {
  std::string text;
  // Every line ends with a newline, and an empty recording gives an empty string.
  for (const RecordedOp& op : ops_) text += describe(op) + "\n";
  return text;
}

}  // namespace rt
