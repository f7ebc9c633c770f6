#!/bin/sh
# Builds the command, its Debian package and the archive of calendar files
# a second time, natively from a copy of the sources at another path, and
# compares them byte for byte with those of this build: two builds of the
# same sources must give the same files. The second build builds no test:
# the tests change none of them.
#   check_reproducible_packages.sh SOURCE_DIR BUILD_DIR CXX DEB_PREFIX CALENDARS_NAME
set -eu
source_dir=$1 build_dir=$2 compiler=$3 deb_prefix=$4 calendars=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/../../tests/second_build.sh"
copy_sources "$source_dir" "$work/copy"
cmake -S "$work/copy" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DROKUYO_TABLE=extended -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build "$work/build" --target rokuyo_command debian_docs calendar_files -j 4 >/dev/null

for build in first second; do
  [ $build = first ] && from=$build_dir || from=$work/build
  for config in debian calendars; do
    cpack --config "$from/package/$config/CPackConfig.cmake" -B "$work/$build" >/dev/null
  done
done

architecture=$(dpkg --print-architecture)
compare "$work/first/${deb_prefix}_$architecture.deb" "$work/second/${deb_prefix}_$architecture.deb"
compare "$work/first/$calendars.zip" "$work/second/$calendars.zip"
exit $status
