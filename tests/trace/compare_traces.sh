#!/bin/sh
# compare_traces.sh TICKS NAME_A COMMAND_A NAME_B COMMAND_B
# Plays tick_trace's game in two builds of the game (each COMMAND is a
# tick_trace program, with its runner if it needs one, such as "node x.js")
# and says whether they played it to the last bit. Where they part, it names
# the first tick, the step (the keys, the tick or the frame) and every
# variable that came out different.
set -eu
ticks=$1 nameA=$2 commandA=$3 nameB=$4 commandB=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

$commandA --ticks "$ticks" --every 1000 >"$work/a"
$commandB --ticks "$ticks" --every 1000 >"$work/b"
if cmp -s "$work/a" "$work/b"; then
    echo "$nameA and $nameB played the same game: $(tail -n 1 "$work/a")"
    exit 0
fi

# the first checkpoint that differs, then the first tick before it
last=$(diff "$work/a" "$work/b" | sed -n 's/^< tick \([0-9]*\) .*/\1/p' | head -n 1)
last=${last:-$ticks}
$commandA --ticks "$last" --every 1 >"$work/a"
$commandB --ticks "$last" --every 1 >"$work/b"
first=$(diff "$work/a" "$work/b" | sed -n 's/^< tick \([0-9]*\) .*/\1/p' | head -n 1)
$commandA --ticks "$first" --every "$ticks" --dump "$first" "$first" | grep -v '^tick' >"$work/a"
$commandB --ticks "$first" --every "$ticks" --dump "$first" "$first" | grep -v '^tick' >"$work/b"
echo "$nameA and $nameB part at tick $first:"
step=$(diff "$work/a" "$work/b" | sed -n 's/^< [0-9]* \([a-z]*\) .*/\1/p' | head -n 1)
echo "  after the $step step:"
grep " $step " "$work/a" >"$work/a.step"
grep " $step " "$work/b" >"$work/b.step"
paste -d ' ' "$work/a.step" "$work/b.step" |
    awk -v a="$nameA" -v b="$nameB" '$3 != $6 { split($3, x, "="); split($6, y, "="); printf "  %s: %s %s, %s %s\n", x[1], a, x[2], b, y[2] }'
exit 1
