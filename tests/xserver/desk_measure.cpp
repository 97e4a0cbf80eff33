// desk_measure BEFORE_DIR AFTER_DIR: measures, side by side on real X
// servers, what a person at the desk meets of two builds of the programs:
// the CPU a program uses while it waits for input, how long a menu command
// waits after 計算 has taken the focus off the fields, which key taps are
// still seen, how long the process lives on after 終了 at the end of a
// whole case worked with the input method on, what stays of compositions
// taken back, the names typed into the print dialog, and the main window's
// size in screen pixels at the desktop's scale. Run by
// tools/measure-desk.sh; not a test.
#include <X11/keysym.h>
#include <sys/stat.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "desktop_scale.hpp"
#include "input_method.hpp"
#include "program_under_x.hpp"
#include "unprivileged.hpp"
#include "whole_case.hpp"
#include "x_keyboard.hpp"
#include "x_server.hpp"

namespace {

using namespace std::chrono_literals;
using namespace xtest;

struct Build {
  std::string label;
  std::string dir;
};

double now_ns() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

void idle_cpu(const std::vector<Build>& builds) {
  std::printf("\nIdle CPU, focus in the first field, 10 s, %% of one core:\n%-8s", "program");
  for (const Build& b : builds) std::printf(" %10s", b.label.c_str());
  std::printf("\n");
  // Every program of every build at once, each on its own X server.
  std::vector<std::unique_ptr<XServer>> servers;
  std::vector<std::unique_ptr<ProgramUnderX>> programs;
  for (const std::string& name : all_programs()) {
    for (const Build& b : builds) {
      servers.push_back(std::make_unique<XServer>());
      programs.push_back(std::make_unique<ProgramUnderX>(*servers.back(), name, std::map<std::string, std::string>{}, b.dir));
    }
  }
  std::this_thread::sleep_for(1s);
  std::vector<std::chrono::nanoseconds> before;
  for (auto& p : programs) before.push_back(p->process().cpu_time());
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(10s);
  const double elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  size_t i = 0;
  for (const std::string& name : all_programs()) {
    std::printf("%-8s", name.c_str());
    for (size_t b = 0; b < builds.size(); ++b, ++i) {
      const double used = static_cast<double>((programs[i]->process().cpu_time() - before[i]).count());
      std::printf(" %10.3f", 100.0 * used / elapsed);
    }
    std::printf("\n");
  }
}

enum class Before { nothing, calculate, picture_click };

// From the key press of a menu command (終了, Alt+E) to the moment its
// procedure wrote the saved-input file.
double command_latency_ms(const Build& b, Before before) {
  XServer server;
  ProgramUnderX quorvel(server, "quorvel", {}, b.dir);
  Keyboard k(server.display());
  std::this_thread::sleep_for(500ms);
  if (before == Before::calculate) k.chord(XK_Alt_L, XK_c);
  if (before == Before::picture_click) {
    // Into quorvel's sketch (PICTURE1 at 25, 22, 975 x 785 in 0.1 mm,
    // below the menu bar): the focus leaves the fields.
    const auto [x, y] = server.origin_of(quorvel.main_window());
    k.click(x + 150, y + 150);
  }
  std::this_thread::sleep_for(500ms);
  k.press(XK_Alt_L);
  std::this_thread::sleep_for(40ms);
  const double pressed = now_ns();
  k.tap(XK_e);
  k.release(XK_Alt_L);
  quorvel.wait_end(10s);
  struct stat st{};
  if (::stat(quorvel.folder().file("LOM_FV.DTA").c_str(), &st) != 0) return -1;
  const double written = static_cast<double>(st.st_mtim.tv_sec) * 1e9 + static_cast<double>(st.st_mtim.tv_nsec);
  return (written - pressed) / 1e6;
}

void command_latency(const std::vector<Build>& builds) {
  std::printf("\nquorvel: key press of 終了 to its save, ms (median, max of 7 runs):\n");
  const std::pair<Before, const char*> cases[] = {
      {Before::nothing, "focus in field 1"}, {Before::calculate, "after 計算"}, {Before::picture_click, "focus on the sketch"}};
  for (const auto& [before, what] : cases) {
    std::printf("%-22s", what);
    for (const Build& b : builds) {
      std::vector<double> runs;
      for (int i = 0; i < 7; ++i) runs.push_back(command_latency_ms(b, before));
      std::sort(runs.begin(), runs.end());
      std::printf("  %s %6.1f %6.1f", b.label.c_str(), runs[3], runs.back());
    }
    std::printf("\n");
  }
}

// Four Enter taps of this length in velmora, then a 9 typed where the focus
// ended: the field holding it tells how many taps moved.
int taps_seen(const Build& b, std::chrono::milliseconds tap) {
  XServer server;
  ProgramUnderX velmora(server, "velmora", {}, b.dir);
  std::this_thread::sleep_for(300ms);
  Keyboard taps(server.display(), {tap, 150ms});
  for (int i = 0; i < 4; ++i) taps.tap(XK_Return);
  Keyboard k(server.display());
  k.retype("9");
  k.chord(XK_Alt_L, XK_e);
  velmora.wait_end(10s);
  const auto saved = velmora.saved_numbers();
  for (size_t i = 0; i < saved.size(); ++i) {
    if (saved[i] == "9") return static_cast<int>(i);
  }
  return -1;
}

void shortest_tap(const std::vector<Build>& builds) {
  std::printf("\nvelmora: Enter taps seen of 8, by the tap's length:\n%-8s", "tap ms");
  for (const Build& b : builds) std::printf(" %10s", b.label.c_str());
  std::printf("\n");
  for (const int ms : {1, 3, 5, 10, 15, 30, 50, 80}) {
    std::printf("%-8d", ms);
    for (const Build& b : builds) {
      const int seen = taps_seen(b, std::chrono::milliseconds(ms)) + taps_seen(b, std::chrono::milliseconds(ms));
      std::printf(" %10d", seen);
    }
    std::printf("\n");
  }
}

// From the key press of 終了 to the main window's going and to the end of
// the process, after a whole case in quorvel under fcitx5 with mozc; and
// whether the program warned on its way out.
struct QuitTimes {
  double gone_ms = -1;
  double ended_ms = -1;
  bool warned = false;
};

QuitTimes quit_after_a_whole_case(const Build& b) {
  XServer server;
  Unprivileged as;
  InputMethod input_method(server, as);
  if (!input_method.problem().empty()) return {};
  ProgramUnderX quorvel(server, "quorvel", input_method.environment(), b.dir, &as);
  std::this_thread::sleep_for(300ms);
  if (!work_a_whole_case(server, quorvel, input_method).empty()) return {};
  const pid_t pid = quorvel.process().pid();
  const Window main_window = quorvel.main_window();
  Keyboard k(server.display());
  k.press(XK_Alt_L);
  std::this_thread::sleep_for(40ms);
  const double pressed = now_ns();
  k.press(XK_e);
  QuitTimes t;
  while (now_ns() - pressed < 30e9) {
    const double now = now_ns();
    if (!quorvel.process().running()) {
      t.ended_ms = (now - pressed) / 1e6;
      if (t.gone_ms < 0) t.gone_ms = t.ended_ms;
      break;
    }
    const std::vector<Window> open = server.windows_of(pid);
    if (t.gone_ms < 0 && std::find(open.begin(), open.end(), main_window) == open.end())
      t.gone_ms = (now - pressed) / 1e6;
    std::this_thread::sleep_for(1ms);
  }
  k.release(XK_e);
  k.release(XK_Alt_L);
  const std::string printed = quorvel.folder().read("program.log");
  t.warned = printed.find("QObject::") != std::string::npos;
  return t;
}

void quit_after_a_whole_case(const std::vector<Build>& builds) {
  if (!input_method_available()) {
    std::printf("\n終了 after a whole case: not measured, fcitx5 with mozc is not installed\n");
    return;
  }
  std::printf("\nquorvel under fcitx5 with mozc, after a whole case (typing, a converted title, 計算,\n"
              "printing, the about box, a message box), from the key press of 終了, ms\n"
              "(median, max of 7 sessions; sessions that warned on their way out):\n");
  for (const Build& b : builds) {
    std::vector<double> gone, ended, after_gone;
    int warned = 0;
    for (int i = 0; i < 7; ++i) {
      const QuitTimes t = quit_after_a_whole_case(b);
      if (t.ended_ms < 0) continue;
      gone.push_back(t.gone_ms);
      ended.push_back(t.ended_ms);
      after_gone.push_back(t.ended_ms - t.gone_ms);
      warned += t.warned ? 1 : 0;
    }
    std::printf("%-7s", b.label.c_str());
    for (auto [what, runs] : {std::pair{"window gone", &gone}, {"process ended", &ended}, {"ended after gone", &after_gone}}) {
      std::sort(runs->begin(), runs->end());
      if (runs->empty()) std::printf("  %s     -      -", what);
      else std::printf("  %s %6.1f %6.1f", what, (*runs)[runs->size() / 2], runs->back());
    }
    std::printf("  warned %d of %zu\n", warned, ended.size());
  }
}

// Whether two builds show a window alike, pixel for pixel, in one of a few
// captures each, a blink of the caret apart.
bool shown_alike(const std::vector<Capture>& a, const std::vector<Capture>& b) {
  for (const Capture& x : a) {
    for (const Capture& y : b) {
      if (x.width == y.width && x.height == y.height && x.pixels == y.pixels) return true;
    }
  }
  return false;
}

void save_png(const Capture& shown, const std::string& path) {
  QImage image(shown.width, shown.height, QImage::Format_RGB32);
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) image.setPixel(x, y, shown.at(x, y));
  }
  image.save(QString::fromStdString(path));
}

