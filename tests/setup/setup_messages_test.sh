#!/bin/sh
# The set-up commands tell a newcomer what to do where they cannot go on, and
# what they are doing meanwhile: ./run where the window could not come up
# through X, a tree left to another user, an install that sudo refuses or
# cannot ask for, or that fails; the install's and the build's progress, and
# the end of the build's log when it fails; ./run through sudo. Each runs on
# a copy of the scripts, with stand-ins for the tools they call.
#   setup_messages_test.sh SOURCE_DIR
set -eu
source_dir=$1
work=$(mktemp -d)
listener=""
trap '[ -z "$listener" ] || kill "$listener"; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $1" >&2
  cat "$work/out" >&2
  exit 1
}
stand_in() {  # NAME BODY: a command in $work/bin that runs BODY
  printf '#!/bin/sh\n%s\n' "$2" > "$work/bin/$1"
  chmod +x "$work/bin/$1"
}
one_line() {  # PATTERN: the only line of the output matches
  [ "$(wc -l < "$work/out")" -eq 1 ] && grep -q "$1" "$work/out"
}
copy() {  # FOLDER SCRIPT...: copies of the scripts in $work/FOLDER
  folder=$1
  shift
  mkdir -p "$work/$folder/tools"
  for script in "$@"; do cp "$source_dir/$script" "$work/$folder/$script"; done
}
mkdir "$work/bin" "$work/x11"
copy run run tools/builder.sh tools/check-desktop.sh
copy deps tools/builder.sh tools/install-deps.sh tools/progress.sh tools/progress.awk
copy build tools/build.sh tools/progress.sh tools/progress.awk
# The copy looks for X servers' sockets in a folder of the test's.
sed -i "s|^sockets=/tmp/.X11-unix\$|sockets=$work/x11|" "$work/run/tools/check-desktop.sh"
mkdir "$work/run/help"
: > "$work/run/help/lom.hlp"
# ./run's own steps record that they ran; the build leaves a program that
# records its start.
printf '#!/bin/sh\necho install-deps.sh >> "%s/called"\n' "$work" > "$work/run/tools/install-deps.sh"
printf '#!/bin/sh\necho build.sh "$@" >> "%s/called"\nmkdir -p build\nprintf "#!/bin/sh\\necho started >> %s/called\\n" > build/velmora\nchmod +x build/velmora\n' \
  "$work" "$work" > "$work/run/tools/build.sh"
chmod +x "$work/run/tools/install-deps.sh" "$work/run/tools/build.sh"
stand_in runuser 'echo runuser "$@" >> "'"$work"'/called"; shift 3; exec "$@"'
run() {  # ENV...: ./run velmora in that environment, with no desktop session but the one given
  rm -f "$work/called"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u SUDO_USER PATH="$work/bin:$PATH" "$@" \
    "$work/run/run" velmora > "$work/out" 2>&1
}
refused() {  # PATTERN ENV...: ./run stops in one line matching PATTERN, before installing or building
  pattern=$1
  shift
  if run "$@"; then fail "./run with $* succeeded"; fi
  one_line "$pattern" || fail "./run with $* does not say in one line: $pattern"
  [ ! -e "$work/called" ] || fail "./run with $* installed or built"
}

# No place for the window through X, told in one line before anything is
# installed or built: no display at all, a platform that needs one, Wayland
# asked for, a Wayland session without X beside it, a local display with no
# X server, or only the socket a crashed one left.
refused "need a desktop session"
refused "need a desktop session" QT_QPA_PLATFORM=xcb
perl -MIO::Socket::UNIX -e 'my $s = IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die; sleep 600' "$work/x11/X5" &
listener=$!
perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die' "$work/x11/X6"
while [ ! -S "$work/x11/X5" ]; do kill -0 "$listener" || fail "no stand-in X server"; sleep 0.1; done
refused "QT_QPA_PLATFORM=wayland asks for Wayland.*set it to xcb" QT_QPA_PLATFORM=wayland DISPLAY=:5
refused "Wayland session has no X server beside it" WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland
refused "no X server has a socket for DISPLAY=:7.0" DISPLAY=:7.0
refused "no X server answers on DISPLAY=:6" DISPLAY=:6 WAYLAND_DISPLAY=wayland-0
run DISPLAY=:5 WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland && grep -q started "$work/called" ||
  fail "./run with an X server beside Wayland did not start the program"
