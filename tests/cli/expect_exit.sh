#!/bin/sh
# Runs a program and checks its exit status and what it told standard error.
#   expect_exit.sh STATUS PATTERN OUT PROGRAM [ARGUMENT]...
# OUT receives standard output (/dev/full makes every write to it fail; "closed" runs the program
# with standard output closed); PATTERN is an extended regular expression a line of standard error
# must match, or empty when standard error must be.
status=$1 pattern=$2 out=$3
shift 3
errors=$(mktemp) || exit 1
trap 'rm -f "$errors"' EXIT
if [ "$out" = closed ]; then
  "$@" >&- 2>"$errors"
else
  "$@" >"$out" 2>"$errors"
fi
got=$?
fail=0
if [ "$got" -ne "$status" ]; then
  echo "expect_exit: $* exited with $got, not $status" >&2
  fail=1
fi
if [ -z "$pattern" ]; then
  if [ -s "$errors" ]; then
    echo "expect_exit: $* wrote to standard error:" >&2
    fail=1
  fi
elif ! grep -Eq -- "$pattern" "$errors"; then
  echo "expect_exit: no line of standard error matches: $pattern" >&2
  fail=1
fi
[ "$fail" -eq 0 ] || cat "$errors" >&2
exit "$fail"
