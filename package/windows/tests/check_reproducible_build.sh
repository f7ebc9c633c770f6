#!/bin/sh
# Builds the DLLs, rokuyo.exe and the release archive a second time, from
# a copy of the sources at another path, and compares them byte for byte
# with those of this build: two builds of the same sources must give the
# same files. The second build builds no test: the tests change none of
# them.
#   check_reproducible_build.sh SOURCE_DIR TABLE BUILD_DIR PACKAGE_NAME
set -eu
source_dir=$1 table=$2 build_dir=$3 package_name=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/../../tests/second_build.sh"
copy_sources "$source_dir" "$work/copy"
cmake -S "$work/copy" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DROKUYO_TABLE="$table" -DBUILD_TESTING=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$work/copy/cmake/i686-w64-mingw32.cmake" >/dev/null
cmake --build "$work/build" --target Kelmora Plosvik package_files -j 4 >/dev/null

# Each build's archive, packed now into a folder of its own.
for build in first second; do
  [ $build = first ] && from=$build_dir || from=$work/build
  cpack --config "$from/package/windows/CPackConfig.cmake" -B "$work/$build" >/dev/null
done

compare "$build_dir/bin/Kelmora.dll" "$work/build/bin/Kelmora.dll"
compare "$build_dir/bin/Plosvik.dll" "$work/build/bin/Plosvik.dll"
compare "$build_dir/bin/rokuyo.exe" "$work/build/bin/rokuyo.exe"
compare "$work/first/$package_name.zip" "$work/second/$package_name.zip"
exit $status
