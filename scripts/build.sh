#!/usr/bin/env bash
# Configures (once) and builds incrementally, with warnings as errors. Usage: build.sh BUILD_DIR
# [extra cmake options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
# A folder configured before warnings became an option is configured again, so it gets them.
if [[ ! -f "$dir/build.ninja" ]] || ! grep -q '^NUMBERS_WERROR:' "$dir/CMakeCache.txt" 2>/dev/null; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBERS_WERROR=ON "$@"
fi
cmake --build "$dir" --parallel
