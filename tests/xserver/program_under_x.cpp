/*
 * Runs one of six named programs on a test X server and reads back what it leaves. The constructor
 * looks the program up in a fixed table, starts it in a fresh folder with its own environment, and
 * waits until its main window, titled with the table's caption, is active. The wait_* calls poll
 * that window's pixels through the server, and only while it is the active window. The destructor
 * stops the program and fails the test when its log holds a runtime-error or sanitizer report.
 * saved_numbers and saved_title split the saved-input file at the table's count of numbers.
 */
#include <gtest/gtest.h>  // before any X header: gtest has its own None

#include "program_under_x.hpp"

#include <X11/keysym.h>

#include <functional>
#include <sstream>
#include <stdexcept>

#include "x_keyboard.hpp"

namespace xtest {

namespace {

const std::vector<ProgramFacts>& table() {
  static const std::vector<ProgramFacts> facts = {
      {"velmora", "Kelbrin(台形断面)", "LOM_V.DTA", 7},  {"drasin", "Kelbrin(矩形断面)", "LOM_U.DTA", 6},
      {"quorvel", "Morvath(台形断面)", "LOM_FV.DTA", 15}, {"mestra", "Morvath(矩形断面)", "LOM_FU.DTA", 14},
      {"palwick", "Kelbrin(管渠断面)", "LOM_O.DTA", 4},  {"soberin", "Pravoth(管渠断面)", "LOM_O_RYU.DTA", 4},
  };
  return facts;
}

}  // namespace

// A linear search of the table; an unknown name throws invalid_argument, so a constructor given
// one fails before any process starts.
const ProgramFacts& facts_of(const std::string& program) {
  for (const ProgramFacts& f : table()) {
    if (f.name == program) return f;
  }
  throw std::invalid_argument("no program " + program);
}

const std::vector<std::string>& all_programs() {
  // Built once, on first use, in the table's order.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const ProgramFacts& f : table()) n.push_back(f.name);
    return n;
  }();
  return names;
}

ProgramUnderX::ProgramUnderX(const XServer& server, const std::string& program, std::map<std::string, std::string> env,
                             const std::string& programs_dir, const Unprivileged* as)
    : server_(server), facts_(facts_of(program)) {
  const std::string folder = folder_.path().string();
  // The real window system, not the headless one the other suites pin; no
  // input method unless the test asks for one.
  std::map<std::string, std::string> all = home_environment(folder);
  // map::insert keeps any key home_environment already set; the loop below then assigns, so a key
  // in `env` overrides both.
  all.insert({{"DISPLAY", server.display_name()}, {"QT_QPA_PLATFORM", "xcb"}, {"XDG_RUNTIME_DIR", folder},
              {"QT_IM_MODULE", ""}, {"XMODIFIERS", ""}});
  for (const auto& [k, v] : env) all[k] = v;
  const std::string dir = programs_dir.empty() ? std::string(PROGRAMS_DIR) : programs_dir;
  // With `as`, its prefix comes before the program's path, and the folder is handed over before
  // the start.
  std::vector<std::string> command = as ? as->prefix() : std::vector<std::string>{};
  command.push_back(dir + "/" + program);
  if (as) as->give(folder);
  process_ = ChildProcess(command, all, folder, folder + "/program.log");
  // Stays None when the wait runs out, which makes started() false.
  main_window_ = server_.wait_active(process_.pid(), facts_.caption, kLongestWait);
}

ProgramUnderX::~ProgramUnderX() {
  // Stopped first, so the log is read only once the program can no longer write to it.
  process_.stop();
  const std::string printed = folder_.read("program.log");
  for (const char* report : {"runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer"}) {
    // Each report kind found adds its own failure, so one log can fail the test up to three times.
    if (printed.find(report) != std::string::npos) ADD_FAILURE() << facts_.name << " printed:\n" << printed;
  }
}

namespace {

// Polls what the window shows (`look`: the focus, a selection) until
// `wanted` accepts it or the longest wait is over.
std::optional<Box> poll_shown(const XServer& server, Window main_window,
                              std::optional<Box> (XServer::*look)(Window) const,
                              const std::function<bool(const Box&)>& wanted) {
  return poll_until(kLongestWait, [&]() -> std::optional<Box> {
    // While a dialog or another window is active, this try counts as nothing found and the polling
    // goes on.
    if (server.active_window() != main_window) return std::nullopt;
    const std::optional<Box> box = (server.*look)(main_window);
    return box && wanted(*box) ? box : std::nullopt;
  });
}

std::optional<Box> poll_focus(const XServer& server, Window main_window,
                              const std::function<bool(const Box&)>& wanted) {
  return poll_shown(server, main_window, &XServer::focus_shown_in, wanted);
}

}  // namespace

std::optional<Box> ProgramUnderX::wait_focus_shown() const {
  return poll_focus(server_, main_window_, [](const Box&) { return true; });
}

std::optional<Box> ProgramUnderX::wait_focus_moved(const Box& from) const {
  return poll_focus(server_, main_window_, [&from](const Box& now) { return now != from; });
}

std::optional<Box> ProgramUnderX::wait_focus_at(const Box& field) const {
  return poll_focus(server_, main_window_, [&field](const Box& now) { return now == field; });
}

bool ProgramUnderX::wait_text_selected() const {
  return poll_shown(server_, main_window_, &XServer::selection_shown_in, [](const Box&) { return true; }).has_value();
}

std::optional<int> ProgramUnderX::end_by_menu() {
  Keyboard(server_.display()).chord(XK_Alt_L, XK_e);
  return wait_end();
}

std::vector<std::string> ProgramUnderX::saved_numbers() const {
  std::istringstream in(folder_.read(facts_.saved_inputs));
  std::vector<std::string> numbers;
  std::string token;
  // Stops at the table's count or at the file's end: velmora (7) gives its first 7 tokens, or
  // fewer from a short file.
  for (int i = 0; i < facts_.numbers && in >> token; ++i) numbers.push_back(token);
  return numbers;
}

std::string ProgramUnderX::saved_title() const {
  std::istringstream in(folder_.read(facts_.saved_inputs));
  std::string token;
  // Skips the numbers; the title is the rest of that line after leading whitespace, with a
  // trailing CR dropped.
  for (int i = 0; i < facts_.numbers; ++i) in >> token;
  std::string title;
  std::getline(in >> std::ws, title);
  while (!title.empty() && (title.back() == '\r' || title.back() == '\n')) title.pop_back();
  return title;
}

}  // namespace xtest
