# Sourced by the tests that work a real program by keyboard, in the folder $work. $program is its process.
export LC_ALL=C.UTF-8

root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
work=$(mktemp -d)
program=
trap '[[ -z $program ]] || kill -KILL "$program" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/lock"
export FIREBIRD_LOCK=$work/lock

fail() {
    echo "FAILED: $*" >&2
    cat "$work"/*.log >&2 2>/dev/null
    exit 1
}

# Repeats a command until it succeeds.
eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    fail "$*"
}

shown() { window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) && [[ -n $window ]]; }
gone() { ! shown "$1"; }
ended() { ! kill -0 "$program" 2>/dev/null; }

# There is no window manager here to hand the keyboard to a window.
at() {
    eventually shown "$1"
    xdotool windowfocus --sync "$window"
    sleep 0.3
}
