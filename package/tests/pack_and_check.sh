#!/bin/sh
# Packs the release archive into a folder of its own (so that it can run
# beside other packings of the same build) and checks it.
#   pack_and_check.sh CPACK CPACK_CONFIG PACKAGE_NAME KELMORA_DLL PLOSVIK_DLL FIRST_YEAR LAST_YEAR ROKUYO_EXE
set -eu
cpack=$1 config=$2 name=$3
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cpack" --config "$config" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
"$(dirname "$0")/check_package.sh" "$work/$name.zip" "$@"
