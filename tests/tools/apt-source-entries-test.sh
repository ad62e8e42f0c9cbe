#!/usr/bin/env bash
# Checks tools/apt-source-entries.sh against the cases in apt-sources/: each folder holds a
# machine's apt source files ("sources.list", "*.list", "*.sources") and the "expected" output.
# Beyond the text, apt itself reads each machine's files together with the derived entries: it
# must accept them without complaint (apt refuses an archive whose entries disagree on Signed-By or Trusted) and
# find a source index for every archive, suite and component it has a binary index for.
#
# usage: apt-source-entries-test.sh PATH-OF-apt-source-entries.sh
set -uo pipefail
derive="$1"
cases="$(cd "$(dirname "$0")" && pwd)/apt-sources"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { printf 'FAILED %s: %s\n' "$1" "$2"; failures=$((failures + 1)); }

# The machine's files in the order apt reads them: the main list, then the parts by name.
files_of() {
  [ -f "$1/sources.list" ] && echo "$1/sources.list"
  find "$1" -maxdepth 1 -type f \( -name '*.sources' -o -name '*.list' \) ! -name sources.list | sort
}

# "TYPE SITE SUITE COMPONENT" of every index apt finds, disc entries left out.
indexes() {
  local sandbox="$1" type="$2"
  apt-get -o Dir::Etc::sourcelist="$sandbox/sources.list" -o Dir::Etc::sourceparts="$sandbox/parts" \
          -o Dir::State::Lists="$sandbox/lists" indextargets --no-release-info \
          --format '$(TARGET_OF) $(SITE) $(RELEASE) $(COMPONENT)' 2>"$sandbox/apt.err" |
    awk -v type="$type" '$1 == type && $2 !~ /^cdrom:/ { $1 = ""; print }' | sort -u
}

for folder in "$cases"/*/; do
  name="$(basename "$folder")"
  mapfile -t files < <(files_of "$folder")
  derived="$work/$name.sources"
  if ! "$derive" "${files[@]}" >"$derived"; then fail "$name" "the script failed"; continue; fi
  diff -u "$folder/expected" "$derived" >"$work/$name.diff" || fail "$name" "output differs:
$(cat "$work/$name.diff")"

  sandbox="$work/$name"
  mkdir -p "$sandbox/parts" "$sandbox/lists"
  for file in "${files[@]}"; do
    if [ "$(basename "$file")" = sources.list ]; then cp "$file" "$sandbox/"; else cp "$file" "$sandbox/parts/"; fi
  done
  cp "$derived" "$sandbox/parts/zz-derived.sources"
  binaries="$(indexes "$sandbox" deb)"
  sources="$(indexes "$sandbox" deb-src)"
  # The machines' own files may draw warnings; the derived entries may not, and nothing may fail.
  complaints="$(grep -E '^E:|zz-derived' "$sandbox/apt.err")"
  [ -z "$complaints" ] || fail "$name" "apt: $complaints"
  [ -n "$binaries" ] || fail "$name" "apt found no binary index at all"
  [ "$binaries" = "$sources" ] || fail "$name" "apt's source indexes differ from its binary ones:
binary:
$binaries
source:
$sources"
done

[ $failures -eq 0 ] && echo "every case passed"
[ $failures -eq 0 ]
