#!/bin/sh
# Installs a native build under a fresh prefix as `cmake --install` does and
# checks what lands there: bin/rokuyo and its manual page, compressed by
# gzip -9n (maximum compression, no file name or time in its header),
# nothing else; that the page names every option of --help; and that the
# installed command runs, saying what the built one says.
#   check_install.sh BUILD_DIR BUILT_ROKUYO
set -eu
build_dir=$1
built=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "cmake --install: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
files=$(cd "$prefix" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
expected="./bin/rokuyo ./share/man/man1/rokuyo.1.gz "
[ "$files" = "$expected" ] || fail "installs '$files', not '$expected'"

# The gzip header: ID1 ID2 CM FLG MTIME(4) XFL OS; FLG without FNAME (8),
# MTIME zero, XFL 2 for the slowest, best compression.
header=$(od -An -tx1 -N10 "$prefix/share/man/man1/rokuyo.1.gz" | tr -d ' \n')
case $header in
  1f8b0800000000000203) ;;
  *) fail "share/man/man1/rokuyo.1.gz has the gzip header $header, not that of gzip -9n" ;;
esac
gzip -dc "$prefix/share/man/man1/rokuyo.1.gz" | grep -q '^\.TH ROKUYO 1 ' || fail "the manual page is no man(7) page"
# Every option that --help names, the manual page names too.
for option in $("$prefix/bin/rokuyo" --help | grep -o -- '--[a-z]*' | sort -u); do
  gzip -dc "$prefix/share/man/man1/rokuyo.1.gz" | sed 's/\\-/-/g' | grep -q -- "$option" ||
    fail "the manual page does not name $option, which --help does"
done
for arguments in "2000-01-01" "--format json 1984-11-23" "--version"; do
  # shellcheck disable=SC2086  # each set of arguments split into words
  installed_says=$("$prefix/bin/rokuyo" $arguments) || fail "the installed 'rokuyo $arguments' fails"
  # shellcheck disable=SC2086
  built_says=$("$built" $arguments) || fail "the built 'rokuyo $arguments' fails"
  if [ -z "$installed_says" ] || [ "$installed_says" != "$built_says" ]; then
    fail "the installed 'rokuyo $arguments' says '$installed_says', the built one '$built_says'"
  fi
done
echo "cmake --install: bin/rokuyo, which runs as the built one, and share/man/man1/rokuyo.1.gz by gzip -9n"
