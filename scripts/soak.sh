#!/usr/bin/env bash
# Builds the game if needed and lets the soak bot play N moves, shared over a few seeds, each on
# a fresh data folder. Each run prints its moves per second and its resident memory after the
# first launch and at the end; the first broken rule stops the script with its seed and move.
# Usage: soak.sh [N (default 3000)] [SEED ...] (default seeds 1 2 3); BUILD_DIR picks the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
moves=${1:-3000}
shift || true
seeds=("$@")
if [[ ${#seeds[@]} -eq 0 ]]; then
  seeds=(1 2 3)
fi
build=${BUILD_DIR:-$root/build}
NUMBERS_TARGETS=numbers "$root/scripts/build.sh" "$build" -DNUMBERS_BENCH=OFF >/dev/null
per_seed=$(((moves + ${#seeds[@]} - 1) / ${#seeds[@]}))
data=$(mktemp -d "${TMPDIR:-/tmp}/numbers-soak-XXXXXX")
trap 'rm -rf "$data"' EXIT
start=$(date +%s.%N)
for seed in "${seeds[@]}"; do
  # The game's log goes to a file: it is only wanted when a rule breaks.
  if ! "$build/numbers" --headless --bot --moves "$per_seed" --seed "$seed" \
    --data-dir "$data/seed-$seed" 2>"$data/seed-$seed.log"; then
    grep '^soak:' "$data/seed-$seed.log" >&2 || tail -n 20 "$data/seed-$seed.log" >&2
    echo "soak: FAILED with seed $seed (replay: $build/numbers --headless --bot --moves $per_seed --seed $seed --data-dir DIR)" >&2
    exit 1
  fi
done
end=$(date +%s.%N)
total=$((per_seed * ${#seeds[@]}))
awk -v m="$total" -v s="$start" -v e="$end" -v n="${#seeds[@]}" \
  'BEGIN { printf "soak: %d moves over %d seeds in %.1f s, %.0f moves/s\n", m, n, e - s, m / (e - s) }'
