#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs each for a bounded time from a copy of its committed seed corpus (the repository is never
# written). Fails on the first crash, sanitizer report, time-out or memory blow-up.
# Usage: fuzz.sh [SECONDS_PER_TARGET (default 60)] [TARGET...]   Build folder: $FUZZ_BUILD_DIR
# (default build-fuzz). Findings are kept in $FUZZ_BUILD_DIR/findings/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "fuzz.sh: the time per target is a whole number of seconds, not '$seconds'" >&2
  exit 2
fi
dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
cc=${CC:-clang}
cxx=${CXX:-clang++}
if ! command -v "$cxx" >/dev/null || ! command -v "$cc" >/dev/null; then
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

# clang 14 cannot emit the function-type check for coroutine frames ("Cannot represent a
# difference across sections"), so that one check of UBSan is left out.
instrument="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function"
instrument+=" -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
if [[ ! -f "$dir/build.ninja" ]]; then
  CC=$cc CXX=$cxx cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNUMBERS_WERROR=ON -DNUMBERS_BENCH=OFF -DNUMBERS_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="$instrument" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build "$dir" --parallel --target fuzz_targets

targets=("$@")
if ((${#targets[@]} == 0)); then
  for seeds in "$root"/fuzz/corpus/*/; do
    targets+=("$(basename "$seeds")")
  done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:${ASAN_OPTIONS:-}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}
failed=()
for target in "${targets[@]}"; do
  binary=$dir/fuzz/fuzz_$target
  seeds=$root/fuzz/corpus/$target
  if [[ ! -x "$binary" || ! -d "$seeds" ]]; then
    echo "fuzz.sh: no target or no seed corpus named '$target'" >&2
    exit 2
  fi
  work=$dir/runs/$target
  findings=$dir/findings/$target
  rm -rf "$work"
  mkdir -p "$work/corpus" "$findings"
  cp -R "$seeds/." "$work/corpus/"
  echo "== $target: ${seconds}s"
  status=0
  "$binary" "$work/corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/" >"$work/log" 2>&1 || status=$?
  grep -E '^(stat::|#[0-9]+ +DONE)' "$work/log" || true
  if ((status != 0)) || grep -qE 'ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error:' \
    "$work/log"; then
    tail -n 60 "$work/log" >&2
    echo "fuzz.sh: $target FAILED (exit $status); the input is in $findings/" >&2
    failed+=("$target")
  fi
done
if ((${#failed[@]} > 0)); then
  echo "fuzz.sh: failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz.sh: all ${#targets[@]} targets ran ${seconds}s each with no finding"
