#include "input_method.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace xtest {

namespace {

using namespace std::chrono_literals;

bool installed(const char* path) { return ::access(path, X_OK) == 0 || ::access(path, R_OK) == 0; }

// One group of two: the plain keyboard and mozc, mozc chosen; every new
// input context starts with it on.
void write_fcitx5_profile(const std::filesystem::path& home) {
  const auto folder = home / ".config" / "fcitx5";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "profile") << "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=mozc\n\n"
                                       "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                                       "[Groups/0/Items/1]\nName=mozc\nLayout=\n\n"
                                       "[GroupOrder]\n0=Default\n";
  std::ofstream(folder / "config") << "[Behavior]\nActiveByDefault=True\nShareInputState=No\n";
}

// ibus-mozc's one engine, on from the start (as after ｶﾀｶﾅ/ひらがな); IBus
// keeps it from field to field and from program to program.
void write_ibus_mozc_config(const std::filesystem::path& home) {
  const auto folder = home / ".config" / "mozc";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "ibus_config.textproto")
      << "engines {\n  name : \"mozc-jp\"\n  longname : \"Mozc\"\n  layout : \"default\"\n"
         "  layout_variant : \"\"\n  layout_option : \"\"\n  rank : 80\n}\nactive_on_launch: True\n";
}

std::vector<std::string> as_user(const Unprivileged& as, std::vector<std::string> command) {
  std::vector<std::string> full = as.prefix();
  full.insert(full.end(), command.begin(), command.end());
  return full;
}

}  // namespace

bool input_method_available(InputMethodKind kind) {
  const char* const qt_modules = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforminputcontexts/";
  const bool common = installed("/usr/bin/dbus-daemon") && installed("/usr/bin/dbus-send") &&
                      installed("/usr/lib/mozc/mozc_server");
  if (kind == InputMethodKind::ibus) {
    return common && installed("/usr/bin/ibus-daemon") && installed("/usr/lib/ibus-mozc/ibus-engine-mozc") &&
           installed((std::string(qt_modules) + "libibusplatforminputcontextplugin.so").c_str());
  }
  return common && installed("/usr/bin/fcitx5") &&
         installed((std::string(qt_modules) + "libfcitx5platforminputcontextplugin.so").c_str());
}

InputMethod::InputMethod(const XServer& server, const Unprivileged& as, InputMethodKind kind)
    : as_(as), kind_(kind) {
  const std::string home = home_.path().string();
  if (kind == InputMethodKind::fcitx5) write_fcitx5_profile(home_.path());
  else write_ibus_mozc_config(home_.path());
  as.give(home);
  bus_ = "unix:path=" + home + "/bus";
  env_ = home_environment(home);
  env_.insert({{"XDG_RUNTIME_DIR", home},
              {"DISPLAY", server.display_name()},
              {"DBUS_SESSION_BUS_ADDRESS", bus_},
              {"LANG", "C.UTF-8"}});
  // The bus writes its address once it takes connections (its socket file
  // is there a moment earlier, and fcitx5 gives up on a bus it cannot reach).
  int ready[2];
  if (::pipe(ready) != 0) {
    problem_ = "no pipe";
    return;
  }
  bus_daemon_ = ChildProcess(as_user(as, {"dbus-daemon", "--session", "--nofork", "--address=" + bus_,
                                          "--print-address=" + std::to_string(ready[1])}),
                             env_, home, home + "/bus.log", ready[1]);
  ::close(ready[1]);
  std::string address;
  char c = 0;
  while (::read(ready[0], &c, 1) == 1 && c != '\n') address += c;
  ::close(ready[0]);
  if (address.empty()) {
    problem_ = "the session bus did not start:\n" + home_.read("bus.log");
    return;
  }
  if (kind == InputMethodKind::fcitx5) start_fcitx5();
  else start_ibus();
}

