#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. Pass a build folder and cmake options to test
# another configuration (the sanitizer build of CI, say).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
[[ $# -gt 0 ]] && shift
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$dir" "$@"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
