#!/usr/bin/env bash
# Runs the screen-reader walk of the calculator on a private session bus with its own
# accessibility bus. Needs an X display (the x11 tests run under xvfb-run). Skipped (77) only
# where at-spi2-core is not installed.
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "at-spi2-core is not installed"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
exec dbus-run-session -- bash -c '
  "$1" --launch-immediately & launcher=$!
  trap "kill $launcher 2>/dev/null" EXIT
  /usr/bin/python3 "$2/walk_test.py" "$3"
' bash "$launcher" "$here" "$1"
