#!/bin/bash
# Runs a test command in a Wine prefix of its own, a copy of the booted
# template WINE_PREFIX_TEMPLATE, with one Wine server for the whole test.
# With --display it also gets a private Xvfb as DISPLAY, which picks a free
# display number itself (-displayfd), so that tests running at once never
# share one, of the size XVFB_SCREEN (1280x1024x24 unless set); without, it
# runs with no display at all. Afterwards it ends the
# prefix's Wine server, then that Xvfb by its process id, and removes both.
#   WINE_PREFIX_TEMPLATE=DIR test_session.sh [--display] COMMAND [ARGUMENTS...]
set -uo pipefail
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
  WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1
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
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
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

# One Wine server for the whole test, holding none of its pipes, so that
# Wine's own programs start once rather than after every idle spell.
wineserver -p </dev/null >/dev/null 2>&1
"$@"
