#!/usr/bin/env bash
# tools/wine-run's display, with stand-ins for wine and wineserver on the PATH (a real Xvfb):
# the programs of one prefix, side by side or one after another while its wineserver lasts, all
# get one live display; a second prefix gets its own; the display ends once no program of its
# prefix runs and the prefix's wineserver has ended; a program's exit status comes through, and
# so does an error line in Shift-JIS, while Wine's line on a lost X connection is dropped.
#
#   wine_run_test.sh WINE_RUN WORK_DIR
set -uo pipefail
wine_run="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work/bin" || exit 1
command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/install-deps)"; exit 1; }

# wine: prints the display it was given and whether an X server listens there, writes an error
# line in Shift-JIS ("エラー 1400") and Wine's shutdown line, stays the seconds of its second
# argument after the program's name (half a second unless given) and exits with the status of
# its first.
cat >"$work/bin/wine" <<'STUB'
#!/usr/bin/env bash
number="${DISPLAY#:}"
live=dead
[ -S "/tmp/.X11-unix/X$number" ] && live=live
echo "display $DISPLAY $live"
printf '\x83G\x83\x89\x81[ 1400\n' >&2
echo "X connection to $DISPLAY broken (explicit kill or server shutdown)." >&2
sleep "${3:-0.5}"
exit "${2:-0}"
STUB
# wineserver -w: returns once the prefix's stand-in server has "ended" (its marker is gone).
cat >"$work/bin/wineserver" <<'STUB'
#!/usr/bin/env bash
while [ -e "$WINEPREFIX/server-running" ]; do sleep 0.1; done
STUB
chmod +x "$work/bin/wine" "$work/bin/wineserver"
export PATH="$work/bin:$PATH"
unset DISPLAY MEQ_WINE_HAVE_DISPLAY

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# Waits up to 30 s for the process PID to end; fails with WHAT when it does not.
wait_until_gone() {
  local pid="$1" what="$2"
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "$what"
}
# A prefix that needs no wineboot, with its stand-in server running.
make_prefix() {
  mkdir -p "$1" && : >"$1/system.reg" && : >"$1/server-running"
}

one="$work/prefix-one"
two="$work/prefix-two"
make_prefix "$one"
make_prefix "$two"

# Four programs side by side in one prefix, one in another prefix beside them, then one more in
# the first prefix after the four have ended, while its server still runs.
for i in 1 2 3 4; do
  WINEPREFIX="$one" bash "$wine_run" program.exe 0 >"$work/out-$i" 2>"$work/err-$i" &
done
WINEPREFIX="$two" bash "$wine_run" program.exe 0 >"$work/out-other" 2>"$work/err-other" &
wait
WINEPREFIX="$one" bash "$wine_run" program.exe 7 >"$work/out-later" 2>"$work/err-later"
status=$?

displays="$(cat "$work"/out-[1-4] "$work/out-later" | sort -u)"
[ "$(wc -l <<<"$displays")" -eq 1 ] || fail "programs of one prefix got several displays: $displays"
[[ $displays == "display :"*" live" ]] || fail "no live display: '$displays'"
other="$(cat "$work/out-other")"
[[ $other == *" live" ]] || fail "the second prefix has no live display: '$other'"
[ "$other" != "$displays" ] || fail "two prefixes share the display $other"
[ "$status" -eq 7 ] || fail "the program's exit status 7 came back as $status"

expected_errors="$(printf '\x83G\x83\x89\x81[ 1400')"
for file in "$work"/err-*; do
  [ "$(cat "$file")" = "$expected_errors" ] ||
    fail "${file##*/} holds '$(od -c "$file" | head -n 3)', not the Shift-JIS line alone"
done

# Once the programs have ended and the server too, the display goes; not before the server ends.
server_pid="$(cat "$one.display/server.pid")"
# Longer than the keeper takes to end a display that nothing holds (it looks once a second).
sleep 3
kill -0 "$server_pid" 2>/dev/null || fail "the display ended while the prefix's wineserver ran"
rm -f "$one/server-running" "$two/server-running"
wait_until_gone "$server_pid" "the display outlived its prefix's programs and server"

# A program that runs on when the server has ended keeps the display, as one does that has
# started but not yet reached the server.
: >"$one/server-running"
WINEPREFIX="$one" bash "$wine_run" program.exe 0 4 >"$work/out-long" 2>/dev/null &
long=$!
for _ in $(seq 100); do
  [ -s "$one.display/server.pid" ] && break
  sleep 0.1
done
server_pid="$(cat "$one.display/server.pid" 2>/dev/null)"
rm -f "$one/server-running"
sleep 2.5
# The display first, then the program: a program still running then ran when the display was
# looked at, whatever a busy machine made of the 2.5 s.
display_ran=0
kill -0 "$server_pid" 2>/dev/null && display_ran=1
if kill -0 "$long" 2>/dev/null && [ "$display_ran" -eq 0 ]; then
  fail "the display ended under a program that still ran"
fi
wait "$long"
wait_until_gone "$server_pid" "the display outlived its last program"

# A program after that starts a display again.
: >"$one/server-running"
again="$(WINEPREFIX="$one" bash "$wine_run" program.exe 0 2>/dev/null)"
[[ $again == *" live" ]] || fail "no live display for a program after the display ended: '$again'"
rm -f "$one/server-running"
for _ in $(seq 300); do
  [ -e "$one.display/server.pid" ] || break
  sleep 0.1
done

if [ "$failures" -ne 0 ]; then
  echo "wine-run: $failures failures"
  exit 1
fi
echo "wine-run: one display per prefix, as expected"
