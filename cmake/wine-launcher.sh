#!/usr/bin/env bash
# Runs one Windows executable under Wine. scripts/test exports WINEPREFIX, DISPLAY and
# WINEDEBUG and keeps one wineserver alive for the whole run; the exe's exit code is ours.
set -u
: "${WINEPREFIX:?run the Windows tests through scripts/test}"
: "${DISPLAY:?run the Windows tests through scripts/test}"
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
