# The checks of tools/windows/check.sh that run Windows programs under Wine; sourced by it inside
# a virtual X display, with its variables and its pass and fail functions.

# Wine's own fonts are not in the prefix's Windows fonts folder, so the program first runs with
# none of the families it asks for, then with a few fonts placed there as an installer would.
fonts_folder="$wine_prefix/drive_c/windows/Fonts"
test_fonts=(/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
            /usr/share/fonts/truetype/noto/NotoSerif-Bold.ttf /usr/share/fonts/truetype/noto/NotoSansArabicUI-Regular.ttf)

host_log="$root/windows-checks/host-tests.log"
face_check="$root/windows/tests/host/windows/faces/vantles_windows_faces.exe"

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

# Which faces each kind of the window's text gets, in fonts folders of the check's own making.
# The Windows families the window asks for are Microsoft's; Debian's fonts stand in for them
# under their names (tools/windows/test-font.py), beside Noto, DejaVu serifs, a mathematics face
# that fontconfig would otherwise sort first, and a symbol face among the fallback families.
stand_ins="$root/windows-checks/test-fonts"
mkdir -p "$stand_ins" "$fonts_folder"
debian_fonts=/usr/share/fonts/truetype
while read -r file from family; do
  /usr/bin/python3 "$source/tools/windows/test-font.py" "$debian_fonts/$from" "$family" "$stand_ins/$file"
done <<'EOF_FONTS'
verdana.ttf dejavu/DejaVuSans.ttf Verdana
verdanab.ttf dejavu/DejaVuSans-Bold.ttf Verdana
times.ttf noto/NotoSerif-Regular.ttf Times New Roman
timesbd.ttf noto/NotoSerif-Bold.ttf Times New Roman
timesi.ttf noto/NotoSerif-Italic.ttf Times New Roman
segoeui.ttf noto/NotoSans-Regular.ttf Segoe UI
nirmala.ttf noto/NotoSansDevanagariUI-Regular.ttf Nirmala UI
ebrima.ttf dejavu/DejaVuSans.ttf Ebrima
ebrimabd.ttf dejavu/DejaVuSans-Bold.ttf Ebrima
gadugi.ttf noto/NotoSans-Regular.ttf Gadugi
seguisym.ttf noto/NotoSansSymbols2-Regular.ttf Segoe UI Symbol
EOF_FONTS
for own in noto/NotoSans-Regular.ttf noto/NotoSans-Bold.ttf noto/NotoSerif-Bold.ttf noto/NotoSerif-Italic.ttf \
           noto/NotoSansDevanagariUI-Regular.ttf dejavu/DejaVuSans.ttf dejavu/DejaVuSerif-Bold.ttf \
           dejavu/DejaVuSerif-Italic.ttf dejavu/DejaVuMathTeXGyre.ttf; do
  cp "$debian_fonts/$own" "$stand_ins/"
done

# Fills the Windows fonts folder with the named files of the stand-ins, runs the face check and
# compares its lines (one per kind of text) with the expected ones.
faces_in_folder() {
  local label="$1" files="$2" expected="$3" log="$root/windows-checks/faces-$4.log" file
  rm -f "$fonts_folder"/*
  for file in $files; do cp "$stand_ins/$file" "$fonts_folder/"; done
  if ! timeout 120 "${wine[@]}" "$face_check" >"$log" 2>&1; then
    fail "faces ($label): the face check did not finish (log: $log)"
  elif diff <(printf '%s\n' "$expected") <(tr -d '\r' <"$log") >"$log.diff"; then
    pass "faces ($label): each kind of text in its face"
  else
    fail "faces ($label): expected (<) and drawn (>) faces differ: $(tr '\n' ' ' <"$log.diff")"
  fi
  rm -f "$fonts_folder"/*
}

faces_in_folder "JUCE's Windows families installed" \
  "verdana.ttf verdanab.ttf times.ttf timesbd.ttf timesi.ttf segoeui.ttf nirmala.ttf DejaVuMathTeXGyre.ttf NotoSans-Regular.ttf NotoSerif-Bold.ttf" \
  "interface: Verdana Book
interface bold: Verdana Bold
interface devanagari: Nirmala UI Regular
title: Times New Roman Bold
scientific name: Times New Roman Italic" windows-families

# Verdana, Segoe UI and Times New Roman absent: Nirmala UI leads but has no Latin letters, so
# Ebrima draws them before Gadugi. The only serif is a bold one: the italic scientific name takes
# it although fontconfig ranks the upright sans and mathematics faces closer to the style asked.
faces_in_folder "some of the fallback families, no Times New Roman" \
  "DejaVuMathTeXGyre.ttf nirmala.ttf ebrima.ttf ebrimabd.ttf gadugi.ttf seguisym.ttf NotoSansDevanagariUI-Regular.ttf DejaVuSerif-Bold.ttf" \
  "interface: Ebrima Book
interface bold: Ebrima Bold
interface devanagari: Nirmala UI Regular
title: DejaVu Serif Bold
scientific name: DejaVu Serif Bold" fallback-families

# None of the families asked for: each kind of text takes a covering face of its own kind, never
# the mathematics face; the bold title word takes the italic serif, not the upright sans that
# fontconfig ranks closer to the style asked.
faces_in_folder "none of the families asked for" \
  "DejaVuMathTeXGyre.ttf DejaVuSans.ttf DejaVuSerif-Italic.ttf NotoSansDevanagariUI-Regular.ttf" \
  "interface: DejaVu Sans Book
interface bold: DejaVu Sans Book
interface devanagari: Noto Sans Devanagari UI Regular
title: DejaVu Serif Italic
scientific name: DejaVu Serif Italic" covering-faces

# Only the symbol face of the ten: Noto serves every kind of text.
faces_in_folder "Noto beside a mathematics and a symbol face" \
  "DejaVuMathTeXGyre.ttf seguisym.ttf NotoSans-Regular.ttf NotoSans-Bold.ttf NotoSerif-Bold.ttf NotoSerif-Italic.ttf NotoSansDevanagariUI-Regular.ttf" \
  "interface: Noto Sans Regular
interface bold: Noto Sans Bold
interface devanagari: Noto Sans Devanagari UI Regular
title: Noto Serif Bold
scientific name: Noto Serif Italic" noto

faces_in_folder "empty fonts folder" "" \
  "interface: none
interface bold: none
interface devanagari: none
title: none
scientific name: none" empty

rm -f "$fonts_folder"/*
standalone_opens_and_quits "empty Windows fonts folder" no-fonts
cp "${test_fonts[@]}" "$fonts_folder/"
standalone_opens_and_quits "Noto fonts in the Windows fonts folder" noto-fonts
rm -f "$fonts_folder"/*
# The window drawn with a primary face that has no Latin letters and serifs only in bold.
cp "$stand_ins"/{DejaVuMathTeXGyre,nirmala,ebrima,ebrimabd,gadugi,seguisym,DejaVuSerif-Bold}.ttf "$fonts_folder/"
standalone_opens_and_quits "stand-ins for some of the fallback families" stand-ins
rm -f "$fonts_folder"/*

# Ends the Wine server of the prefix before the virtual display goes away.
WINEPREFIX="$wine_prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