void InputMethod::start_fcitx5() {
  const std::string home = home_.path().string();
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  daemon_ = ChildProcess(as_user(as_, {"fcitx5", "--disable=wayland,waylandim"}), env_, home, home + "/fcitx5.log");
  // Ready once it owns its name on the bus. Asking fcitx5 itself before
  // then would have the bus start a second fcitx5 for the question, and one
  // of the two give up.
  for (;;) {
    const std::string owned = ask({"--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus.NameHasOwner", "string:org.fcitx.Fcitx5"});
    if (owned.find("boolean true") != std::string::npos) break;
    if (std::chrono::steady_clock::now() > deadline || !daemon_.running()) {
      problem_ = "fcitx5 did not start:\n" + home_.read("fcitx5.log");
      return;
    }
    std::this_thread::sleep_for(50ms);
  }
}

// ibus-daemon on a bus address of its own, without the panel, the emoji
// picker or the settings service (none takes part in typing); the engine is
// chosen once a field of the program has the focus (wait_composing).
void InputMethod::start_ibus() {
  const std::string home = home_.path().string();
  ibus_address_ = "unix:path=" + home + "/ibus";
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  std::map<std::string, std::string> env = env_;
  env["GSETTINGS_BACKEND"] = "memory";  // its settings' defaults, kept nowhere
  daemon_ = ChildProcess(as_user(as_, {"ibus-daemon", "--replace", "--panel=disable", "--emoji-extension=disable",
                                       "--config=disable", "--address=" + ibus_address_}),
                         env, home, home + "/ibus.log");
  // Ready once its bus answers and the file that tells programs where to
  // find it is written.
  const auto written = [&] {
    std::error_code ec;
    return !std::filesystem::is_empty(home + "/.config/ibus/bus", ec) && !ec;
  };
  for (;;) {
    const std::string answer = ask({"--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus.GetId"}, ibus_address_);
    if (answer.find("method return") != std::string::npos && written()) break;
    if (std::chrono::steady_clock::now() > deadline || !daemon_.running()) {
      problem_ = "ibus-daemon did not start:\n" + home_.read("ibus.log");
      return;
    }
    std::this_thread::sleep_for(50ms);
  }
}

InputMethod::~InputMethod() {
  daemon_.stop();
  bus_daemon_.stop();
}

std::string InputMethod::ask(const std::vector<std::string>& call, const std::string& address) const {
  std::vector<std::string> command = {"dbus-send", address.empty() ? "--session" : "--bus=" + address, "--print-reply"};
  command.insert(command.end(), call.begin(), call.end());
  std::filesystem::remove(home_.file("answer.txt"));
  ChildProcess asking(as_user(as_, command), env_, home_.path().string(), home_.file("answer.txt"));
  asking.wait(kLongestWait);
  return home_.read("answer.txt");
}

bool InputMethod::wait_composing() const {
  const auto composing = [this] {
    if (kind_ == InputMethodKind::ibus) {
      // IBus answers once mozc serves the input context with the focus,
      // started for it or already there; with none focused it refuses.
      return ask({"--dest=org.freedesktop.IBus", "/org/freedesktop/IBus", "org.freedesktop.IBus.SetGlobalEngine",
                  "string:mozc-jp"},
                 ibus_address_)
                 .find("method return") != std::string::npos;
    }
    // The state of the input context last focused: 2 is on.
    return ask({"--dest=org.fcitx.Fcitx5", "/controller", "org.fcitx.Fcitx.Controller1.State"}).find("int32 2") !=
           std::string::npos;
  };
  return poll_until(kLongestWait, composing, 20ms);
}

std::map<std::string, std::string> InputMethod::environment() const {
  if (kind_ == InputMethodKind::ibus) {
    // Qt finds IBus by the file ibus-daemon writes into its settings
    // folder, as programs on a desktop share the user's.
    return {{"QT_IM_MODULE", "ibus"}, {"XMODIFIERS", "@im=ibus"}, {"XDG_CONFIG_HOME", env_.at("XDG_CONFIG_HOME")},
            {"DBUS_SESSION_BUS_ADDRESS", bus_}, {"LANG", "C.UTF-8"}};
  }
  return {{"QT_IM_MODULE", "fcitx"}, {"XMODIFIERS", "@im=fcitx"}, {"DBUS_SESSION_BUS_ADDRESS", bus_},
          {"LANG", "C.UTF-8"}};
}

}  // namespace xtest
