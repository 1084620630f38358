#!/bin/sh
# Runs a test program as a screen reader would see it: inside a virtual display and a session bus
# (started by the caller: xvfb-run -a dbus-run-session -- atspi-run.sh PROGRAM ARGS...), with the
# AT-SPI bus up and Qt's bridge to it switched on, so accessibility events really go out.
set -e
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
sleep 1
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
