/*
 * Runs a program under test through a shell in a temporary folder with a script file, and splits
 * its standard output into lines. DriveResult then picks message boxes, state dumps and exact
 * printed lines out of those lines. Anything a sanitizer writes to the child's stderr fails the
 * calling test.
 */
#include "drive_run.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace testing_support {

std::vector<std::string> DriveResult::message_boxes() const {
  std::vector<std::string> boxes;
  for (const std::string& l : lines) {
    // rfind at position 0 tests only for the prefix, and 7 skips "msgbox " itself.
    if (l.rfind("msgbox ", 0) == 0) boxes.push_back(l.substr(7));
  }
  return boxes;
}

// Each dump runs from a MAINFORM= line to a focus= line, and n picks one, with a negative n
// counting from the end.
std::map<std::string, std::string> DriveResult::dump(int n) const {
  std::vector<std::map<std::string, std::string>> dumps;
  bool in_dump = false;
  for (const std::string& l : lines) {
    if (l.rfind("MAINFORM=", 0) == 0) {
      dumps.emplace_back();
      in_dump = true;
    }
    if (!in_dump) continue;
    // Keys a menu line on all before its last space, so "menu PRNT grey" maps "menu PRNT" to
    // "grey".
    if (l.rfind("menu ", 0) == 0 && l.find(" is grey") == std::string::npos) {
      const auto sp = l.rfind(' ');
      dumps.back()[l.substr(0, sp)] = l.substr(sp + 1);
    } else if (const auto eq = l.find('='); eq != std::string::npos) {
      dumps.back()[l.substr(0, eq)] = l.substr(eq + 1);
    }
    if (l.rfind("focus=", 0) == 0) in_dump = false;
  }
  if (dumps.empty()) return {};
  // With 3 dumps, n = -1 gives index 2, and n = -4 gives -1, which returns an empty map.
  const int index = n < 0 ? static_cast<int>(dumps.size()) + n : n;
  return index >= 0 && index < static_cast<int>(dumps.size()) ? dumps[index] : std::map<std::string, std::string>{};
}

bool DriveResult::printed(const std::string& line) const {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

DriveResult drive(const TempDir& dir, const std::string& program, const std::string& script, bool as_nobody) {
  dir.write("script.txt", script);
  // Only a run as nobody opens the folder to all users, so that user can enter it and write there.
  std::filesystem::permissions(dir.path(),
                               as_nobody ? std::filesystem::perms::all : std::filesystem::perms::owner_all);
  std::string user;
  // Without a passwd entry for nobody, the command runs as the current user.
  if (const passwd* nobody = as_nobody ? ::getpwnam("nobody") : nullptr) {
    user = "setpriv --reuid=" + std::to_string(nobody->pw_uid) + " --regid=" + std::to_string(nobody->pw_gid) +
           " --clear-groups ";
  }
  // At a scale of 1, whatever the desktop of whoever runs the tests asks
  // for: the tests read the pictures in 96-dpi pixels.
  const std::string command = "cd '" + dir.path().string() + "' && XDG_RUNTIME_DIR='" + dir.path().string() +
                              "' QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 QT_FONT_DPI=96 " + user +
                              "'" DRIVE_PATH "' " + program + " script.txt 2>drive-stderr.txt";
  DriveResult result;
  FILE* out = ::popen(command.c_str(), "r");
  if (!out) return result;
  std::string text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
  const int status = ::pclose(out);
  // A child ended by a signal gets -1.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // In the sanitized tree a finding of UndefinedBehaviorSanitizer is on the
  // program's stderr only (beside AddressSanitizer it writes no report
  // file): it fails the test, whatever the test looks at.
  const std::string errors = dir.read("drive-stderr.txt");
  if (errors.find("runtime error:") != std::string::npos || errors.find("Sanitizer:") != std::string::npos) {
    ADD_FAILURE() << "drive " << program << " reported:\n" << errors;
  }
  std::istringstream lines(text);
  // getline drops each newline, so printed matches a whole line without it.
  for (std::string l; std::getline(lines, l);) result.lines.push_back(l);
  return result;
}

}  // namespace testing_support
