#!/usr/bin/env bash
# run_golden.sh RUNNER DIR: runs every DIR/*.bas with RUNNER and compares with the expectations
# written in its comment lines:
#   '< TEXT   the answer to every Input
#   '> TEXT   one expected output line, in order ("'>" alone: an empty line)
#   '! TEXT   the expected error line on standard error (exit status 2 or 3 follows from it)
runner=$1
dir=$2
failed=0
total=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for file in "$dir"/*.bas; do
  total=$((total + 1))
  name=$(basename "$file")
  # Scripts may end their lines in CR, LF or CRLF.
  tr '\r' '\n' < "$file" > "$tmp/lines"
  input=$(sed -n "s/^'< //p" "$tmp/lines" | head -n 1)
  sed -n -e "s/^'> //p" -e "s/^'>\$//p" "$tmp/lines" > "$tmp/expected_out"
  sed -n "s/^'! //p" "$tmp/lines" > "$tmp/expected_err"
  case "$(head -n 1 "$tmp/expected_err")" in
    "compile error"*) expected_rc=2 ;;
    "runtime error"*) expected_rc=3 ;;
    *) expected_rc=0 ;;
  esac
  "$runner" --input "$input" "$file" > "$tmp/out" 2> "$tmp/err"
  rc=$?
  problems=""
  [ "$rc" -eq "$expected_rc" ] || problems="$problems exit status $rc, expected $expected_rc;"
  cmp -s "$tmp/out" "$tmp/expected_out" || problems="$problems output differs;"
  cmp -s "$tmp/err" "$tmp/expected_err" || problems="$problems error differs;"
  if [ -n "$problems" ]; then
    failed=$((failed + 1))
    echo "FAIL $name:$problems"
    diff "$tmp/expected_out" "$tmp/out" | head -n 20
    diff "$tmp/expected_err" "$tmp/err" | head -n 5
  fi
done
# The runner refuses what it cannot read, a missing file or a folder, with exit status 1.
for bad in "$dir/no-such-file.bas" "$dir"; do
  "$runner" "$bad" > /dev/null 2>&1
  rc=$?
  if [ "$rc" -ne 1 ]; then
    failed=$((failed + 1))
    echo "FAIL runner given $bad: exit status $rc, expected 1"
  fi
done
echo "$((total - failed)) of $total golden scripts passed"
[ "$failed" -eq 0 ] && [ "$total" -gt 0 ]
