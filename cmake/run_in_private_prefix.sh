#!/bin/sh
# Runs a Windows program under Wine in a prefix of its own: a copy of the
# booted template WINE_PREFIX_TEMPLATE, removed afterwards. Wine keeps the
# user's locale settings in the prefix and rewrites them when a program
# starts under another locale, so programs that read them must not share a
# prefix with programs of other locales. With SHORT_DATE_FORMAT set, the
# user's short date format is set first.
#   WINE_PREFIX_TEMPLATE=DIR run_in_private_prefix.sh PROGRAM [ARGUMENTS...]
set -eu
wine_run="$(cd "$(dirname "$0")" && pwd)/wine-run.sh"
template=${WINE_PREFIX_TEMPLATE:?names the booted Wine prefix to copy}
[ -f "$template/system.reg" ] || { echo "no booted Wine prefix at $template" >&2; exit 1; }
work=$(mktemp -d)
WINEPREFIX=$work/prefix
export WINEPREFIX
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
cp -a "$template" "$WINEPREFIX"
if [ -n "${SHORT_DATE_FORMAT:-}" ]; then
  "$wine_run" reg add 'HKCU\Control Panel\International' /v sShortDate /d "$SHORT_DATE_FORMAT" /f >/dev/null 2>&1
fi
"$wine_run" "$@"
