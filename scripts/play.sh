#!/usr/bin/env bash
# Sets up, builds the game (only the game: the test suite is for scripts/test.sh) and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
NUMBERS_TARGETS=numbers "$root/scripts/build.sh" "$root/build"
exec "$root/build/numbers" "$@"
