#!/usr/bin/env bash
# Checks the Win32 backend's sources: every system and C runtime call goes through
# MEQ_SYSTEM_CALL, so that the fault tests can fail it, and every call of the list in
# system_calls.h is still made somewhere, so that the list names no dead call.
# Usage: check_system_calls.sh BACKEND_DIRECTORY
set -euo pipefail
cd "$1"
sources=(*.cpp *.h)
status=0
# A call qualified with the global namespace, or a heap or file function of the C runtime.
plain="$(grep -nP '(?<![A-Za-z0-9_>])::[A-Za-z_]\w*\s*\(|\bstd::(malloc|calloc|realloc|free|f[a-z]+|_[a-z]\w*)\s*\(' \
  "${sources[@]}" | grep -v '^system_calls\.h:' || true)"
if [ -n "$plain" ]; then
  echo "FAIL: system calls outside MEQ_SYSTEM_CALL:"
  echo "$plain"
  status=1
fi
listed="$(sed -nE 's/^ *X\(([A-Za-z_][A-Za-z0-9_]*),.*/\1/p' system_calls.h)"
if [ -z "$listed" ]; then
  echo "FAIL: no calls listed in system_calls.h"
  exit 1
fi
for name in $listed; do
  if ! grep -q "MEQ_SYSTEM_CALL($name)" "${sources[@]}"; then
    echo "FAIL: $name is listed in system_calls.h but never called"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "$(wc -w <<<"$listed") calls, each made through MEQ_SYSTEM_CALL only"
exit "$status"
