#!/usr/bin/env bash
# Builds the data-path benchmarks in Release, runs each of them on its generated
# input and writes one report, every figure beside the baseline measured in the
# same run: bench/results/report.md and bench/results/report.json.
#
#   bench/run.sh [--build-dir DIR] [--jobs N] [--no-build] [--only NAME[,NAME...]] [--hugepages]
#
# --hugepages runs the benchmarks with glibc's heap on transparent huge pages
# (GLIBC_TUNABLES=glibc.malloc.hugetlb=1): beside a normal run it shows how much
# of a figure is the first touch of fresh memory, which is costly on some
# virtual machines. The program itself runs without it.
#
# Environment: OMBRIX_BENCH_BUILD_DIR (default build-bench), OMBRIX_BENCH_JOBS
# (default 2). Needs cmake, ninja, sqlite3, zcat, curl, python3 and GNU time.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${OMBRIX_BENCH_BUILD_DIR:-$root/build-bench}
jobs=${OMBRIX_BENCH_JOBS:-2}
results=$root/bench/results
do_build=1
only=""
hugepages=0

while [[ $# -gt 0 ]]; do
  case $1 in
    --build-dir) build=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --no-build) do_build=0; shift ;;
    --only) only=$2; shift 2 ;;
    --hugepages) hugepages=1; shift ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[[ $build = /* ]] || build=$root/$build

# name | arguments | time limit in seconds. Inputs are generated inside each
# benchmark from fixed seeds.
benches=(
  "bench_mapping|100000 5|150"
  "bench_client||120"
  "bench_syncwriter||240"
  "bench_xtreamsync||240"
  "bench_m3u|100000|60"
  "bench_m3uimport|100000|120"
  "bench_xmltv|10000,100000,500000,1000000|420"
  "bench_epgworker|500000|180"
  "bench_catalogue||180"
)

selected() {
  [[ -z $only ]] || [[ ",$only," == *",$1,"* ]]
}

started=$(date +%s)
mkdir -p "$results"
rm -f "$results"/*.log "$results"/*.err "$results"/*.time "$results"/report.md "$results"/report.json

if [[ $do_build = 1 ]]; then
  bash "$root/scripts/install-deps.sh"
  echo "== configuring $build (Release, benchmarks on)"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_BENCH=ON \
    -DOMBRIX_BUILD_TESTS=ON >"$results/configure.txt" 2>&1 || { cat "$results/configure.txt"; exit 1; }
  targets=$(cmake --build "$build" --target help | sed -n 's/^\(bench_[a-z0-9_]*\):.*/\1/p')
  wanted=()
  for entry in "${benches[@]}"; do
    name=${entry%%|*}
    selected "$name" && grep -qx "$name" <<<"$targets" && wanted+=("$name")
  done
  echo "== building ${wanted[*]}"
  # One benchmark that does not build leaves the others to run.
  if ! cmake --build "$build" --target "${wanted[@]}" -j "$jobs" -- -k 0 >"$results/build.txt" 2>&1; then
    grep -E '^FAILED|error:' "$results/build.txt" | head -20
    echo "   (some benchmarks did not build; bench/results/build.txt has the whole log)"
  fi
fi
targets=${targets:-}
built=$(date +%s)

# The cost of touching fresh memory on this machine, for reading the figures:
# 256 MiB written once into new pages, then once more into the same pages.
python3 - "$results/machine.json" "$hugepages" <<'PY'
import json, mmap, sys, time
size = 256 << 20
area = mmap.mmap(-1, size)
zeros = bytes(size // 4096)
start = time.perf_counter(); area[::4096] = zeros; first = time.perf_counter() - start
start = time.perf_counter(); area[::4096] = zeros; second = time.perf_counter() - start
json.dump({"first_touch_ms": first * 1000, "second_touch_ms": second * 1000, "pages": size // 4096,
           "hugepages": sys.argv[2] == "1"}, open(sys.argv[1], "w"))
PY

environment=(env QT_QPA_PLATFORM=offscreen)
[[ $hugepages = 1 ]] && environment+=(GLIBC_TUNABLES=glibc.malloc.hugetlb=1)

for entry in "${benches[@]}"; do
  IFS='|' read -r name args limit <<<"$entry"
  selected "$name" || continue
  exe=$build/bench/$name
  if [[ ! -x $exe ]]; then
    if [[ $do_build = 1 ]] && grep -qx "$name" <<<"$targets"; then
      echo "== $name: did not build (bench/results/build.txt)"
      echo "build failed" >"$results/$name.time"
    else
      echo "== $name: not in the tree, slot left empty"
      echo "missing" >"$results/$name.time"
    fi
    continue
  fi
  echo "== $name $args"
  set +e
  # shellcheck disable=SC2086
  /usr/bin/time -f '%e %M' -o "$results/$name.time" \
    timeout "$limit" "${environment[@]}" "$exe" $args >"$results/$name.log" 2>"$results/$name.err"
  status=$?
  set -e
  echo "$status" >>"$results/$name.time"
  grep -v '^@bench ' "$results/$name.log" | sed 's/^/   /' || true
  [[ $status = 0 ]] || echo "   (exit status $status; stderr in bench/results/$name.err)"
done
finished=$(date +%s)

python3 "$root/bench/report.py" "$results" --build-seconds $((built - started)) \
  --run-seconds $((finished - built)) --cores "$(nproc)"
echo "== report: $results/report.md and $results/report.json"
