#!/usr/bin/env bash
# tessaro-solve and tessaro-bench refuse input that the program could not produce: status 2,
# a reason on standard error, nothing on standard output (nothing was searched).
#   tool_argument_tests.sh SOLVE BENCH
set -uo pipefail
solve=$1
bench=$2
failures=0

empty_rows=$(printf '. . . . . . . . .\n%.0s' 1 2 3 4 5 6 7 8 9)
# Swaps of equal score in rows 1 and 2 and in rows 5 and 6, so the tie-break adds heights.
two_moves=$(printf '%s\n' '. . . . . . . . .' '1 . . . . . 1 . .' '2 1 1 . . . 2 1 1' '. . . . . . . . .' \
  '. . . . . . . . .' '1 . . . . . . . .' '2 1 1 . . . . . .' '. . . . . . . . .' '. . . . . . . . .')

# expect STATUS STDERR-PATTERN STDIN -- COMMAND...
expect() {
  local status=$1 pattern=$2 input=$3
  shift 4
  local out err code
  out=$(mktemp) err=$(mktemp)
  printf '%s\n' "$input" | "$@" >"$out" 2>"$err"
  code=$?
  if [ "$code" != "$status" ] || { [ -n "$pattern" ] && ! grep -q -- "$pattern" "$err"; } ||
     { [ "$status" != 0 ] && [ -s "$out" ]; }; then
    echo "FAILED: $* (status $code, expected $status; stderr: $(head -c 300 "$err"); stdout: $(head -c 100 "$out"))"
    failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
}

# The reason names the line of the board text or the argument it is about.
expect 2 'line 1:' "anchor 2147483647 0
$empty_rows" -- "$solve" search
expect 2 'line 1:' "moves -2147483648
$empty_rows" -- "$solve" search
expect 2 'line 1:' "anchor 0 2147483647
moves 1
$two_moves" -- "$solve" search
expect 2 'DEPTH' "$empty_rows" -- "$solve" evaluate 0 1 2147483647
expect 2 'usage' "$empty_rows" -- "$solve" find
# The same board with the anchor and moves the program gives is searched.
expect 0 '' "anchor 0 600
moves 3
$two_moves" -- "$solve" search
expect 0 '' "$empty_rows" -- "$solve" evaluate 0 1 2

expect 2 '--threads' '' -- "$bench" --threads 1
expect 2 'usage' '' -- "$bench" many
expect 2 'usage' '' -- "$bench" 0
expect 2 'usage' '' -- "$bench" 1 1
expect 2 'usage' '' -- "$bench" 1x
expect 0 '' '' -- "$bench" 1

[ "$failures" = 0 ] && echo "tool arguments: all cases passed"
exit $((failures > 0))
