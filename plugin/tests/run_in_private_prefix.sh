#!/bin/sh
# Runs a Windows program under Wine in a fresh prefix of its own, removed
# afterwards. Wine keeps the user's locale settings in the prefix and
# rewrites them when a program starts under another locale, so programs
# that read them must not share a prefix with programs of other locales.
# With SHORT_DATE_FORMAT set, the user's short date format is set first.
#   run_in_private_prefix.sh PROGRAM [ARGUMENTS...]
set -eu
wine_run="$(cd "$(dirname "$0")/../../cmake" && pwd)/wine-run.sh"
WINEPREFIX=$(mktemp -d)
export WINEPREFIX
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
"$wine_run" wineboot --init >/dev/null 2>&1
if [ -n "${SHORT_DATE_FORMAT:-}" ]; then
  "$wine_run" reg add 'HKCU\Control Panel\International' /v sShortDate /d "$SHORT_DATE_FORMAT" /f >/dev/null 2>&1
fi
"$wine_run" "$@"
