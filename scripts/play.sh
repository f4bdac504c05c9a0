#!/usr/bin/env bash
# Sets up, builds the game (only the game: the test suite is for scripts/test.sh) and runs it.
# On a machine with no display to open a window on, it says so and serves the page instead
# (scripts/web.sh), printing the address to open in a browser.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# Runs that need no window (--headless, --screenshot, --help, --version) run here whatever the
# display.
windowless=0
for arg in "$@"; do
  case $arg in --headless | --screenshot | --screenshot=* | --help | -h | --version) windowless=1 ;; esac
done
if ((!windowless)) && [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play.sh: no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game is"
  echo "play.sh: served as a web page instead: open the address below in a browser."
  (($# == 0)) || echo "play.sh: the page takes ?lang=, ?seed= and ?now= in its address instead of: $*"
  exec "$root/scripts/web.sh" serve
fi
NUMBERS_TARGETS=numbers "$root/scripts/build.sh" "$root/build"
exec "$root/build/numbers" "$@"
