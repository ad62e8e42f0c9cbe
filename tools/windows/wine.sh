#!/usr/bin/env bash
# Runs a Windows program under Wine in a Wine prefix of the build's own, with Wine's messages off
# and without the .NET and HTML engines (whose installers would otherwise ask to be fetched).
# Debian 12's wine64 is not on PATH.
#
# usage: tools/windows/wine.sh WINEPREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX="$1"
shift
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exec /usr/lib/wine/wine64 "$@"
