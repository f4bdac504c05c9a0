#!/usr/bin/env bash
# Configures (once) and builds incrementally, with warnings as errors. Usage: build.sh BUILD_DIR
# [extra cmake options]. NUMBERS_TARGETS (space-separated) builds only those targets, so a
# command that needs the game alone never waits for the test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
# A folder configured before warnings became an option is configured again, so it gets them.
if [[ ! -f "$dir/build.ninja" ]] || ! grep -q '^NUMBERS_WERROR:' "$dir/CMakeCache.txt" 2>/dev/null; then
  # Line tables are all a backtrace needs, and full debug information took a third of the build.
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DNUMBERS_WERROR=ON "$@"
fi
read -r -a targets <<<"${NUMBERS_TARGETS:-}"
cmake --build "$dir" --parallel ${targets[@]+--target "${targets[@]}"}
