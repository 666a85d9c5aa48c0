#!/bin/sh
# one_definition.sh LIBRARY.a|OBJECT.o...
# One definition of each name across the given static libraries and object files:
# - a class of our own (namespace qx, outside any unnamed namespace) whose vtable or type
#   information is emitted by several object files has the same one in each (same slots,
#   same bases); two classes of one name would otherwise share whichever copy the linker
#   keeps, and calls land in the wrong class. The standard library's own instances are not
#   compared: one name is one definition there, and their copies differ only in how each
#   compiler run spelled the same references;
# - a global function or object is defined by one object file only.
# Prints each name that breaks this, with the files that hold it, and exits 1.
set -eu
[ "$#" -gt 0 ] || { echo "usage: $0 LIBRARY.a|OBJECT.o..." >&2; exit 2; }
# A file readelf cannot read would leave its names unchecked and the run green.
for file in "$@"; do
  [ -f "$file" ] || { echo "$0: no such file: $file" >&2; exit 2; }
done

report=$(mktemp)
trap 'rm -f "$report"' EXIT

# The relocations of each weak vtable (_ZTV) and type information (_ZTI) section, per
# object file: what the copy points at, slot by slot, is its content.
for library in "$@"; do
  readelf -W -r "$library"
done | awk '
  /^File: / { member = $2; next }
  /^Relocation section / {
    name = $3; gsub(/\047/, "", name)
    symbol = ""
    if (match(name, /^\.rela\.data\.rel\.ro(\.local)?\._ZT[VI]N2qx/) && name !~ /_GLOBAL__N_/) {
      symbol = name; sub(/^\.rela\.data\.rel\.ro(\.local)?\./, "", symbol)
      key = member SUBSEP symbol
      if (!(key in content)) { order[++n] = key; content[key] = "" }
    }
    next
  }
  symbol != "" && NF >= 5 && $1 ~ /^[0-9a-f]+$/ {
    target = $5; sub(/\.localalias$/, "", target)
    content[key] = content[key] " " $1 ":" target ($6 == "+" ? "+" $7 : "")
  }
  END {
    for (i = 1; i <= n; ++i) {
      split(order[i], parts, SUBSEP)
      m = parts[1]; s = parts[2]
      if (!(s in first)) { first[s] = content[order[i]]; firstMember[s] = m; continue }
      if (content[order[i]] != first[s] && !(s in told)) {
        told[s] = 1
        print "two classes of one name: " s " differs between " firstMember[s] " and " m
      }
    }
  }' >>"$report"

# Global functions and objects defined in more than one object file.
for library in "$@"; do
  readelf -W --syms "$library"
done | awk '
  /^File: / { member = $2; next }
  $5 == "GLOBAL" && ($4 == "FUNC" || $4 == "OBJECT") && $7 != "UND" && $7 != "ABS" && $7 != "COM" {
    if ($8 in where) {
      if (!($8 in told)) { told[$8] = 1; print "defined twice: " $8 ": " where[$8] " and " member }
    } else {
      where[$8] = member
    }
  }' >>"$report"

if [ -s "$report" ]; then
  # Mangled names are printed demangled where the tool is there.
  if command -v c++filt >/dev/null 2>&1; then
    c++filt <"$report" >&2
  else
    cat "$report" >&2
  fi
  exit 1
fi
echo "one definition of each name in $# files"
