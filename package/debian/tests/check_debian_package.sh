#!/bin/sh
# Checks the command's Debian package: lintian (Debian's package checker)
# finds no error (its warnings and notes are shown); it holds exactly the
# command, its manual page, the copyright file and the changelog; its
# fields; and, unpacked into a private root with dpkg -x, the command runs
# from there and answers as the build's command ROKUYO does. FOLDER is
# where CPack wrote it.
#   check_debian_package.sh FOLDER PACKAGE VERSION ROKUYO
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$1
shift
package=$1 version=$2 built=$3
architecture=$(dpkg --print-architecture)
deb=$folder/${package}_${version}_${architecture}.deb
fail() { echo "$deb: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no such package (it holds: $(ls "$folder"))"
for tool in lintian dpkg-deb; do
  command -v $tool >/dev/null || fail "no $tool: Debian's package $tool (scripts/install-deps.sh installs it)"
done

# lintian fails on errors only; its other tags are shown.
lintian --display-info "$deb" >"$work/lintian.log" 2>&1 || true
sed 's/^/lintian: /' "$work/lintian.log"
! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"
grep -q '^' "$work/lintian.log" || echo "lintian: no tags"

contents=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort | tr '\n' ' ')
expected="./usr/bin/rokuyo ./usr/share/doc/$package/changelog.gz ./usr/share/doc/$package/copyright ./usr/share/man/man1/rokuyo.1.gz "
[ "$contents" = "$expected" ] || fail "holds '$contents', not '$expected'"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture: $(field Architecture)"
field Depends | grep -q 'libc6' || fail "Depends: '$(field Depends)' names no libc6"

# Unpacked and run from its own root, it answers as the build's command.
dpkg -x "$deb" "$work/root"
for arguments in "2033-12-22" "--version"; do
  unpacked=$("$work/root/usr/bin/rokuyo" $arguments) || fail "the unpacked command fails on '$arguments'"
  [ "$unpacked" = "$("$built" $arguments)" ] || fail "the unpacked command says '$unpacked' to '$arguments', not what $built says"
done
gzip -dc "$work/root/usr/share/man/man1/rokuyo.1.gz" | grep -q '^\.TH ROKUYO 1 ' || fail "the manual page is no man(7) page"
echo "$deb: no lintian error; the command, its manual page, copyright and changelog; it runs unpacked"
