#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. Pass a build folder and cmake options to test
# another configuration (the sanitizer build of CI, say). The browser build and its tests run
# with the default configuration only (once in CI); NUMBERS_SKIP_WEB=1 leaves them out there too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
default_config=$(( $# == 0 ))
dir=${1:-$root/build}
[[ $# -gt 0 ]] && shift
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$dir" "$@"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
# The same game in a browser: the web build, then its page driven in headless chromium.
if ((default_config)) && [[ -z "${NUMBERS_SKIP_WEB:-}" ]]; then
  "$root/scripts/web.sh" build
  node --test --test-concurrency=1 "$root"/tests/web/*.test.mjs
fi
