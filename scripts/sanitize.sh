#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in a folder
# of their own and runs the whole suite under them; any report fails the run.
# With --thread: builds them with ThreadSanitizer instead, proves first that its
# suppressions still let a race of the program through (a race planted where Qt
# calls the program on a worker thread must be reported), and runs the tests that
# hand data across threads (unless CTest arguments choose others).
# Changes that touch threads or memory run it before they are merged.
#
#   scripts/sanitize.sh [--thread] [--build-dir DIR] [--jobs N] [--no-build] [-- CTEST ARGUMENTS...]
#
# Environment: OMBRIX_SANITIZE_BUILD_DIR (default build-asan, or build-tsan with
# --thread), OMBRIX_SANITIZE_JOBS (default 4: the build's and the tests' jobs).
# scripts/sanitize/ holds the suppressions, which cover only what Qt, libVLC and the
# system libraries below the program leak or report on their own (never the
# program's code), a preloaded shim that keeps libVLC's and Qt's plugins loaded, so
# that what their globals hold is not taken for leaks, and, under ThreadSanitizer,
# one that shows it how Qt orders each future's own state (its finish, the free of
# its results and of the state by their last holder) and each connection (its
# callable, its sender and receiver, from its making to their end, and a queued
# call of its callable before the callable's free), one that
# keeps the unlock of Qt's read-write locks inside Qt where a tail call would hand
# it to the caller, and one that starts QProcess's children as forks rather than
# in the parent's memory.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${OMBRIX_SANITIZE_BUILD_DIR:-}
jobs=${OMBRIX_SANITIZE_JOBS:-4}
do_build=1
thread=0
ctest_args=()

# The tests whose code hands data across threads: the logger and the log viewer
# fed from logging threads, the sync writer, the search counter, the guide worker
# and its import, the network thread and what downloads on it (the HTTP client, the
# provider and account clients, the image cache), the owned threads and the
# continuations, the playback engine and its video frames, the media workers and
# their dialogs (and the detail page that opens the scene preview, whose worker
# ends on its own thread as the dialog ends on the window's), the pool's parses and imports of a playlist session (its syncs,
# their failures, local write failures, a load left while its writes run, a
# cleared playlist, its stream addresses), the start-up diagnostics, the settings
# panels that count on the pool, the server-response watchdog of a sync (replies
# handed over from the network thread), the category column and the
# hidden-categories panel that read long lists of groups on the pool, the
# multi-screen drain; and the planted-race self-test of the suppressions.
threaded_tests='^(tst_logger|tst_logsdialog|tst_logmodel|tst_syncworker.*|tst_searchview|tst_epgworker|tst_epgmanager|tst_guideimport|tst_networkthread|tst_httpclient|tst_client|tst_parsecontext|tst_apiclientplaylists|tst_imageservice|tst_imagedownloads|tst_imageprune|tst_ownedthread|tst_handoff|tst_futures|tst_vlccontroller|tst_videorender|tst_streaminfoworker|tst_scenesheetworker|tst_probe|tst_mediaselftest|tst_streamprobedialog|tst_scenepreviewdialog|tst_detailpageplayback|tst_interruptedwrites|tst_personalwrites|tst_playlistwrites|tst_m3uload|tst_m3ucopies|tst_catalogueshrink|tst_sessionstop|tst_updatefailures|tst_writefailure|tst_playlistlocalfailures|tst_playlistopenfailures|tst_xtreamsync|tst_xtreamsyncfailures|tst_playlistsession|tst_clearplaylist|tst_sessionstreamurls|tst_serversilence|tst_startupdiagnostics|tst_epgsettingspanel|tst_accountview|tst_categorybrowserview|tst_hiddencategoriespanel|tst_poolreads|tst_multiscreenwindow|tsan_planted_races)$'

while [[ $# -gt 0 ]]; do
  case $1 in
    --thread) thread=1; shift ;;
    --build-dir) build=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --no-build) do_build=0; shift ;;
    --) shift; ctest_args=("$@"); break ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
if [[ -z $build ]]; then
  if [[ $thread = 1 ]]; then build=$root/build-tsan; else build=$root/build-asan; fi
fi
[[ $build = /* ]] || build=$root/$build
config=sanitize
[[ $thread = 1 ]] && config=tsan

supp=$root/scripts/sanitize
# A report fails its test at once (exit code 66 at the first one). The build sets
# them too: the build runs tools of its own (the artwork renderer), built likewise.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$supp/tsan.supp:print_suppressions=0"

# The sanitizer flags are in scripts/configs.sh. The checks stay recoverable so that
# the suppressions apply; halt_on_error below still stops a test at its first
# finding that is not suppressed.
if [[ $do_build = 1 ]]; then
  # Let ccache share results between checkouts in different folders.
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  source "$root/scripts/configs.sh"
  ombrix_config_args "$config"
  cmake -S "$root" -B "$build" "${OMBRIX_CONFIG_ARGS[@]}"
  cmake --build "$build" -j"$jobs"
fi

mkdir -p "$build"
cc -shared -fPIC -O2 -o "$build/nodlclose.so" "$supp/nodlclose.c"
# The shim is preloaded ahead of the sanitizer runtime, hence verify_asan_link_order=0.
export LD_PRELOAD="$build/nodlclose.so"
if [[ $thread = 1 ]]; then
  # Tells ThreadSanitizer how Qt orders each future's own state and each
  # connection with its callable and its two objects.
  cc -shared -fPIC -O2 -o "$build/qtfuturesync.so" "$supp/qtfuturesync.c" -ldl
  # Keeps Qt's own lock calls Qt's where a tail call hands them to the caller.
  cc -shared -fPIC -O2 -o "$build/qtlockcalls.so" "$supp/qtlockcalls.c" -ldl
  # Starts QProcess's children as forks, which ThreadSanitizer prepares for, not in
  # the parent's memory, where they would change the parent thread's state.
  cc -shared -fPIC -O2 -o "$build/novfork.so" "$supp/novfork.c" -ldl
  LD_PRELOAD="$LD_PRELOAD:$build/qtfuturesync.so:$build/qtlockcalls.so:$build/novfork.so"
  # Suppressions that hid the program's own races would make every run below pass.
  bash "$supp/check-planted-races.sh" "$build/bin/plantedraces"
  [[ ${#ctest_args[@]} -gt 0 ]] || ctest_args=(-R "$threaded_tests")
else
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_init_order=1:check_initialization_order=1:verify_asan_link_order=0"
  export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
fi

ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout 1800 "${ctest_args[@]}"
