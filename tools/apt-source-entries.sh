#!/usr/bin/env bash
# Prints, in apt's deb822 format, a source-package ("deb-src") entry for every binary-package
# entry of the given apt source files that has none yet: the same addresses, suites and
# components, with the options that decide how apt fetches and trusts that archive (Signed-By,
# Trusted, Check-Valid-Until and the like), so that apt-get source reaches the same archive,
# mirror or proxy that the machine installs its packages from. Files ending in ".sources" are
# read as deb822 stanzas, all others as one-line sources.list entries. Disabled stanzas and
# cdrom: entries (a disc carries no source packages) are left out; architecture, language and
# target options concern binary indexes only. Prints nothing when every entry has its sources.
#
# usage: tools/apt-source-entries.sh FILE...
set -euo pipefail

awk '
function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }

# apt writes "http://host/debian" and "http://host/debian/" as one archive.
function archive(uri) { sub(/\/+$/, "", uri); return uri }

# One-line option names are the deb822 field names in lower case; apt reads field names in
# either case.
function fieldName(option,    words, n, i, out) {
    n = split(option, words, "-")
    out = ""
    for (i = 1; i <= n; i++)
        out = out (i > 1 ? "-" : "") toupper(substr(words[i], 1, 1)) substr(words[i], 2)
    return out
}

function binaryOnly(name) {
    name = tolower(name)
    sub(/[-+]$/, "", name)
    sub(/-(add|remove)$/, "", name)
    return name == "architectures" || name == "arch" || name == "languages" || name == "lang" \
        || name == "targets" || name == "target"
}

# Records one entry: its types, addresses, suites and components as space-separated lists and
# its options as ready deb822 lines.
function addEntry(types, uris, suites, components, options,    t, u, s, c, nt, nu, ns, nc, i, j, k, binary) {
    nt = split(types, t, " ")
    nu = split(uris, u, " ")
    ns = split(suites, s, " ")
    nc = split(components, c, " ")
    binary = 0
    for (i = 1; i <= nt; i++) {
        if (t[i] == "deb") binary = 1
        if (t[i] == "deb-src")
            for (j = 1; j <= nu; j++)
                for (k = 1; k <= ns; k++)
                    markSources(u[j], s[k], c, nc)
    }
    if (!binary) return
    for (j = 1; j <= nu; j++) {
        if (u[j] ~ /^cdrom:/) continue
        for (k = 1; k <= ns; k++) {
            wanted++
            wantUri[wanted] = u[j]; wantSuite[wanted] = s[k]
            wantComponents[wanted] = components; wantOptions[wanted] = options
        }
    }
}

function markSources(uri, suite, c, nc,    i) {
    if (nc == 0) has[archive(uri), suite, ""] = 1
    for (i = 1; i <= nc; i++) has[archive(uri), suite, c[i]] = 1
}

# deb822: blank lines end a stanza, lines starting with white space continue a field.
function endStanza(    key, types, enabled, options, i) {
    if (fields == 0) return
    types = ""; enabled = "yes"; options = ""
    for (i = 1; i <= fields; i++) {
        key = tolower(fieldKey[i])
        if (key == "types") types = flat(fieldValue[i])
        else if (key == "enabled") enabled = tolower(trim(fieldValue[i]))
        else if (key != "uris" && key != "suites" && key != "components" && !binaryOnly(key))
            options = options fieldKey[i] ":" fieldValue[i] "\n"
    }
    if (enabled != "no")
        addEntry(types, valueOf("uris"), valueOf("suites"), valueOf("components"), options)
    fields = 0
}

function flat(value) { gsub(/[ \t\n]+/, " ", value); return trim(value) }

function valueOf(name,    i) {
    for (i = 1; i <= fields; i++)
        if (tolower(fieldKey[i]) == name) return flat(fieldValue[i])
    return ""
}

function readStanzaLine(line,    colon) {
    if (line ~ /^#/) return
    if (line ~ /^[ \t]*$/) { endStanza(); return }
    if (line ~ /^[ \t]/) {
        if (fields > 0) fieldValue[fields] = fieldValue[fields] "\n" line
        return
    }
    colon = index(line, ":")
    if (colon == 0) return
    fields++
    fieldKey[fields] = trim(substr(line, 1, colon - 1))
    fieldValue[fields] = substr(line, colon + 1)
}

# One-line format: TYPE [ OPTIONS ] URI SUITE [COMPONENT...]; "#" begins a comment.
function readOneLine(line,    words, n, i, options, option, pair, eq, name, rest) {
    sub(/(^|[ \t])#.*/, "", line)
    if (line ~ /^[ \t]*$/) return
    if (match(line, /\[[^]]*\]/)) {
        options = substr(line, RSTART + 1, RLENGTH - 2)
        line = substr(line, 1, RSTART - 1) " " substr(line, RSTART + RLENGTH)
    }
    n = split(line, words, /[ \t]+/)
    if (words[1] == "") { for (i = 1; i < n; i++) words[i] = words[i + 1]; n-- }
    if (n < 3 || (words[1] != "deb" && words[1] != "deb-src")) return
    rest = ""
    for (i = 4; i <= n; i++) rest = rest " " words[i]
    option = ""
    n = split(options, pair, /[ \t]+/)
    for (i = 1; i <= n; i++) {
        eq = index(pair[i], "=")
        if (eq == 0) continue
        name = substr(pair[i], 1, eq - 1)
        if (binaryOnly(name)) continue
        option = option fieldName(name) ": " substr(pair[i], eq + 1) "\n"
    }
    addEntry(words[1], words[2], words[3], trim(rest), option)
}

FNR == 1 { endStanza(); deb822 = (FILENAME ~ /\.sources$/) }
{ sub(/\r$/, "") }
deb822 { readStanzaLine($0); next }
{ readOneLine($0) }

END {
    endStanza()
    for (i = 1; i <= wanted; i++) {
        n = split(wantComponents[i], c, " ")
        missing = ""
        if (n == 0 && !((archive(wantUri[i]), wantSuite[i], "") in has)) missing = " "
        for (j = 1; j <= n; j++)
            if (!((archive(wantUri[i]), wantSuite[i], c[j]) in has)) {
                missing = missing " " c[j]
                has[archive(wantUri[i]), wantSuite[i], c[j]] = 1
            }
        if (n == 0) has[archive(wantUri[i]), wantSuite[i], ""] = 1
        if (missing == "") continue
        # Entries that differ only in their suite share one stanza.
        key = wantUri[i] SUBSEP trim(missing) SUBSEP wantOptions[i]
        if (!(key in stanza)) { stanza[key] = ++stanzas; order[stanzas] = key }
        suites[stanza[key]] = suites[stanza[key]] " " wantSuite[i]
    }
    for (s = 1; s <= stanzas; s++) {
        split(order[s], part, SUBSEP)
        if (s > 1) print ""
        print "Types: deb-src"
        print "URIs: " part[1]
        print "Suites:" suites[s]
        if (part[2] != "") print "Components: " part[2]
        printf "%s", part[3]
    }
}
' "$@"
