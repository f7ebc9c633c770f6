#!/bin/sh
# Runs a Windows program under Wine: quiet, without the Mono and Gecko
# installers, and in the project's own prefix unless WINEPREFIX is set.
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX="${WINEPREFIX:-$here/../build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
