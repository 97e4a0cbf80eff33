/*
 * Prints a calculation sheet line by line. open_page starts a page: open_following_page sets the
 * margin, face, map mode and body size and prints nothing, then open_page prints the header, the
 * title block and the first section heading. row and row_ending_raised each print one line that
 * starts with the left margin, and ItemPrinter prints its items without ending the line.
 */
#include "frame/sheet.hpp"

#include "runtime/cp932.hpp"

namespace frame {

namespace {

constexpr int kLeftMarginBlanks = 12;
constexpr int kHeaderIndent = 18;
constexpr std::string_view kFormulaName = "　　（マニング平均流速公式による）";
constexpr std::string_view kFirstSection = "（１）計算条件";

// A raised item switches to the raised size and back to the body size, so the items after it print
// at body size.
struct ItemPrinter {
  rt::Printer& p;
  void operator()(std::string_view text) const { p.print({text}, rt::LineEnd::Continue); }
  void operator()(const Field& field) const { p.print_using(field.format, {field.value}, rt::LineEnd::Continue); }
  void operator()(const Raised& r) const {
    p.set_font_size(kRaisedSize);
    p.print({r.text}, rt::LineEnd::Continue);
    p.set_font_size(kBodySize);
  }
};

}  // namespace

Sheet::Sheet(rt::Printer& printer) : printer_(printer) {}

void Sheet::open_following_page(const SheetOptions& options) {
  rt::Printer& p = printer_;
  left_margin_ = std::string(kLeftMarginBlanks, ' ');
  // The Mincho face only when opt_mincho is on; otherwise Gothic.
  const std::string_view face = option_on(options.opt_mincho) ? kMinchoFace : kGothicFace;
  p.set_font({std::string(face), kBodySize, rt::FontStyle{}});
  p.set_map_mode(rt::MapMode::TenthMillimetre);
  p.set_font_size(kBodySize);
}

void Sheet::open_page(const SheetOptions& options, const std::string& sheet_title, std::string_view heading,
                      int extra_title_lines) {
  rt::Printer& p = printer_;
  open_following_page(options);
  empty_lines(2);
  if (option_on(options.opt_header)) {
    // The title as the saved record keeps it, so that a sheet printed now
    // and one printed after the next start are the same.
    p.print({std::string(kHeaderIndent, ' '), rt::cp932::as_kept(sheet_title)});
  } else {
    p.print();
  }
  p.print();
  p.set_font_size(kTitleSize);
  if (option_on(options.opt_title)) {
    p.print({left_margin_, left_margin_, heading});
    p.print();
    p.print({left_margin_, left_margin_, kFormulaName});
  } else {
    // Three empty lines take the place of the heading, its blank line and the formula name, so the
    // body starts at the same height either way.
    p.print();
    p.print();
    p.print();
  }
  // These blank lines are printed at the title size.
  for (int k = 0; k < extra_title_lines; ++k) p.print();
  p.set_font_size(kBodySize);
  p.print();
  row({kFirstSection});
}

void Sheet::print_item(const SheetItem& item) { std::visit(ItemPrinter{printer_}, item); }

void Sheet::row(std::initializer_list<SheetItem> items) {
  printer_.print({left_margin_}, rt::LineEnd::Continue);
  for (const SheetItem& item : items) print_item(item);
  // Raised items set the body size again after them, so the line advance is
  // always that of the body size.
  printer_.print();
}

// Unlike row, the line ends on the raised text while the raised size is still set, and only then
// is the body size restored.
void Sheet::row_ending_raised(std::initializer_list<SheetItem> items, std::string_view raised_end) {
  printer_.print({left_margin_}, rt::LineEnd::Continue);
  for (const SheetItem& item : items) print_item(item);
  printer_.set_font_size(kRaisedSize);
  printer_.print({raised_end});
  printer_.set_font_size(kBodySize);
}

void Sheet::empty_lines(int count) {
  for (int k = 0; k < count; ++k) printer_.print();
}

}  // namespace frame
