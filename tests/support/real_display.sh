# Sourced by the scripts that drive the real program with real keys and mouse. It starts a private X server and runs
# the script in an empty folder. A sanitizer's report changes the program's exit code.
# The script's first argument is the program.
set -euo pipefail

program=$(realpath "${1:?the program}")
shift
folder=$(mktemp -d)
cd "$folder"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT

# The server picks a free display itself and names it once it accepts connections, so that scripts running side by
# side never share or race for one. It admits only clients that know its cookie.
export XAUTHORITY=$folder/xauthority
cookie=$(mcookie)
touch "$XAUTHORITY"
xauth -q add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -screen 0 1366x768x24 3>display &>/dev/null &

# What was on the screen when a step failed.
windows() {
    echo "active: $(xdotool getactivewindow getwindowname 2>/dev/null || echo none)"
    local window
    for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        local name
        name=$(xdotool getwindowname "$window")
        [[ -z $name ]] || echo "shown: $name"
    done
}

fail() {
    echo "FAILED: $*" >&2
    windows >&2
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

await test -s display
export DISPLAY=:$(<display)
xauth -q add "$DISPLAY" . "$cookie"
export HOME=$folder XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb ASAN_OPTIONS=exitcode=99 UBSAN_OPTIONS=exitcode=99

# The window manager is needed because without one no window is ever active.
openbox --startup 'touch ready' &>/dev/null &
await test -e ready
# The pointer must not rest on a button, whose hint would replace the title.
xdotool mousemove 0 0
