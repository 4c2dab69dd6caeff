#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of their own, and runs each for the given
# time, starting from its corpus (tests/fuzz/corpus/<target>). A finding stops the
# target and is written into that corpus folder as crash-*, leak-*, timeout-* or
# oom-*: keep it there with the fix, and the test suite replays it from then on.
# Inputs that only add coverage go to a scratch folder in the build folder. The
# targets keep the program's logging off (tests/fuzz/fuzzsupport.h); what a run
# prints is libFuzzer's progress and any finding.
#
#   scripts/fuzz.sh [--seconds N] [--build-dir DIR] [--jobs N] [--no-build] [TARGET...]
#
# TARGET is a name such as m3u or redact (all targets when none is given); the
# time is per target (default 60 s). Environment: OMBRIX_FUZZ_BUILD_DIR (default
# build-fuzz), OMBRIX_FUZZ_JOBS (default 4). Exits non-zero when a target found
# something.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${OMBRIX_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${OMBRIX_FUZZ_JOBS:-4}
seconds=60
do_build=1
targets=()

while [[ $# -gt 0 ]]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --no-build) do_build=0; shift ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    -*) echo "unknown argument: $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[[ $build = /* ]] || build=$root/$build

corpora=$root/tests/fuzz/corpus
if [[ ${#targets[@]} -eq 0 ]]; then
  for dir in "$corpora"/*/; do targets+=("$(basename "$dir")"); done
fi
for target in "${targets[@]}"; do
  [[ -d $corpora/$target ]] || { echo "unknown fuzz target: $target" >&2; exit 2; }
done

if [[ $do_build = 1 ]]; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  source "$root/scripts/configs.sh"
  ombrix_config_args fuzz
  cmake -S "$root" -B "$build" "${OMBRIX_CONFIG_ARGS[@]}"
  cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}"
fi

# The same suppressions as the sanitizer suite: only what lies below the program.
supp=$root/scripts/sanitize
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
export QT_QPA_PLATFORM=offscreen

found=()
for target in "${targets[@]}"; do
  scratch=$build/fuzz-work/$target
  mkdir -p "$scratch"
  echo "== fuzz_$target for ${seconds}s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$corpora/$target/" \
      "$scratch" "$corpora/$target"; then
    found+=("$target")
  fi
done

if [[ ${#found[@]} -gt 0 ]]; then
  echo "findings in: ${found[*]} (reproducers in tests/fuzz/corpus/<target>/)" >&2
  exit 1
fi
echo "no findings"