// The main window of each build at each desktop scale, in screen pixels,
// and whether the builds show it alike; with DESK_SHOTS naming a folder, a
// picture of each window there (PROGRAM-DPI-BUILD.png).
void desktop_scale(const std::vector<Build>& builds) {
  const char* shots = std::getenv("DESK_SHOTS");
  std::printf("\nMain window in screen pixels at the desktop's scale (Xft.dpi), width x height:\n%-8s %4s", "program",
              "dpi");
  for (const Build& b : builds) std::printf(" %12s", b.label.c_str());
  std::printf("  pixels\n");
  for (const std::string name : {"velmora", "quorvel", "soberin"}) {
    for (const int dpi : {96, 120, 144, 192}) {
      std::printf("%-8s %4d", name.c_str(), dpi);
      std::vector<std::vector<Capture>> shown_by;
      for (const Build& b : builds) {
        XServer server;
        if (set_desktop_scale(server, dpi) != ScaleSet::done) {
          std::printf(" %12s", "no xrdb");
          continue;
        }
        ProgramUnderX program(server, name, {}, b.dir);
        program.wait_focus_shown();  // painted, sketch and all
        std::vector<Capture>& shown = shown_by.emplace_back();
        for (int i = 0; i < 3; ++i, std::this_thread::sleep_for(350ms))
          shown.push_back(capture(server, program.main_window()));
        std::printf(" %5d x %4d", shown[0].width, shown[0].height);
        if (shots && shown[0].width > 0)
          save_png(shown[0], std::string(shots) + "/" + name + "-" + std::to_string(dpi) + "-" + b.label + ".png");
      }
      std::printf("  %s\n", shown_by.size() == 2 && shown_alike(shown_by[0], shown_by[1]) ? "alike" : "differ");
    }
  }
}

