#!/usr/bin/env bash
# Installs the Debian packages listed in debian-packages.txt that are missing. Quick when
# everything is already there: it asks apt only about what dpkg does not have.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < "$here/debian-packages.txt"
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Debian's nodejs comes without npm, another nodejs (as on some CI images) with its own.
if ! command -v npm >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -qq --no-install-recommends npm
fi
# The browser tests drive Debian's chromium through one npm package, at the version the lock
# file pins; nothing is fetched when that version is already there.
web=$here/../tests/web
wanted=$(node -p "require('$web/package-lock.json').packages['node_modules/playwright-core'].version")
have=$(node -p "try { require('$web/node_modules/playwright-core/package.json').version } catch { '' }")
if [[ "$have" != "$wanted" ]]; then
  echo "Installing playwright-core $wanted for the browser tests"
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
fi
