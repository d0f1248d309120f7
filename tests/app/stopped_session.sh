#!/usr/bin/env bash
# A stopped session leaves everything it wrote: each output line reaches the
# pipe as it is printed and each timeline line is on disk by the time the next
# scene line is printed. SIGTERM ends it cleanly (summary, exit 143); SIGKILL
# leaves the timeline whole up to that moment.
# Usage: stopped_session.sh <drive-game> <scratch parent>
set -u
game=$1
dir=$(mktemp -d "$2/stopped-XXXXXX")
trap 'rm -rf "$dir"' EXIT

fail() {
    echo "$1"
    echo "--- stdout"; cat "$dir/stdout" 2>/dev/null
    echo "--- timeline (last lines)"; tail -n 3 "$dir/timeline.jsonl" 2>/dev/null
    exit 1
}

# Runs a long free session, waits (reading the pipe, no timer) until the
# gameplay scene's line is printed, then sends the signal. Sets `code`.
run_until_gameplay_then() {
    local signal=$1
    rm -f "$dir/out" "$dir/stdout" "$dir/timeline.jsonl"
    mkfifo "$dir/out"
    "$game" --headless --autoplay --free --seconds 1000000 --data-dir "$dir/save-$signal" \
        --timeline "$dir/timeline.jsonl" >"$dir/out" 2>/dev/null &
    local pid=$!
    exec 3<"$dir/out"
    local seen=0
    while IFS= read -r line <&3; do
        echo "$line" >>"$dir/stdout"
        case $line in *"scene 3 'GamePlay'"*) seen=1; break ;; esac
    done
    kill "-$signal" "$pid"
    cat <&3 >>"$dir/stdout"
    exec 3<&-
    wait "$pid"
    code=$?
    [ "$seen" = 1 ] || fail "$signal: the gameplay scene line never came"
}

# Every line a whole JSON object of the timeline's form, the file ending with a
# newline, the gameplay scene in it.
check_timeline() {
    local file=$dir/timeline.jsonl
    [ -s "$file" ] || fail "$1: the timeline is empty"
    [ "$(tail -c 1 "$file" | od -An -c | tr -d ' ')" = '\n' ] || fail "$1: the last line is cut"
    grep -qv '^{"details":{.*},"kind":"[a-z ]*","t":"[0-9]*\.[0-9]\{3\}"}$' "$file" &&
        fail "$1: a timeline line is not whole"
    grep -q '"kind":"scene","t"' "$file" || fail "$1: no scene line"
    grep -q '{"details":{"name":"GamePlay"},"kind":"scene"' "$file" ||
        fail "$1: the gameplay scene line is missing"
}

run_until_gameplay_then TERM
[ "$code" = 143 ] || fail "TERM: exit $code, wanted 143"
grep -q "^drive-game: free mode stopped after [0-9.]* s of game time" "$dir/stdout" ||
    fail "TERM: no summary"
grep -q "^drive-game: coins" "$dir/stdout" || fail "TERM: no coins line"
check_timeline TERM

run_until_gameplay_then KILL 2>/dev/null  # bash would report the kill
[ "$code" = 137 ] || fail "KILL: exit $code, wanted 137"
check_timeline KILL
echo "stopped sessions keep their output"
