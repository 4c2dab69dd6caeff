#!/usr/bin/env bash
# Builds every benchmark under bench/ in Release, runs each of them on its generated
# input and writes one report, every figure beside the baseline measured in the
# same run and marked against its limit: bench/results/report.md and
# bench/results/report.json. Exits non-zero when a figure misses its limit or a
# benchmark fails, does not build or is missing from the tree.
#
#   bench/run.sh [--build-dir DIR] [--jobs N] [--no-build] [--only NAME[,NAME...]] [--hugepages]
#
# --hugepages runs the benchmarks with glibc's heap on transparent huge pages
# (GLIBC_TUNABLES=glibc.malloc.hugetlb=1): beside a normal run it shows how much
# of a figure is the first touch of fresh memory, which is costly on some
# virtual machines. The program itself runs without it.
#
# Environment: OMBRIX_BENCH_BUILD_DIR (default build-bench), OMBRIX_BENCH_JOBS
# (default 2), OMBRIX_BENCH_TIME_SCALE (default 3: each benchmark's time limit
# below is a guard against a hang, not a figure, and a machine whose cores are
# busy with other work takes several times as long). Needs cmake, ninja, sqlite3,
# zcat, curl, python3, GNU time and xvfb-run; node and npm for the M3U parser's
# peer (installed from Debian when missing).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${OMBRIX_BENCH_BUILD_DIR:-$root/build-bench}
jobs=${OMBRIX_BENCH_JOBS:-2}
time_scale=${OMBRIX_BENCH_TIME_SCALE:-3}
[[ $time_scale =~ ^[0-9]+$ && $time_scale -gt 0 ]] || { echo "OMBRIX_BENCH_TIME_SCALE must be a whole number above 0" >&2; exit 2; }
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
    -h|--help) sed -n '2,19p' "$0"; exit 0 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[[ $build = /* ]] || build=$root/$build

# name | arguments | time limit in seconds, scaled by OMBRIX_BENCH_TIME_SCALE
# [| xvfb: needs an X server with OpenGL].
# Inputs are generated inside each benchmark from fixed seeds. Every benchmark that
# bench/ builds stands here.
benches=(
  "bench_mapping|100000 5|150"
  "bench_client||120"
  "bench_syncwriter||240"
  "bench_xtreamsync||240"
  "bench_sessionstop||600"
  "bench_pagewrites||900"
  "bench_m3u|--peer $build/m3u-peer/m3upeer.js 100000 1000000|600"
  "bench_m3uimport|100000|300"
  "bench_xmltv|10000,100000,500000,1000000|900"
  "bench_epgworker|500000 250 1024|600"
  "bench_inflate||180"
  "bench_catalogue||180"
  "bench_search||240"
  "bench_theme||120"
  "bench_themeapply||480"
  "bench_detailtheme||180"
  "bench_postergrid||300"
  "bench_livepane||300"
  "bench_liveoverlays||240"
  "bench_longnames||120"
  "bench_settingsdialog||60"
  "bench_epgsettings||180"
  "bench_hiddencategories||120"
  "bench_imagecache||180"
  "bench_requestoptions||60"
  "bench_logger||60"
  "bench_logsdialog||120"
  "bench_engine||60"
  "bench_videoplayback||180|xvfb"
  "bench_multiscreen||180|xvfb"
  "bench_openlatency||240|xvfb"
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
  source "$root/scripts/configs.sh"
  ombrix_config_args bench
  cmake -S "$root" -B "$build" "${OMBRIX_CONFIG_ARGS[@]}" >"$results/configure.txt" 2>&1 \
    || { cat "$results/configure.txt"; exit 1; }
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

# The M3U parser's peer: the npm package iptv-playlist-parser, installed into
# the build folder beside the script that bench_m3u runs with node.
if selected bench_m3u; then
  peer=$build/m3u-peer
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "== installing node and npm for the M3U peer"
    SUDO=""; [[ $(id -u) -eq 0 ]] || SUDO=sudo
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends nodejs npm \
      >"$results/npm.txt" 2>&1 || echo "   (could not install node and npm: bench/results/npm.txt)"
  fi
  mkdir -p "$peer"
  if [[ ! -f $peer/node_modules/iptv-playlist-parser/package.json ]]; then
    echo "== installing the M3U peer (iptv-playlist-parser) into $peer"
    npm install --prefix "$peer" --no-audit --no-fund --loglevel=error iptv-playlist-parser@0.15.2 \
      >>"$results/npm.txt" 2>&1 || echo "   (npm install failed: bench/results/npm.txt)"
  fi
  cp "$root/bench/playlist/m3upeer.js" "$peer/"
fi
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
  IFS='|' read -r name args limit display <<<"$entry"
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
  run=("${environment[@]}")
  [[ $display = xvfb ]] && run=(env QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24")
  # shellcheck disable=SC2086
  /usr/bin/time -f '%e %M' -o "$results/$name.time" \
    timeout "$((limit * time_scale))" "${run[@]}" "$exe" $args >"$results/$name.log" 2>"$results/$name.err"
  status=$?
  set -e
  echo "$status" >>"$results/$name.time"
  grep -v '^@bench ' "$results/$name.log" | sed 's/^/   /' || true
  [[ $status = 0 ]] || echo "   (exit status $status; stderr in bench/results/$name.err)"
done
finished=$(date +%s)

set +e
python3 "$root/bench/report.py" "$results" --build-seconds $((built - started)) \
  --run-seconds $((finished - built)) --cores "$(nproc)"
verdict=$?
set -e
echo "== report: $results/report.md and $results/report.json"
exit $verdict
