#!/usr/bin/env bash
# Builds the game for the browser into build-web/ and serves the page on 127.0.0.1, printing
# its address. `web.sh build` only builds. WEB_BUILD_DIR names another folder; WEB_PORT a fixed
# port (default: any free one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${WEB_BUILD_DIR:-$root/build-web}
mode=${1:-serve}
if [[ "$mode" != build && "$mode" != serve ]]; then
  echo "usage: web.sh [build|serve]" >&2
  exit 2
fi
"$root/scripts/setup.sh"
# Debian's emscripten runs its JavaScript tools on Debian's node modules, whichever node comes
# first on the PATH. Its cache of prebuilt libraries is used where it is; a user who may not
# write it gets a copy beside the build.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [[ -z "${EM_CACHE:-}" && ! -w /usr/share/emscripten/cache ]]; then
  export EM_CACHE=$dir/.emcache
  if [[ ! -d "$EM_CACHE/sysroot" ]]; then
    mkdir -p "$EM_CACHE"
    cp -R /usr/share/emscripten/cache/. "$EM_CACHE/"
  fi
fi
if [[ ! -f "$dir/build.ninja" ]]; then
  emcmake cmake -S "$root" -B "$dir" -G Ninja -DNUMBERS_WEB=ON -DCMAKE_BUILD_TYPE=Release \
    -DNUMBERS_WERROR=ON
fi
cmake --build "$dir" --parallel
if [[ "$mode" == build ]]; then
  exit 0
fi
exec node "$root/scripts/web-serve.mjs" "$dir" "${WEB_PORT:-0}"
