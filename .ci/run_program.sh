#!/bin/sh
# The README's run command as a user meets it: the program built and started
# on an X display of its own (Xvfb with openbox), in a home of its own, until
# its launcher is up; then ended as the desktop ends it (SIGTERM). It must
# quit with status 0, having saved its preferences as File > Exit does.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d "${TMPDIR:-/tmp}/velquor-run.XXXXXX")
server=""; manager=""; program=""
cleanup() {
  for p in $program $manager $server; do kill "$p" 2>/dev/null || true; done
  for p in $program $manager $server; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() { echo "run command: $*" >&2; exit 1; }
# Waits (up to SECONDS) for COMMAND to succeed; false when the time is up.
wait_for() {
  seconds=$1; shift
  i=0
  while ! "$@" >/dev/null 2>&1; do
    i=$((i + 1)); [ "$i" -gt $((seconds * 10)) ] && return 1
    sleep 0.1
  done
}
alive() { kill -0 "$1" 2>/dev/null; }

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
wait_for 60 grep -q . "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
openbox >"$work/openbox.log" 2>&1 &
manager=$!
wait_for 60 xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start: $(cat "$work/openbox.log")"

# On the X display alone, away from any desktop session the caller runs in.
# On that display alone, away from any desktop session the caller runs in.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
  XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache" \
  XDG_RUNTIME_DIR="$work/runtime" sh scripts/run.sh >"$work/program.log" 2>&1 &
program=$!
# The build comes first (nothing to do after the test command), then the
# launcher; a program that ends before it is up fails at once.
up() { ! alive "$program" || xdotool search --onlyvisible --name '^Orvanel Velquor'; }
wait_for 600 up && alive "$program" || { cat "$work/program.log" >&2; fail "no launcher came up"; }
kill -TERM "$program"
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || { cat "$work/program.log" >&2; fail "ended with status $status after SIGTERM"; }
[ -s "$work/home/data/Orvanel/data8.kzp" ] || fail "the quit saved no preferences"
echo "run command: the launcher came up, SIGTERM quit with status 0 and saved the preferences"
