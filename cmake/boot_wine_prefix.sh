#!/bin/sh
# Boots a Wine prefix afresh at DIR, for the tests that run in a prefix of
# their own to copy. Wine writes the registry files when its server exits,
# so the prefix is complete only after `wineserver -w`.
#   boot_wine_prefix.sh DIR
set -eu
wine_run="$(cd "$(dirname "$0")" && pwd)/wine-run.sh"
WINEPREFIX=$1
export WINEPREFIX
rm -rf "$WINEPREFIX"
"$wine_run" wineboot --init >/dev/null 2>&1
wineserver -w
[ -f "$WINEPREFIX/system.reg" ] || { echo "no registry in $WINEPREFIX after booting it" >&2; exit 1; }
echo "Wine prefix booted at $WINEPREFIX"