const char* name_of(InputMethodKind kind) { return kind == InputMethodKind::ibus ? "IBus" : "fcitx5"; }

// The saved Q, I, B and h1 of one session of take_back_in_four_fields, or
// (as the only text) what went wrong in it.
std::vector<std::string> saved_after_taking_back(const Build& b, InputMethodKind kind) {
  XServer server;
  Unprivileged as;
  InputMethod im(server, as, kind);
  if (!im.problem().empty()) return {"(no input method)"};
  ProgramUnderX quorvel(server, "quorvel", im.environment(), b.dir, &as);
  if (!quorvel.started()) return {"(no start)"};
  if (std::string problem = take_back_in_four_fields(server, quorvel, im); !problem.empty())
    return {"(" + problem + ")"};
  if (quorvel.end_by_menu() != 0) return {"(no end)"};
  std::vector<std::string> saved = quorvel.saved_numbers();
  saved.resize(kTakenBackSaves.size());
  return saved;
}

void taken_back(const std::vector<Build>& builds) {
  const char* const fields[] = {"Q (BackSpace, Enter)", "I (Escape, Tab)", "B (the Enter that confirms)",
                                "h1 (BackSpace, click)"};
  std::printf("\nquorvel, text taken back from compositions: sessions of 6 that saved what the field showed\n");
  for (const InputMethodKind kind : {InputMethodKind::fcitx5, InputMethodKind::ibus}) {
    if (!input_method_available(kind)) {
      std::printf("%s with mozc is not installed\n", name_of(kind));
      continue;
    }
    for (const Build& b : builds) {
      int right[4] = {};
      std::string wrong;
      for (int session = 0; session < 6; ++session) {
        const std::vector<std::string> saved = saved_after_taking_back(b, kind);
        if (saved.size() == 1) wrong += " " + saved[0];
        for (size_t f = 0; f < saved.size() && saved.size() == kTakenBackSaves.size(); ++f) {
          if (saved[f] == kTakenBackSaves[f]) ++right[f];
          else wrong += " " + std::string(fields[f]).substr(0, std::string(fields[f]).find(' ')) + "=" + saved[f];
        }
      }
      std::printf("%-7s %-7s", name_of(kind), b.label.c_str());
      for (int f = 0; f < 4; ++f) std::printf("  %s %d", fields[f], right[f]);
      std::printf("%s%s\n", wrong.empty() ? "" : "; saved:", wrong.c_str());
    }
  }
}

