#!/usr/bin/env bash
# Line coverage that a corpus gives a fuzz target, per source file.
#   tests/fuzz/coverage.sh <fuzzer binary> <source folder> <corpus dir>...
# The binary must come from a build with QX_FUZZ_COVERAGE=ON, e.g.
#   cmake --preset fuzz -B build/fuzz-coverage -DQX_FUZZ_COVERAGE=ON
#   cmake --build build/fuzz-coverage -j 4 --target server_delivery_fuzzer
#   tests/fuzz/coverage.sh build/fuzz-coverage/tests/fuzz/server/bin/server_delivery_fuzzer \
#     src/server build/fuzz/tests/fuzz/server/corpus tests/fuzz/server/corpus
set -euo pipefail
if (($# < 3)); then
  sed -n '2,8p' "$0" >&2
  exit 2
fi
binary=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every input once, nothing new tried.
LLVM_PROFILE_FILE="$work/run.profraw" "$binary" -runs=0 "$@" >"$work/log" 2>&1 || {
  tail -20 "$work/log" >&2
  exit 1
}
llvm-profdata-14 merge -sparse -o "$work/run.profdata" "$work/run.profraw"
# Columns of the report: file, regions (total, missed, cover), functions (3), lines (3), branches (3).
llvm-cov-14 report "$binary" -instr-profile="$work/run.profdata" "$sources" |
  awk 'NR > 2 && $1 !~ /^-/ && NF >= 10 { printf "%-60s %6s of %5s lines\n", $1, $10, $8 }'
