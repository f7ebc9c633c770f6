#!/bin/bash
# Runs a test command in a Wine prefix of its own: a copy of the booted
# template WINE_PREFIX_TEMPLATE as WINEPREFIX, with one persistent Wine
# server for the whole command, so that none of its Wine programs starts
# while the server exits. Wine keeps the user's locale settings in the
# prefix and rewrites them when a program starts under another locale, so
# programs that read them must not share a prefix with programs of other
# locales. With SHORT_DATE_FORMAT set, the user's short date format is set
# first. With --display the command also gets a private Xvfb as DISPLAY,
# which picks a free display number itself (-displayfd), so that tests
# running at once never share one, of the size XVFB_SCREEN (1280x1024x24
# unless set); without, it runs with no display at all.
# Afterwards it ends the server, then that Xvfb, and removes both.
#   WINE_PREFIX_TEMPLATE=DIR run_in_private_prefix.sh [--display] COMMAND [ARGUMENTS...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/wine-run.sh
template=${WINE_PREFIX_TEMPLATE:?names the booted Wine prefix to copy}
[[ -f $template/system.reg ]] || { echo "no booted Wine prefix at $template" >&2; exit 1; }
with_display=0
if [[ ${1:-} == --display ]]; then
  with_display=1
  shift
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed (package xvfb; scripts/install-deps.sh)" >&2; exit 1; }
fi

work=$(mktemp -d)
xvfb_pid=""
finish() {
  [[ -f $work/prefix/system.reg ]] && "$here/wine_server.sh" end "$work/prefix" >/dev/null
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap finish EXIT

cp -a "$template" "$work/prefix"
export WINEPREFIX=$work/prefix
unset DISPLAY

if [[ $with_display -eq 1 ]]; then
  # Xvfb writes its display number into the file once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  # Until it does, or ends; the test's own time limit bounds the wait.
  until [[ -s $work/display ]]; do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  display=$(tr -d '\n' <"$work/display")
  if [[ -z $display ]]; then
    echo "Xvfb did not start; its log:" >&2
    sed 's/^/  | /' "$work/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=:$display
fi

"$here/wine_server.sh" start "$WINEPREFIX" >/dev/null || exit 1
if [[ -n ${SHORT_DATE_FORMAT:-} ]]; then
  "$wine_run" reg add 'HKCU\Control Panel\International' /v sShortDate /d "$SHORT_DATE_FORMAT" /f >/dev/null 2>&1 ||
    { echo "could not set the short date format $SHORT_DATE_FORMAT" >&2; exit 1; }
fi
"$@"
