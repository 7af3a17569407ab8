#!/usr/bin/env bash
# tessaro-solve and tessaro-bench refuse input that the program could not produce: status 2,
# one line of reason on standard error, nothing on standard output (nothing was searched).
# A reason shows at most 40 bytes of the word it is about, with the bytes that are not
# printable ASCII written as escapes, so no input floods the terminal or drives it.
#   tool_argument_tests.sh SOLVE BENCH
set -uo pipefail
solve=$1
bench=$2
failures=0

empty_rows=$(printf '. . . . . . . . .\n%.0s' 1 2 3 4 5 6 7 8 9)
# Swaps of equal score in rows 1 and 2 and in rows 5 and 6, so the tie-break adds heights.
two_moves=$(printf '%s\n' '. . . . . . . . .' '1 . . . . . 1 . .' '2 1 1 . . . 2 1 1' '. . . . . . . . .' \
  '. . . . . . . . .' '1 . . . . . . . .' '2 1 1 . . . . . .' '. . . . . . . . .' '. . . . . . . . .')
forty_a=$(printf 'A%.0s' $(seq 40))
long_word=$(printf 'A%.0s' $(seq 1000))
# A refusal is one line, short enough not to flood a terminal even when every shown byte is
# escaped, and holds no byte a terminal would act on.
longest_reason=300

# expect STATUS REASON STDIN WHY COMMAND...
# REASON is a fixed string the refusal must hold (empty: any); WHY names the case.
expect() {
  local status=$1 reason=$2 input=$3 why=$4
  shift 4
  local out err code problem=
  out=$(mktemp) err=$(mktemp)
  printf '%s\n' "$input" | "$@" >"$out" 2>"$err"
  code=$?
  if [ "$code" != "$status" ]; then
    problem="status $code, expected $status"
  elif [ -n "$reason" ] && ! grep -qF -- "$reason" "$err"; then
    problem="the reason does not hold: $reason"
  elif [ "$status" != 0 ] && [ -s "$out" ]; then
    problem="a refusal printed an answer"
  elif [ "$status" != 0 ] && [ "$(wc -l <"$err")" != 1 ]; then
    problem="the reason is not one line"
  elif [ "$status" != 0 ] && [ "$(wc -c <"$err")" -gt "$longest_reason" ]; then
    problem="the reason is longer than $longest_reason bytes"
  elif [ "$status" != 0 ] && LC_ALL=C grep -q '[^[:print:]]' "$err"; then
    problem="the reason holds bytes that are not printable"
  fi
  if [ -n "$problem" ]; then
    echo "FAILED: $why: $problem (command: $(printf '%s ' "$@" | head -c 120); stderr: $(head -c 300 "$err" | cat -v); stdout: $(head -c 100 "$out"))"
    failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
}

