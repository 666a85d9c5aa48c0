#!/usr/bin/env bash
# The main command's picture of the desktop table, without a display.
#   desktop_snapshot.sh run <png> <after-ms> <width>x<height> <data-dir>
#       scripts/run --headless --snapshot <png> --after <after-ms> --size <width>x<height>
#       (QX_CLIENT, QX_SANDBOX and QX_MEDIA name the built programs) on a first launch
#       in <data-dir>; passes when it exits 0 and the PNG has the window's size. The
#       picture stays where it was written: a live run's timing varies, so it is no golden.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
    echo "desktop_snapshot: $*" >&2
    exit 1
}

# Width and height from the PNG's header chunk (big-endian, bytes 16 to 23).
png_size() {
    local bytes
    bytes=$(od -An -tu1 -v -N24 "$1" | tr -s ' \n' ' ')
    read -r -a b <<<"$bytes"
    ((${#b[@]} == 24)) || return 1
    [[ "${b[*]:0:8}" == "137 80 78 71 13 10 26 10" && "${b[*]:12:4}" == "73 72 68 82" ]] || return 1
    echo "$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]))x$(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))"
}

run_snapshot() {
    local png=${1:?png} after=${2:?after-ms} size=${3:?WxH} data=${4:?data dir}
    rm -rf "$data" "$png"
    mkdir -p "$data" "$(dirname "$png")"
    local status=0
    XDG_DATA_HOME=$data "$root/scripts/run" --headless --snapshot "$png" --after "$after" --size "$size" ||
        status=$?
    ((status == 0)) || fail "scripts/run exited $status"
    [[ -s "$png" ]] || fail "no picture at $png"
    local got
    got=$(png_size "$png") || fail "$png is not a PNG"
    [[ "$got" == "$size" ]] || fail "$png is $got, the window $size"
    echo "desktop_snapshot: $png ($got)"
}

case "${1:-}" in
run) shift && run_snapshot "$@" ;;
*) fail "usage: desktop_snapshot.sh run <png> <after-ms> <WxH> <data-dir>" ;;
esac
