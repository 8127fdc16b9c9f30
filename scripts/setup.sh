#!/bin/sh
# Installs the Debian packages that Velquor needs, and those named as
# arguments, when any is missing.
set -eu
# (locales: the sources from which the tests make a Turkish locale; xvfb,
# openbox and x11-utils: a real X display with a window manager for the tests
# that need one, xdotool to press keys there; dbus and at-spi2-core: the
# accessibility bus that a screen reader reads, which the accessibility tests
# start on it; qt6ct, a desktop's platform theme that a print test starts
# the program under, and poppler-utils, which reads its printed page back;
# fcitx5 and its toolkit module, and ibus (whose toolkit module comes with
# Qt), the input methods the typing tests type through, and fcitx5-anthy and
# ibus-anthy, their Japanese engine, which composes and commits words;
# orca, the screen reader a test reads a list with, speech-dispatcher and
# its espeak-ng voice, which it speaks through, and pulseaudio, the sound
# server of the test's own that the voice plays into; cups-daemon, the print
# system a test runs on a socket of its own with a printer that records its
# jobs; xserver-xorg-core, its dummy driver and x11-xserver-utils' xrandr: an
# X display whose screen's mode a test sets anew, as a display docked or a
# projector's does.)
PACKAGES="g++ make cmake ninja-build pkg-config python3 libgtest-dev libbenchmark-dev \
qt6-base-dev qt6-base-private-dev libxcb1-dev liblcms2-dev libtiff-dev libsqlite3-dev zlib1g-dev fonts-dejavu-core fonts-liberation2 \
locales xvfb openbox x11-utils xdotool dbus at-spi2-core qt6ct poppler-utils fcitx5 fcitx5-frontend-qt6 fcitx5-anthy \
ibus ibus-anthy orca speech-dispatcher speech-dispatcher-espeak-ng pulseaudio cups-daemon \
xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils $*"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
