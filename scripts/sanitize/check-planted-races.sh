#!/usr/bin/env bash
# Proves that ThreadSanitizer's suppressions (tsan.supp beside this script) still
# let the program's own races through: runs the planted-race program of
# tests/tsan once per place where Qt calls the program on a worker thread (a queued
# slot, a timer's handler, a future's continuation), once across two unrelated
# futures, and two unrelated connections, let go of on two threads (which
# qtfuturesync.c must not order), and once for a write made after a promise's
# finish and before the promise goes, read where the finished future is taken over
# (in a continuation, or with its result), and fails unless each run reports the
# planted race on g_planted, with the worker's side named. Then proves that the
# shim shows what Qt does order: a connection dropped on one thread and cleaned up
# on another, a connection made on one thread whose sender or receiver another
# ends, a sender told of its dropped connection by a receiver's end on one thread
# and destroyed on another, a sender read by a receiver's end on one thread while
# its own end on another waits to take their connection off, and a future used by one thread while another, paused
# as it lets go of the results or of the state, clears or frees them last must each
# run without a report, and so must a QReadWriteLock that two threads take in turn
# (its mutex locked and unlocked by Qt, which ThreadSanitizer leaves out), a
# callable run as a queued call on the main thread and freed on the worker as its
# signalling object ends, or as the emission within which the worker ended that
# object ends, and so
# must a value handed over under a std::mutex after a QProcess child has run
# (novfork.c keeps the child's start from changing the parent thread's state).
#
#   scripts/sanitize/check-planted-races.sh PROGRAM
#
# Runs under the options in TSAN_OPTIONS (scripts/sanitize.sh exports the
# project's); without a suppressions file there it takes tsan.supp.
set -uo pipefail

program=${1:?usage: check-planted-races.sh PROGRAM}
supp=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/tsan.supp
options=${TSAN_OPTIONS:-halt_on_error=1}
[[ $options == *suppressions=* ]] || options="$options:suppressions=$supp"

failed=0
for mode in queued:writeInQueuedSlot timer:writeInTimerHandler then:writeInContinuation \
    futures:writeBeforeDroppingFuture orphans:writeBeforeDroppingConnection \
    finishedthen:writeAfterFinishing finishedresult:writeAfterFinishing \
    destroyed:writeBeforeDisconnecting; do
  name=${mode%%:*}
  worker_side=${mode#*:}
  output=$(TSAN_OPTIONS="$options:halt_on_error=1:exitcode=66" "$program" "$name" 2>&1)
  status=$?
  # The first report must be the planted one: the race on g_planted, one side of
  # it in the worker's function.
  report=$(sed -n '/WARNING: ThreadSanitizer/,/^SUMMARY/p' <<< "$output")
  if [[ $status -eq 66 && $report == *"data race"* && $report == *"global 'g_planted'"* \
        && $report == *"$worker_side"* ]]; then
    echo "planted race ($name): reported"
  else
    echo "planted race ($name): NOT reported as it should be (exit status $status)" >&2
    printf '%s\n' "$output" | head -n 60 >&2
    failed=1
  fi
done
for name in orphanedelsewhere senderendedelsewhere receiverendedelsewhere destroyedelsewhere notifiedsender \
    endingsender pausedresults pausedholder contendedlock queuedcallable orphanedcallable afterchild; do
  output=$(TSAN_OPTIONS="$options:halt_on_error=1:exitcode=66" "$program" "$name" 2>&1)
  status=$?
  if [[ $status -eq 0 && $output != *"WARNING: ThreadSanitizer"* && $output != *"qtfuturesync:"* \
        && $output != *"qtlockcalls:"* && $output != *"novfork:"* ]]; then
    echo "ordered hand-over ($name): silent"
  else
    echo "ordered hand-over ($name): reported or failed (exit status $status)" >&2
    printf '%s\n' "$output" | head -n 60 >&2
    failed=1
  fi
done
exit $failed
