#!/bin/bash
# The real game killed (SIGKILL) at random moments of a game and started again with --resume: each
# run goes on from the last decision (the state file's whole lines before the kill are a prefix of
# the file after the next run), every state file holds for trix-sim --check, and the record finally
# kept in games/ does too.
#   kill_and_resume.sh TRIX TRIX_SIM WORK [KILLS]
set -u
trix=$1 sim=$2 work=$3 kills=${4:-3}
rm -rf "$work" && mkdir -p "$work"
export XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
state=$XDG_STATE_HOME/trix/game.jsonl
games=$XDG_DATA_HOME/trix/games
RANDOM=17
fail() { echo "kill_and_resume: $*" >&2; exit 1; }

whole_lines() { # the whole lines of a file (a torn last line left out)
    if [ -s "$1" ] && [ "$(tail -c 1 "$1" | od -An -c | tr -d ' ')" != '\n' ]; then sed '$d' "$1"; else cat "$1"; fi
}

previous=$work/previous.jsonl
: > "$previous"
for run in $(seq 0 "$kills"); do
    args=(--autoplay --fast-forward 8)
    [ "$run" -gt 0 ] && args+=(--resume)
    "$trix" "${args[@]}" > "$work/run$run.log" 2>&1 &
    pid=$!
    if [ "$run" -lt "$kills" ]; then
        # Some seconds into the game, then killed without warning.
        sleep "$((4 + RANDOM % 6)).$((RANDOM % 10))"
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        [ -f "$state" ] || fail "run $run left no state file"
        "$sim" --check "$state" > /dev/null || fail "the state file after run $run does not hold"
        whole_lines "$state" > "$work/now.jsonl"
        lines=$(wc -l < "$previous")
        [ "$(wc -l < "$work/now.jsonl")" -gt "$lines" ] || fail "run $run did not go on from the last decision"
        head -n "$lines" "$work/now.jsonl" | cmp -s - "$previous" || fail "run $run did not start from the saved game"
        mv "$work/now.jsonl" "$previous"
        echo "run $run killed after $(wc -l < "$previous") lines"
    else
        # The last run plays the game to its end: its record moves to games/.
        for _ in $(seq 1 600); do
            ls "$games"/*.jsonl 2>/dev/null | grep -qv unfinished && break
            sleep 1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
done
kept=$(ls "$games"/*.jsonl 2>/dev/null | grep -v unfinished | head -1)
[ -n "$kept" ] || fail "no finished game was kept in games/"
"$sim" --check "$kept" || fail "the kept record does not hold"
head -n "$(wc -l < "$previous")" "$kept" | cmp -s - "$previous" || fail "the kept record is not the game that was resumed"
echo "kill_and_resume: $kills kills, the game went on each time, the kept record holds"
