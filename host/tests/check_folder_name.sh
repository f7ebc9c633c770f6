#!/bin/sh
# The stand-in host and both DLLs in a folder named "日本語", run under the
# locale given (LC_ALL) in a Wine prefix of its own: January 2000 must show
# its names, also where the locale's ANSI code page cannot spell the
# folder's name (1252 under C.UTF-8).
#   check_folder_name.sh WINE_RUN BIN_DIR
set -eu
wine_run=$1 bin_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/日本語"
mkdir "$folder"
cp "$bin_dir/standin-host.exe" "$bin_dir/Plosvik.dll" "$bin_dir/Kelmora.dll" "$folder/"

output=$("$wine_run" "$folder/standin-host.exe" 2000 1 2>&1) || true
if printf '%s\n' "$output" | grep -qx '  2 赤口   3 先勝   4 友引   5 先負   6 仏滅   7 赤口   8 先勝'; then
  echo "names shown from the folder 日本語 under LC_ALL=${LC_ALL:-}"
else
  echo "no names from the folder 日本語 under LC_ALL=${LC_ALL:-}; the output:"
  printf '%s\n' "$output" | sed 's/^/  | /'
  exit 1
fi
