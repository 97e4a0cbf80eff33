#!/bin/sh
# Called by ./run before it installs or builds anything: fails, in one line,
# where the program could not show its window through X. Qt then aborts only
# after the install and the build, with a message that does not say why.
# The programs run through X (XWayland on a Wayland desktop): Enter, Up and
# Down are confirmed against the X server's own keyboard state, which native
# Wayland has no way to ask for.
set -e
no_session() {
  echo "./run: the programs need a desktop session ($1): run this in a terminal of the desktop." >&2
  exit 1
}
lacks() {
  echo "./run: $1" >&2
  exit 1
}
# A Qt platform that draws into memory, a VNC server or the console's frame
# buffer needs no display; where QT_QPA_PLATFORM lists several (a;b), Qt
# falls back to the next, so one such is enough. Options follow a colon.
# Wayland named before xcb is the platform Qt would take.
wayland_first=""
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
  remaining="$QT_QPA_PLATFORM;"
  seen_xcb=""
  while [ -n "$remaining" ]; do
    entry=${remaining%%;*}
    remaining=${remaining#*;}
    case "${entry%%:*}" in
      offscreen | minimal | minimalegl | vnc | linuxfb | eglfs | vkkhrdisplay | directfb) exit 0 ;;
      xcb) seen_xcb=yes ;;
      wayland*) [ -n "$seen_xcb" ] || wayland_first=yes ;;
    esac
  done
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  no_session "no DISPLAY or WAYLAND_DISPLAY is set"
fi
if [ -n "$wayland_first" ]; then
  lacks "QT_QPA_PLATFORM=$QT_QPA_PLATFORM asks for Wayland, but the programs run through X (XWayland on a Wayland desktop): unset QT_QPA_PLATFORM, or set it to xcb."
fi
if [ -z "${DISPLAY:-}" ]; then
  lacks "this Wayland session has no X server beside it (DISPLAY is not set), and the programs run through X: turn XWayland on (Debian package xwayland), or log in to an X session."
fi
# A display on this machine (":0", ":0.0", "unix:0") has its X server's
# socket in the folder below and in the abstract namespace; a remote one (an
# ssh forwarding's "localhost:10.0") cannot be told so cheaply and is left
# alone.
case "$DISPLAY" in
  :* | unix:*) ;;
  *) exit 0 ;;
esac
number=${DISPLAY#*:}
number=${number%%.*}
case "$number" in
  '' | *[!0-9]*) exit 0 ;;
esac
sockets=/tmp/.X11-unix
socket="$sockets/X$number"
# A server that has ended leaves its socket file behind: only a connection
# tells whether one listens there (perl-base is on every Debian, the X tools
# may not be installed yet). 0: it answers, 1: refused, 2: could not tell.
answers() {
  perl -MSocket -e 'socket(my $s, PF_UNIX, SOCK_STREAM, 0) or exit 2;
    connect($s, pack_sockaddr_un($ARGV[0])) and exit 0; exit($!{ECONNREFUSED} ? 1 : 2)' "$1" 2>/dev/null
}
if [ -S "$socket" ]; then
  status=0
  answers "$socket" || status=$?
  [ "$status" -ne 1 ] && exit 0
fi
# Only a running server has a socket in the abstract namespace.
grep -q " @$socket\$" /proc/net/unix 2>/dev/null && exit 0
[ -S "$socket" ] && no_session "no X server answers on DISPLAY=$DISPLAY; $socket was left by one that has ended"
no_session "no X server has a socket for DISPLAY=$DISPLAY"
