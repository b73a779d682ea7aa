# Sourced by the scripts that drive the real program with real keys and mouse. It restarts the script on a private X
# server, in an empty folder. A sanitizer's report changes the program's exit code.
# The script's first argument is the program.
set -euo pipefail

# The window manager is needed because without one no window is ever active.
if [[ ${1:?the program} != --on-display ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1366x768x24' "$0" --on-display "$(realpath "$1")" "${@:2}"
fi
program=$2
shift 2
folder=$(mktemp -d)
cd "$folder"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT
export HOME=$folder XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb ASAN_OPTIONS=exitcode=99 UBSAN_OPTIONS=exitcode=99

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

await() {
    local deadline=$((SECONDS + 30))
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "$*"
        sleep 0.05
    done
}

is_active() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
has_ended() { ! kill -0 "$running"; }

start() {
    "$program" "$@" &
    running=$!
}

# press KEY CAPTION
press() {
    await is_active "$2"
    xdotool key "$1"
}

expect_exit() {
    local code=0
    await has_ended
    wait "$running" || code=$?
    ((code == $1)) || fail "exit code $code instead of $1"
}

openbox --startup 'touch ready' &>/dev/null &
await test -e ready
# The pointer must not rest on a button, whose hint would replace the title.
xdotool mousemove 0 0
