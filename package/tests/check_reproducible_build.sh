#!/bin/sh
# Builds the DLLs, rokuyo.exe and the release archive a second time, from
# a copy of the sources at another path, and compares them byte for byte
# with those of this build: two builds of the same sources must give the
# same files.
#   check_reproducible_build.sh SOURCE_DIR TABLE BUILD_DIR PACKAGE_NAME
set -eu
source_dir=$1 table=$2 build_dir=$3 package_name=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sources as a clone has them: tracked files and new ones not ignored.
mkdir "$work/copy"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  (cd "$source_dir" && xargs -0 cp --parents -t "$work/copy" 2>/dev/null || true)
cmake -S "$work/copy" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DROKUYO_TABLE="$table" \
  -DCMAKE_TOOLCHAIN_FILE="$work/copy/cmake/i686-w64-mingw32.cmake" >/dev/null
cmake --build "$work/build" --target Kelmora Plosvik package_files -j 4 >/dev/null

# Each build's archive, packed now into a folder of its own.
for build in first second; do
  [ $build = first ] && from=$build_dir || from=$work/build
  cpack --config "$from/CPackConfig.cmake" -B "$work/$build" >/dev/null
done

status=0
compare() {
  if cmp "$1" "$2"; then
    echo "$(basename "$1"): the same bytes from a second build ($(wc -c <"$1") bytes)"
  else
    echo "$(basename "$1"): differs between two builds of the same sources"
    status=1
  fi
}
compare "$build_dir/bin/Kelmora.dll" "$work/build/bin/Kelmora.dll"
compare "$build_dir/bin/Plosvik.dll" "$work/build/bin/Plosvik.dll"
compare "$build_dir/bin/rokuyo.exe" "$work/build/bin/rokuyo.exe"
compare "$work/first/$package_name.zip" "$work/second/$package_name.zip"
exit $status
