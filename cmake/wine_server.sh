#!/bin/sh
# One Wine server for a prefix through a whole test run. `start` boots the
# prefix on its first use and starts its server persistent, so that no
# program of the run starts while the server is exiting (one that is not
# persistent exits a few seconds after its last program); `end` ends it,
# and fails if it had already ended.
#   wine_server.sh start|end PREFIX
set -eu
here=$(cd "$(dirname "$0")" && pwd)
action=$1
WINEPREFIX=$2
export WINEPREFIX
case $action in
start)
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$here/boot_wine_prefix.sh" "$WINEPREFIX"
  fi
  # A server still there from listing the GoogleTest cases is not
  # persistent, and `wineserver -p` cannot make it so: end it first.
  wineserver -k >/dev/null 2>&1 || true
  # The server holds none of the test's pipes, or CTest would wait for it.
  status=0
  wineserver -p </dev/null >/dev/null 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "no persistent Wine server for $WINEPREFIX (wineserver -p: status $status)" >&2
    exit 1
  fi
  # The first program also starts the prefix's own (services.exe and the
  # others), which live as long as the server and keep the standard output
  # they got: let them get none of a test's, or CTest would wait for them.
  "$here/wine-run.sh" cmd /c exit 0 </dev/null >/dev/null 2>&1
  echo "Wine server kept for $WINEPREFIX"
  ;;
end)
  if ! wineserver -k >/dev/null 2>&1; then
    echo "the Wine server of $WINEPREFIX had ended before the end of the run" >&2
    exit 1
  fi
  echo "Wine server of $WINEPREFIX ended"
  ;;
*)
  echo "usage: wine_server.sh start|end PREFIX" >&2
  exit 2
  ;;
esac
