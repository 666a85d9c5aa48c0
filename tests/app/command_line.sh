#!/usr/bin/env bash
# The built client's first contact, and the main command's, with a bad command line or no display.
#   command_line.sh <qxpoker>
# Each case runs the program and compares its exit status and everything it printed. The main
# command's cases name servers that do not exist: it must refuse before it starts any.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
client=${1:?qxpoker}
work=$(mktemp -d "${TMPDIR:-/tmp}/qxpoker-command-line.XXXXXX")
trap 'rm -rf "$work"' EXIT

usage="usage: qxpoker [--properties FILE] [--size WxH] [--headless --snapshot FILE [--after MS]] [--check-arguments]"
no_display="qxpoker: no display: set DISPLAY, or use --headless --snapshot FILE"
failures=0
count=0

# expect <status> <output> <command...>: the command's stdout and stderr together must be <output>.
expect() {
    local want_status=$1 want=$2
    shift 2
    local status=0 out
    out=$("$@" 2>&1) || status=$?
    count=$((count + 1))
    if ((status != want_status)) || [[ "$out" != "$want" ]]; then
        echo "command_line: $* exited $status, printed:" >&2
        printf '%s\n' "$out" | sed 's/^/    /' >&2
        echo "  wanted $want_status with:" >&2
        printf '%s\n' "$want" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    fi
}

# refused <first line> <arguments...>: exit 2 with the line and then the usage.
refused() {
    local line=$1
    shift
    expect 2 "$line"$'\n'"$usage" env QT_QPA_PLATFORM=offscreen "$client" "$@"
}

refused "qxpoker: bad --size 'abc'" --size abc
refused "qxpoker: bad --size 'abc'" --check-arguments --size abc
refused "qxpoker: unknown option '--bogus'" --bogus
refused "qxpoker: --size needs a value" --size
refused "qxpoker: bad --properties ''" --properties ''
refused "qxpoker: --after needs a value" --headless --snapshot x.png --after
refused "qxpoker: bad --after 'abc'" --headless --snapshot x.png --after abc
refused "qxpoker: bad --after '-1'" --headless --snapshot x.png --after -1
refused "qxpoker: bad --after '1e3'" --headless --snapshot x.png --after 1e3
refused "qxpoker: bad --after '9000ms'" --headless --snapshot x.png --after 9000ms
refused "qxpoker: bad --after '3600001'" --headless --snapshot x.png --after 3600001
refused "qxpoker: --after needs --headless" --after 9000
refused "qxpoker: --headless needs --snapshot FILE" --headless --after 9000
refused "qxpoker: --snapshot needs --headless" --snapshot x.png

expect 2 "qxpoker: cannot read $work/missing.properties" \
    env QT_QPA_PLATFORM=offscreen "$client" --check-arguments --properties "$work/missing.properties"

# No display and no headless run: a message instead of Qt's abort.
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
expect 2 "$no_display" "${bare[@]}" "$client"
expect 2 "$no_display" "${bare[@]}" "$client" --size 960x640 --check-arguments
expect 2 "$no_display" "${bare[@]}" QT_QPA_PLATFORM=xcb "$client" --check-arguments

# Good arguments: --check-arguments says nothing and exits 0.
: >"$work/o.properties"
expect 0 "" env QT_QPA_PLATFORM=offscreen "$client" --check-arguments --size 960x640 --properties "$work/o.properties"
expect 0 "" "${bare[@]}" "$client" --check-arguments --headless --snapshot x.png --after 0

# The main command checks the client's arguments before it starts a server: these servers
# are missing, so getting past the check would end differently.
missing=(env QX_CLIENT="$client" QX_SANDBOX="$work/no-sandbox" QX_MEDIA="$work/no-media" TMPDIR="$work")
expect 2 "qxpoker: bad --size 'abc'"$'\n'"$usage" "${missing[@]}" QT_QPA_PLATFORM=offscreen "$root/scripts/run" --size abc
expect 2 "$no_display" "${missing[@]}" "${bare[@]}" "$root/scripts/run" --size 960x640
if ((failures)); then
    echo "command_line: $failures of $count cases failed" >&2
    exit 1
fi
echo "command_line: $count cases as expected"
