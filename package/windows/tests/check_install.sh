#!/bin/sh
# Installs the build under a fresh prefix as `cmake --install` does and
# checks what lands there: the two DLLs, the stand-in host and rokuyo.exe in bin/,
# nothing else; and that the installed host and rokuyo.exe, run from there,
# answer as the build's do.
#   check_install.sh BUILD_DIR WINE_RUN
set -eu
build_dir=$1 wine_run=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "cmake --install: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
files=$(cd "$prefix" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
expected="./bin/Kelmora.dll ./bin/Plosvik.dll ./bin/rokuyo.exe ./bin/standin-host.exe "
[ "$files" = "$expected" ] || fail "installs '$files', not '$expected'"
for dll in Kelmora.dll Plosvik.dll; do
  cmp -s "$prefix/bin/$dll" "$build_dir/bin/$dll" || fail "bin/$dll is not the build's"
done
# The same arguments to the installed program and the build's.
same_answer() {
  program=$1
  shift
  installed=$("$wine_run" "$prefix/bin/$program" "$@") || fail "the installed $program fails on '$*'"
  built=$("$wine_run" "$build_dir/bin/$program" "$@") || fail "the build's $program fails on '$*'"
  [ "$installed" = "$built" ] || fail "the installed $program says '$installed' to '$*', not what the build's says"
}
same_answer standin-host.exe 2000 1
same_answer rokuyo.exe 2000-01-01
echo "cmake --install: bin/ holds both DLLs, the stand-in host and rokuyo.exe, which answer from there as the build's"
