#!/bin/bash
# The stand-in host's command line, case by case under Wine: its exit
# status and a line its output (standard output and error) must hold, or
# with "!" a text it must not hold. A rejected argument also brings the
# usage line.
#   check_arguments.sh WINE_RUN HOST_EXE FIRST_YEAR LAST_YEAR
set -uo pipefail
wine_run=$1 host=$2 first=$3 last=$4
range="this build names the days of $first-01-01 to $last-12-31."

# arguments | exit status | a line of the output, or !a text not in it
cases=(
  "--help|0|usage: standin-host.exe [--startup] [YEAR MONTH] | --help"
  "-h|0|               January 2000 (this build names $first-01-01 to $last-12-31)"
  "2000 13|2|standin-host.exe: month must be 1 to 12, got 13"
  "2000 0|2|standin-host.exe: month must be 1 to 12, got 0"
  "2000 1x|2|standin-host.exe: month must be 1 to 12, got 1x"
  "abc 1|2|standin-host.exe: year must be 1 to 9999, got abc"
  "0 1|2|standin-host.exe: year must be 1 to 9999, got 0"
  "10000 1|2|standin-host.exe: year must be 1 to 9999, got 10000"
  "+2000 1|2|standin-host.exe: year must be 1 to 9999, got +2000"
  "2000|2|standin-host.exe: expected YEAR MONTH or neither, got 1 value"
  "2000 1 5|2|standin-host.exe: expected YEAR MONTH or neither, got 3 values"
  "--bogus 2000 1|2|standin-host.exe: unknown option --bogus"
  "$((first - 1)) 12|0|No day names for months before $first: $range"
  "$((last + 1)) 1|0|No day names for months after $last: $range"
  "$first 1|0|!No day names"
  "--startup $last 12|0|!No day names"
)

# Output through a file: a pipe would also wait for the Wine server that
# the program starts, which keeps it open for seconds after the program.
output_file=$(mktemp)
trap 'rm -f "$output_file"' EXIT
failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r arguments status line <<<"$case"
  # shellcheck disable=SC2086  # the arguments split at spaces
  "$wine_run" "$host" $arguments >"$output_file" 2>&1
  actual=$?
  output=$(<"$output_file")
  problem=""
  if [[ $actual -ne $status ]]; then
    problem="exit status $actual, not $status"
  elif [[ $line == !* ]]; then
    ! grep -qF -- "${line#!}" <<<"$output" || problem="'${line#!}' in it"
  elif ! grep -qxF -- "$line" <<<"$output"; then
    problem="no line '$line'"
  elif [[ $status -eq 2 ]] && ! grep -qF "usage: standin-host.exe" <<<"$output"; then
    problem="no usage line"
  fi
  if [[ -n $problem ]]; then
    echo "standin-host.exe $arguments: $problem; its output:"
    sed 's/^/  | /' <<<"$output"
    failures=$((failures + 1))
  fi
done
echo "${#cases[@]} cases, $failures failed"
[[ $failures -eq 0 ]]
