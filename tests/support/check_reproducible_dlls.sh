#!/bin/sh
# Builds the DLLs a second time, from a copy of the sources at another
# path, and compares them byte for byte with the DLLs of this build: two
# builds of the same sources must give the same files.
#   check_reproducible_dlls.sh SOURCE_DIR TABLE DLL...
set -eu
source_dir=$1
table=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sources as a clone has them: tracked files and new ones not ignored.
mkdir "$work/copy"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  (cd "$source_dir" && xargs -0 cp --parents -t "$work/copy" 2>/dev/null || true)
cmake -S "$work/copy" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DROKUYO_TABLE="$table" \
  -DCMAKE_TOOLCHAIN_FILE="$work/copy/cmake/i686-w64-mingw32.cmake" >/dev/null
cmake --build "$work/build" --target Kelmora Plosvik -j 4 >/dev/null

status=0
for dll in "$@"; do
  name=$(basename "$dll")
  if cmp "$dll" "$work/build/bin/$name"; then
    echo "$name: the same bytes from a second build ($(wc -c <"$dll") bytes)"
  else
    echo "$name: differs between two builds of the same sources"
    status=1
  fi
done
exit $status
