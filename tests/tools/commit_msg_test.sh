#!/usr/bin/env bash
# The commit-msg hook (tools/commit-msg) on message files as git hands them to it: a subject of
# up to 72 characters passes whatever the body, the comments and the diff of --verbose say; a
# longer subject, or none, is refused with the reason on the error output.
#
#   commit_msg_test.sh HOOK WORK_DIR
set -uo pipefail
hook="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work" || exit 1
# The user's own git settings (core.commentChar) must not change the outcome.
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null

repeat() {
  local text="" i
  for ((i = 0; i < $2; ++i)); do text+="$1"; done
  printf '%s' "$text"
}
s72="$(repeat x 72)"
s73="$(repeat x 73)"
scissors="# ------------------------ >8 ------------------------"

failures=0
cases=0
# check pass|refuse NAME MESSAGE [COMMENT_CHAR]
check() {
  local expected="$1" name="$2" message="$3" comment="${4:-}" status
  cases=$((cases + 1))
  local file="$work/message-$cases" errors="$work/errors-$cases"
  printf '%s' "$message" >"$file"
  if [ -n "$comment" ]; then
    GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=core.commentChar GIT_CONFIG_VALUE_0="$comment" \
      bash "$hook" "$file" 2>"$errors"
  else
    bash "$hook" "$file" 2>"$errors"
  fi
  status=$?
  if [ "$expected" = pass ] && { [ $status -ne 0 ] || [ -s "$errors" ]; }; then
    echo "FAIL: $name: refused (exit status $status), should pass:"
    cat "$errors"
    failures=$((failures + 1))
  elif [ "$expected" = refuse ] && { [ $status -eq 0 ] || ! grep -q '72' "$errors"; }; then
    echo "FAIL: $name: exit status $status, should be refused with a reason that names 72:"
    cat "$errors"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

check pass "a subject of 72 characters" "$s72"
check refuse "a subject of 73 characters" "$s73"
check pass "a subject of 72 characters, a line feed at its end" "$s72"$'\n'
check pass "a body line of 200 characters" "$s72"$'\n\n'"$(repeat y 200)"$'\n'
check pass "a comment line of 100 characters before the subject" "# $(repeat c 98)"$'\n'"$s72"
check refuse "a subject of 73 characters after comment lines" $'# Please enter\n#\n'"$s73"
check pass "blank lines before the subject" $'\n  \n'"$s72"$'\n'
check pass "spaces after a subject of 72 characters" "$s72"$'   \t\n'
check pass "CR LF line ends" "$s72"$'\r\nThe body.\r\n'
check pass "72 Japanese characters, 216 bytes" "$(repeat 日 72)"
check refuse "73 Japanese characters" "$(repeat 日 73)"
check refuse "an empty message" ""
check refuse "only comment and blank lines" $'\n# Please enter the commit message.\n\n#\n'
check refuse "nothing above the scissors line, a diff below it" \
  $'# comment\n'"$scissors"$'\ndiff --git a/x b/x\n'
check pass "a diff line of 200 characters below the scissors line" \
  "$s72"$'\n'"$scissors"$'\n'"+$(repeat z 200)"$'\n'
check pass "core.commentChar ';': its comment lines are skipped" "; $(repeat c 98)"$'\n'"$s72" ';'
check refuse "core.commentChar ';': a line starting with '#' is the subject" \
  "# $(repeat c 71)"$'\n'"$s72" ';'

echo "$((cases - failures)) of $cases cases as they should be"
[ $failures -eq 0 ]
