#!/bin/sh
# Installs the build under a fresh prefix as `cmake --install` does and
# checks what lands there: the two DLLs, the stand-in host and rokuyo.exe in bin/,
# nothing else; and that the installed host shows names from there.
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
"$wine_run" "$prefix/bin/standin-host.exe" 2000 1 | grep -q "  1 大安" || fail "the installed host shows no names"
"$wine_run" "$prefix/bin/rokuyo.exe" 2000-01-01 | grep -qx "2000-01-01 大安 旧暦11月25日" || fail "the installed rokuyo.exe gives no label"
echo "cmake --install: bin/ holds both DLLs, the stand-in host, which shows names from there, and rokuyo.exe"