// The name of the PDF a print dialog session wrote into the program's
// folder (several, or what went wrong).
std::string printed_under(const Build& b, const std::optional<InputMethodKind>& kind, const std::string& name) {
  XServer server;
  Unprivileged as;
  std::unique_ptr<InputMethod> im;
  if (kind) {
    im = std::make_unique<InputMethod>(server, as, *kind);
    if (!im->problem().empty()) return "(no input method)";
  }
  ProgramUnderX quorvel(server, "quorvel", im ? im->environment() : std::map<std::string, std::string>{}, b.dir,
                        im ? &as : nullptr);
  if (!quorvel.started() || (im && !im->wait_composing())) return "(no start)";
  if (!print_to_typed_name(server, quorvel, name, {milliseconds(40), milliseconds(120)}).empty())
    return "(a session went wrong)";
  quorvel.end_by_menu();
  std::string printed;
  for (const std::string& file : quorvel.folder().names()) {
    if (file.find("pdf") != std::string::npos || file.find("ｐｄｆ") != std::string::npos)
      printed += (printed.empty() ? "" : " ") + file;
  }
  return printed.empty() ? "(none)" : printed;
}

void print_dialog_file_name(const std::vector<Build>& builds) {
  const std::string name = "program2.pdf";  // "p" opens the completion list on program.log
  std::printf("\nquorvel's print dialog, %s typed at a person's pace into its file name field:\n"
              "sessions of 10 that printed under the name typed (other names)\n", name.c_str());
  const std::optional<InputMethodKind> setups[] = {std::nullopt, InputMethodKind::fcitx5, InputMethodKind::ibus};
  for (const std::optional<InputMethodKind>& kind : setups) {
    if (kind && !input_method_available(*kind)) continue;
    for (const Build& b : builds) {
      int right = 0;
      std::map<std::string, int> others;
      for (int session = 0; session < 10; ++session) {
        const std::string printed = printed_under(b, kind, name);
        if (printed == name) ++right;
        else ++others[printed];
      }
      std::printf("%-7s %-7s %2d", kind ? name_of(*kind) : "none", b.label.c_str(), right);
      for (const auto& [other, n] : others) std::printf("  %s x%d", other.c_str(), n);
      std::printf("\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::pair<std::string, void (*)(const std::vector<Build>&)>> measurements = {
      {"idle", idle_cpu}, {"latency", command_latency}, {"taps", shortest_tap}, {"quit", quit_after_a_whole_case},
      {"takeback", taken_back}, {"filename", print_dialog_file_name}, {"scale", desktop_scale}};
  if (argc < 3 || !x_server_available()) {
    std::fprintf(stderr,
                 "usage: desk_measure BEFORE_DIR AFTER_DIR [idle|latency|taps|quit|takeback|filename|scale...]"
                 " (needs Xvfb and openbox)\n");
    return 2;
  }
  const std::vector<Build> builds = {{"before", std::filesystem::absolute(argv[1]).string()},
                                     {"after", std::filesystem::absolute(argv[2]).string()}};
  const std::vector<std::string> chosen(argv + 3, argv + argc);  // all when none is named
  for (const auto& [name, measure] : measurements) {
    if (chosen.empty() || std::find(chosen.begin(), chosen.end(), name) != chosen.end()) measure(builds);
  }
  return 0;
}
