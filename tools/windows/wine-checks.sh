# The checks of tools/windows/check.sh that run Windows programs under Wine; sourced by it inside
# a virtual X display, with its variables and its pass and fail functions.

# Wine's own fonts are not in the prefix's Windows fonts folder, so the program first runs with
# none of the families it asks for, then with a few fonts placed there as an installer would.
fonts_folder="$wine_prefix/drive_c/windows/Fonts"
test_fonts=(/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
            /usr/share/fonts/truetype/noto/NotoSerif-Bold.ttf /usr/share/fonts/truetype/noto/NotoSansArabicUI-Regular.ttf)

host_log="$root/windows-checks/host-tests.log"

# The host test wants the module inside the bundle: JUCE 7's VST3 hosting on Windows does not
# open a bundle folder.
if timeout 600 "${wine[@]}" "$host_tests" "$module" >"$host_log" 2>&1; then
  pass "VST3 host under Wine: $(grep -E '^\[  PASSED  \]' "$host_log" | sed 's/^\[  PASSED  \] //')"
else
  grep -E '^\[  FAILED  \]|Failure|Expected|Which is|actual' "$host_log" | head -n 40 || true
  fail "VST3 host under Wine (log: $host_log)"
fi

# Starts the standalone program, waits for its window, lets it run a few seconds, then presses
# the window's close button and expects the program to quit cleanly.
standalone_opens_and_quits() {
  local label="$1" log="$root/windows-checks/standalone-$2.log"
  "${wine[@]}" "$program" >"$log" 2>&1 &
  local pid=$! window="" waited
  for waited in $(seq 1 90); do
    sleep 1
    kill -0 "$pid" 2>/dev/null || break
    window="$(xdotool search --onlyvisible --name '^Quorrel Vantles$' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
  done
  if [ -z "$window" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    fail "standalone ($label): no window after ${waited} s (log: $log)"
    return
  fi

  sleep 5
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
    fail "standalone ($label): quit by itself after opening its window (log: $log)"
    return
  fi

  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + WIDTH - 14)) $((Y + 10)) click 1
  local status=""
  for waited in $(seq 1 60); do
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" || status=$?
      break
    fi
  done
  if [ -z "$status" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    fail "standalone ($label): still running 60 s after its close button was pressed"
  elif [ "$status" -ne 0 ]; then
    fail "standalone ($label): exit status $status after closing (log: $log)"
  else
    pass "standalone ($label): opened its window and quit when it was closed"
  fi
}

mkdir -p "$fonts_folder"
rm -f "$fonts_folder"/Noto*
standalone_opens_and_quits "empty Windows fonts folder" no-fonts
cp "${test_fonts[@]}" "$fonts_folder/"
standalone_opens_and_quits "Noto fonts in the Windows fonts folder" noto-fonts
rm -f "$fonts_folder"/Noto*

# Ends the Wine server of the prefix before the virtual display goes away.
WINEPREFIX="$wine_prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
