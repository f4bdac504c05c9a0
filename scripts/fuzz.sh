#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs each for a bounded time from a copy of its committed seed corpus (the repository is never
# written). Fails (exit 1) when any target crashes, trips a sanitizer, takes over 10 s on one
# input, leaks, or passes 2 GB; exit 2 when it cannot build or run them at all.
# Usage: fuzz.sh [SECONDS_PER_TARGET (default 60)] [TARGET...]
# Environment: FUZZ_BUILD_DIR (default build-fuzz), FUZZ_JOBS (targets run at once, default 1),
# FUZZ_CXX (default clang++; CXX is left to the normal build).
# Findings are kept in $FUZZ_BUILD_DIR/findings/<target>/, each run's log in runs/<target>/log;
# one finding replays with: $FUZZ_BUILD_DIR/fuzz/fuzz_<target> FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "fuzz.sh: the time per target is a whole number of seconds, not '$seconds'" >&2
  exit 2
fi
dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${FUZZ_JOBS:-1}
cxx=${FUZZ_CXX:-clang++}
if ! [[ "$jobs" =~ ^[0-9]+$ ]] || ((jobs < 1)); then
  echo "fuzz.sh: FUZZ_JOBS is a whole number of targets, not '$jobs'" >&2
  exit 2
fi
if ! command -v "$cxx" >/dev/null; then
  echo "fuzz.sh: clang is needed for libFuzzer (Debian: apt-get install clang)" >&2
  exit 2
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  >"$probe/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>"$probe/log"; then
  cat "$probe/log" >&2
  echo "fuzz.sh: $cxx cannot build a libFuzzer target (is clang's runtime installed?)" >&2
  exit 2
fi

# The build instruments every library for coverage and the sanitizers (NUMBERS_FUZZ with
# NUMBERS_SANITIZE); CI points FUZZ_BUILD_DIR at its sanitizer build, which is configured so.
if [[ ! -f "$dir/build.ninja" ]]; then
  CXX=$cxx cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNUMBERS_WERROR=ON -DNUMBERS_BENCH=OFF -DNUMBERS_SANITIZE=ON -DNUMBERS_FUZZ=ON
elif ! grep -q '^NUMBERS_FUZZ:BOOL=ON' "$dir/CMakeCache.txt"; then
  echo "fuzz.sh: $dir is not configured with -DNUMBERS_FUZZ=ON" >&2
  exit 2
fi
cmake --build "$dir" --parallel --target fuzz_targets
rm -f "$dir/runs/failed"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for seeds in "$root"/fuzz/corpus/*/; do
    targets+=("$(basename "$seeds")")
  done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:${ASAN_OPTIONS:-}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}
# One bounded run from a fresh copy of the seeds; non-zero when it found anything.
run_target() {
  local target=$1 binary=$dir/fuzz/fuzz_$1 work=$dir/runs/$1 findings=$dir/findings/$1
  rm -rf "$work"
  mkdir -p "$work/corpus" "$findings"
  cp -R "$root/fuzz/corpus/$target/." "$work/corpus/"
  local status=0
  "$binary" "$work/corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/" >"$work/log" 2>&1 || status=$?
  if ((status == 0)) && grep -qE 'ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error:' \
    "$work/log"; then
    status=1
  fi
  return "$status"
}

for target in "${targets[@]}"; do
  if [[ ! -x "$dir/fuzz/fuzz_$target" || ! -d "$root/fuzz/corpus/$target" ]]; then
    echo "fuzz.sh: no target or no seed corpus named '$target'" >&2
    exit 2
  fi
done

mkdir -p "$dir/runs"
running=0
for target in "${targets[@]}"; do
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  echo "== $target: ${seconds}s"
  (run_target "$target" || echo "$target" >>"$dir/runs/failed") &
  running=$((running + 1))
done
wait

failed=()
for target in "${targets[@]}"; do
  log=$dir/runs/$target/log
  echo "-- $target: $(grep -hE '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" |
    sed -E 's/^stat::([a-z_]+): +/\1=/' | tr '\n' ' ')"
  if grep -qx "$target" "$dir/runs/failed" 2>/dev/null; then
    tail -n 60 "$log" >&2
    echo "fuzz.sh: $target FAILED; the input is in $dir/findings/$target/" >&2
    failed+=("$target")
  fi
done
if ((${#failed[@]} > 0)); then
  echo "fuzz.sh: failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz.sh: all ${#targets[@]} targets ran ${seconds}s each with no finding"
