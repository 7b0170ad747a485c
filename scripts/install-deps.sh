#!/bin/sh
# Installs the Debian packages the build, the tests, the window smoke test and
# the sanitizer build (Clang and its sanitizer runtimes) need; fonts-liberation
# brings the face of the window's controls, openbox and x11-utils a real window
# manager and xprop for the file dialog's smoke test, x11-xserver-utils xrandr
# for the tests on two monitors.
# Does nothing when every package is already there, so a set-up machine starts fast.
set -eu

PACKAGES="g++ clang libclang-rt-14-dev make cmake qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation xvfb xauth xdotool libxcb1-dev openbox x11-utils x11-xserver-utils"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing" >&2
    echo "Run as root (or: sudo apt-get install -y --no-install-recommends$missing)" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends $missing
