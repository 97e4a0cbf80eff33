#!/bin/sh
# tools/install-deps.sh [--tests]: installs, through apt-get, the Debian
# packages that building and running the programs need (with --tests, those
# of the tests too) and that are not installed yet. When nothing is missing
# it needs no root; otherwise it installs as root, through sudo for an
# ordinary user, and without sudo it names the missing packages and the
# command to run as root. apt-get's and dpkg's own output goes to
# build/install.log, whose end is shown when the install fails; meanwhile
# the install shows how far it is (the packages downloaded, unpacked, set up).
set -e
cd "$(dirname "$0")/.."
# The compiler and build tools, Qt 6 with the X libraries the runtime links
# (libgl-dev for Qt's CMake files, xcb for the key state), the IPA Japanese
# faces, Qt's own dialogs in Japanese, and xdg-open for the help.
packages="cmake g++ make pkg-config qt6-base-dev libgl-dev libxcb1-dev \
fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n xdg-utils"
if [ "${1:-}" = --tests ]; then
  # GoogleTest and Google Benchmark, poppler to read printed PDFs back, and
  # the tests on a real X server: Xvfb with a window manager, keys through
  # XTest, the desktop's scale set through xrdb, and the Japanese input
  # methods (fcitx5 with mozc, and IBus with mozc) on a bus of their own.
  packages="$packages libgtest-dev libgmock-dev libbenchmark-dev poppler-utils \
libx11-dev libxtst-dev xvfb openbox x11-xserver-utils x11-xkb-utils \
fcitx5 fcitx5-mozc fcitx5-frontend-qt6 ibus ibus-mozc dbus-daemon"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
# The advice for a user who cannot install: the packages and the command.
cannot_install() {
  cat >&2 <<MESSAGE
These Debian packages are missing:$missing
Installing them needs root, and $1. As root, run:
  apt-get update && apt-get install --no-install-recommends$missing
then run this command again.
MESSAGE
  exit 1
}
install="env DEBIAN_FRONTEND=noninteractive apt-get"
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1; then
  sudo="sudo"
  echo "Installing the missing packages needs root: asking sudo."
  # Whether sudo lets this user run the install: first without asking (no
  # password needed, or given a moment ago). Where it needs the password and
  # has no terminal to ask on (a launcher, an editor), that is what to say;
  # otherwise it asks, and its own refusal is followed by the advice.
  if ! asked=$(LC_ALL=C sudo -n -l $install install 2>&1 >/dev/null); then
    case "$asked" in
      *"password is required"*)
        if [ -z "${SUDO_ASKPASS:-}" ] && ! (: < /dev/tty) 2>/dev/null; then
          cannot_install "sudo needs a terminal to ask for your password (run this command in a terminal)"
        fi
        sudo -l $install install >/dev/null || cannot_install "sudo refused"
        ;;
      *) cannot_install "sudo refused" ;;
    esac
  fi
else
  cannot_install "sudo is not installed"
fi
# The log belongs to whoever builds here (under sudo, the user who called
# it), like the rest of build/.
. tools/builder.sh
. tools/progress.sh
log=build/install.log
as_builder mkdir -p build
as_builder sh -c ': > "$1"' sh "$log"
echo "Installing:$missing (apt-get's and dpkg's output: $log)"
update_and_install() {
  $sudo $install update -q && $sudo $install install -y -q --no-install-recommends $missing
}
if ! with_progress install Installing "$log" update_and_install; then
  show_log_end "The install" "$log"
  exit 1
fi
