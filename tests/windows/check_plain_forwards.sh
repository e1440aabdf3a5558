#!/usr/bin/env bash
# Checks that MEQ_QWA.dll holds the plain forwards of the Win32 backend and nothing of its
# fault-injecting test build: no symbol of the platform::win32::faults namespace in the DLL's
# symbol table. The backend's own symbols must be there, or the check would prove nothing.
# Usage: check_plain_forwards.sh OBJDUMP DLL
set -euo pipefail
symbols="$(LC_ALL=C "$1" -t "$2")"
if ! grep -q 'DrawTextCp932' <<<"$symbols"; then
  echo "FAIL: no symbol table to look at in $2"
  exit 1
fi
injected="$(grep -c 'N8platform5win326faults' <<<"$symbols" || true)"
if [ "$injected" != "0" ]; then
  echo "FAIL: $injected symbols of the fault-injecting build in $2"
  grep 'N8platform5win326faults' <<<"$symbols" | head -n 5
  exit 1
fi
echo "plain forwards only: no fault injection in $2"