rm -r "$work/run/build" "$work/run/workdir"

# Run through sudo: a tree that belongs to someone else than the caller gets
# one line before anything is built: given back with the mending command
# when root's (left by an earlier run as root), run as its owner otherwise.
# A tree of the caller's own is built as the caller, after the install as
# root, and the program is not started with sudo's environment: one line
# says to start it without sudo.
stand_in id 'case "$1" in -un) echo bob;; *) echo 0;; esac'
stand_in stat 'case "$2" in %u) echo "$OWNER_UID";; *) echo "$OWNER";; esac'
mkdir "$work/run/build" "$work/run/workdir"
other_uid=$(($(id -u) + 1))
refused "build/ and workdir/ belong to root, not to tester.*mend with: sudo chown -R tester: build workdir\$" \
  QT_QPA_PLATFORM=offscreen SUDO_USER=tester SUDO_UID=$other_uid OWNER_UID=0 OWNER=root
stand_in id 'case "$1" in -un) echo bob;; *) echo '$other_uid';; esac'
refused "build/ and workdir/ belong to alice, not to bob who builds here; run ./run as alice.\$" \
  QT_QPA_PLATFORM=offscreen OWNER_UID=1001 OWNER=alice
stand_in id 'echo 0'
rm -r "$work/bin/stat" "$work/run/build" "$work/run/workdir"
run QT_QPA_PLATFORM="xcb;offscreen" SUDO_USER=tester SUDO_UID=$(id -u) || fail "./run through sudo failed"
[ "$(cat "$work/called")" = "install-deps.sh
runuser -u tester -- tools/build.sh velmora
build.sh velmora
runuser -u tester -- mkdir -p workdir
runuser -u tester -- cp help/lom.hlp workdir/lom.hlp" ] || { cp "$work/called" "$work/out"; fail "./run through sudo does not install as root, then build as the caller, and only that"; }
one_line "^./run: velmora is built; start it without sudo .*: $work/run/run velmora\$" ||
  fail "./run through sudo does not say in one line to start the program without sudo"

# An ordinary user whom sudo refuses, or who has no terminal for sudo to ask
# the password on: the missing packages of the command at hand and the
# command to run as root, and no install.
stand_in id 'case "$1" in -un) echo tester;; *) echo 1000;; esac'
stand_in dpkg-query 'exit 1'
stand_in sudo 'case "$1" in -n|-l) echo "tester is not in the sudoers file." >&2; exit 1;; *) echo sudo "$@" >> "'"$work"'/called";; esac'
rm -f "$work/called"
deps() {  # ARGUMENT...: tools/install-deps.sh, with no terminal
  env -u SUDO_ASKPASS PATH="$work/bin:$PATH" setsid -w sh "$work/deps/tools/install-deps.sh" "$@" > "$work/out" 2>&1
}
if deps; then fail "install-deps.sh succeeded although sudo refused"; fi
grep -q "^These Debian packages are missing: cmake g++" "$work/out" && grep -q "sudo refused" "$work/out" &&
  grep -q "^  apt-get update && apt-get install --no-install-recommends cmake g++" "$work/out" ||
  fail "a user whom sudo refuses is not told the packages and the command"
! grep -qE "libgtest-dev|xvfb|fcitx5" "$work/out" || fail "./run's install asks for the test tools"
deps --tests || true
grep -q "^These Debian packages are missing: .*libgtest-dev.*xvfb.*fcitx5-mozc" "$work/out" ||
  fail "./run-tests's install does not ask for the test tools"
stand_in sudo 'case "$1" in -n) echo "sudo: a password is required" >&2; exit 1;; *) echo sudo "$@" >> "'"$work"'/called";; esac'
if deps; then fail "install-deps.sh succeeded although sudo had no terminal"; fi
grep -q "sudo needs a terminal to ask for your password" "$work/out" && grep -q "^  apt-get update" "$work/out" ||
  fail "a user whose sudo has no terminal to ask on is not told so"
[ ! -e "$work/called" ] || fail "install-deps.sh went on to install"

# The install: apt-get's chatter stays in the log; what is shown is how far
# it is, a few lines, down to every package set up. A failed one shows the
# end of its log with where the log is, and is not taken for success.
stand_in sudo 'case "$1" in -n|-l) exit 0;; *) exec "$@";; esac'
stand_in apt-get '[ "$1" = install ] || { echo "Get:1 http://deb.debian.org/debian bookworm InRelease"; exit 0; }
echo "0 upgraded, 3 newly installed, 0 to remove and 0 not upgraded."
for p in a b c; do echo "Get:1 http://deb.debian.org/debian bookworm/main $p"; done
for p in a b c; do echo "Unpacking $p (1) ..."; done
for p in a b c; do echo "Setting up $p (1) ..."; done'
deps || fail "install-deps.sh failed"
[ "$(tail -n 1 "$work/out")" = "Installing: 3 of 3 packages set up" ] && [ "$(wc -l < "$work/out")" -le 15 ] &&
  ! grep -q "Unpacking\|Get:" "$work/out" || fail "the install does not show how far it is, and only that"
stand_in apt-get 'seq -f "chatter %g" 40; [ "$1" != install ] || { echo "E: Unable to locate package qt6-base-dev"; exit 100; }'
if deps; then fail "install-deps.sh succeeded although apt-get failed"; fi
grep -q "^E: Unable to locate package" "$work/out" && grep -q "$work/deps/build/install.log" "$work/out" &&
  ! grep -qx "chatter 1" "$work/out" || fail "a failed install does not show the end of its log and where it is"

# The build: a first one on a terminal says so and where the compiler's
# output goes, then shows its percentage on one line; a failed one shows the
# compiler's message, not make's progress lines, and where the log is.
stand_in cmake 'case "$1" in -S) echo "-- The CXX compiler identification is GNU 12.2.0"; exit 0;; esac
for p in 10 20 30 40 50 60 70 80 90; do echo "[ $p%] Building CXX object o$p.o"; done
[ -z "${BROKEN:-}" ] || { echo "broken.cpp:1:1: error: this does not build"; echo "[ 95%] Building CXX object more.o"; exit 2; }
echo "[100%] Linking CXX executable velmora"'
PATH="$work/bin:$PATH" script -qec "sh $work/build/tools/build.sh velmora" /dev/null < /dev/null |
  sed -e 's/\r$//' -e 's/.*\r//' -e 's/ *$//' > "$work/out" ||
  fail "the build failed"
[ "$(wc -l < "$work/out")" -eq 2 ] && grep -q "^Building velmora for the first time.*build/build.log" "$work/out" &&
  [ "$(tail -n 1 "$work/out")" = "Building velmora: 100%" ] && grep -q "Linking" "$work/build/build/build.log" ||
  fail "a first build on a terminal does not say what it does and how far it is in two lines"
if BROKEN=yes PATH="$work/bin:$PATH" sh "$work/build/tools/build.sh" velmora > "$work/out" 2>&1; then
  fail "the build succeeded although the compiler failed"
fi
grep -q "^broken.cpp:1:1: error: this does not build" "$work/out" && grep -q "$work/build/build/build.log" "$work/out" &&
  ! grep -q "Building CXX" "$work/out" || fail "a failed build does not show the compiler's message and where the log is"
echo "set-up messages: ok"
