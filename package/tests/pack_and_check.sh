#!/bin/sh
# Packs a package into a folder of its own (so that it can run beside other
# packings of the same build), then checks it there: CHECK is called with
# that folder and the ARGUMENTS.
#   pack_and_check.sh CPACK CPACK_CONFIG CHECK [ARGUMENTS...]
set -eu
cpack=$1 config=$2 check=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cpack" --config "$config" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
"$check" "$work" "$@"