# cases STDIN COMMAND...: reads a table from standard input, one case a line:
#   STATUS | REASON | ARGUMENTS (split at spaces) | WHY
# and runs COMMAND ARGUMENTS with STDIN.
cases() {
  local input=$1 status reason args why
  shift
  while IFS='|' read -r status reason args why; do
    status=${status// /} reason=${reason# } reason=${reason% } why=${why# }
    # shellcheck disable=SC2086 # the arguments are split at spaces on purpose
    expect "$status" "$reason" "$input" "$why" "$@" $args
  done
}

# The reason names the line of the board text or the argument it is about.
expect 2 'line 1:' "anchor 2147483647 0
$empty_rows" 'an anchor whose cells overflow' "$solve" search
expect 2 'line 1:' "moves -2147483648
$empty_rows" 'moves that overflow the look-ahead limit' "$solve" search
expect 2 'line 1:' "anchor 0 2147483647
moves 1
$two_moves" 'an anchor whose heights overflow' "$solve" search
expect 2 'DEPTH' "$empty_rows" 'a depth the search never uses' "$solve" evaluate 0 1 2147483647
expect 2 'usage' "$empty_rows" 'an unknown command' "$solve" find
# The same board with the anchor and moves the program gives is searched.
expect 0 '' "anchor 0 600
moves 3
$two_moves" 'a board the program could read' "$solve" search
expect 0 '' "$empty_rows" 'a swap the search evaluates' "$solve" evaluate 0 1 2

# evaluate swaps only cells next to each other in one row or one column, as the search does
# (index = row * 9 + column), at a depth the search uses.
cases "$empty_rows" "$solve" evaluate <<'EOF_CASES'
2 | cells 40 and 40 are not neighbours | 40 40 0 | the same cell
2 | cells 0 and 80 are not neighbours | 0 80 0 | far cells
2 | cells 8 and 9 are not neighbours | 8 9 0 | the end of row 0 and the start of row 1
2 | cells 9 and 8 are not neighbours | 9 8 1 | the start of row 1 and the end of row 0
2 | cells 0 and 10 are not neighbours | 0 10 0 | diagonal neighbours
2 | cells 40 and 58 are not neighbours | 40 58 0 | two rows apart
2 | cells 40 and 42 are not neighbours | 40 42 2 | two columns apart
2 | FIRST "81" is not a cell index 0 to 80 | 81 80 0 | a cell past the board
2 | SECOND "-1" is not a cell index 0 to 80 | 0 -1 0 | a negative cell
2 | FIRST "x" is not a cell index | x 1 0 | a cell that is no number
2 | DEPTH "3" is not 0 to 2 | 0 1 3 | one ply deeper than the search
0 | | 40 41 0 | right neighbours
0 | | 41 40 1 | left neighbours
0 | | 40 31 2 | the neighbour above
0 | | 40 49 0 | the neighbour below
0 | | 8 17 0 | down the last column
0 | | 72 73 0 | along the last row
EOF_CASES

# A board text says what is wrong with its words, showing at most 40 bytes of one, escaped.
# INPUT is written for printf %b; ROWS stands for nine empty rows, LONG for a word of 1000
# bytes and FORTY for its first 40 bytes.
while IFS='|' read -r input reason why; do
  input=$(printf '%b' "${input//ROWS/$empty_rows}")
  expect 2 "${reason//FORTY/$forty_a}" "${input//LONG/$long_word}" "$why" "$solve" search
done <<'EOF_CASES'
\xEF\xBB\xBFmoves 3\nROWS|line 1: byte order mark|a byte order mark before a header
\xEF\xBB\xBFROWS|line 1: byte order mark|a byte order mark before the rows
Anchor 0 600\nROWS|line 1: unknown word Anchor|a misspelt header
# note\nmove 3\nROWS|line 2: unknown word move|a misspelt header after a comment
# note\n\xEF\xBB\xBFmoves 3\nROWS|line 2: unknown word \xEF\xBB\xBFmoves|a byte order mark inside the text
ROWS\nmoves 3|line 10: moves must come before the board rows|a header after the rows
LONG 0 600\nROWS|line 1: unknown word FORTY...|a long header word is cut
1 2 LONG . . . . . .\nROWS|line 1: row 0: bad token FORTY...|a long token is cut
\x1B[2J\x1B]0;t\x07 . . . . . . . .\nROWS|line 1: row 0: bad token \x1B[2J\x1B]0;t\x07|control bytes are escaped
1 2 3 4 5 6 \xC3\xA9 . .\nROWS|line 1: row 0: bad token \xC3\xA9|bytes past ASCII are escaped
1 2 3 4 5 6 a\\b . .\nROWS|line 1: row 0: bad token a\\b|a backslash is doubled, so escapes read one way
EOF_CASES

# --threads takes 1 to 1024 threads, once; N is one board count. A refusal names the argument.
cases '' "$bench" <<'EOF_CASES'
2 | argument 2 "0" is not a thread count 1 to 1024 | --threads 0 | no threads
2 | argument 2 "1025" is not a thread count 1 to 1024 | --threads 1025 | too many threads
2 | argument 2 "x" is not a thread count | --threads x | a thread count that is no number
2 | argument 2 "--threads" needs a thread count | 1 --threads | --threads with nothing after it
2 | argument 3 "--threads" is given twice | --threads 2 --threads 3 | --threads twice
2 | argument 1 "many" is not a board count | many | a board count that is no number
2 | argument 1 "0" is not a board count | 0 | no boards
2 | argument 2 "1" is a second board count | 1 1 | two board counts
2 | argument 1 "1x" is not a board count | 1x | a board count with a tail
2 | argument 1 "--thread" is not a board count | --thread 2 | a misspelt option
0 | | 1 --threads 2 | one board on two threads
0 | | 1 | one board
EOF_CASES
expect 2 "argument 1 \"${forty_a}...\" is not a board count" '' 'a long argument is cut' "$bench" "$long_word"
expect 2 'argument 2 "\x1B[2J\x07" is not a thread count' '' 'control bytes are escaped' \
  "$bench" --threads $'\e[2J\a'
expect 2 "FIRST \"${forty_a}...\" is not a cell index" "$empty_rows" 'a long cell is cut' \
  "$solve" evaluate "$long_word" 1 0
expect 2 'DEPTH "\x1B[2J" is not 0 to 2' "$empty_rows" 'control bytes are escaped' \
  "$solve" evaluate 0 1 $'\e[2J'

[ "$failures" = 0 ] && echo "tool arguments: all cases passed"
exit $((failures > 0))
