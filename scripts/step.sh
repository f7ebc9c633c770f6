#!/usr/bin/env bash
# One step of the Makefile: prints one line, runs the command with its
# output in a log file, and on failure shows the log's last lines and says
# where the whole log is.
#   step.sh LOG "What is done" COMMAND [ARGUMENTS...]
set -uo pipefail
log=$1
what=$2
shift 2
mkdir -p "$(dirname "$log")"
printf '%s\n' "$what"
if "$@" >"$log" 2>&1 </dev/null; then
  exit 0
else
  status=$?
fi
echo "-- failed ($status); the last lines of $log:" >&2
tail -n 40 "$log" >&2
echo "-- the whole log: $log" >&2
exit "$status"
