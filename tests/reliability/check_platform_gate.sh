#!/usr/bin/env bash
# Checks the portable backend against platform.h: every call that platform.h declares is in the
# list of platform/portable/platform_calls.h, every listed call is declared, and the backend's
# definition of each passes MEQ_PLATFORM_GATE with its own name, so that the gate counts every
# call and can fail any of them.
# Usage: check_platform_gate.sh PLATFORM_DIRECTORY
set -euo pipefail
cd "$1"
status=0
declared="$(grep -P '^(?!inline|constexpr|using|enum|struct|namespace|template)[A-Za-z].*?[ *&]([A-Z]\w*)\(' \
  platform.h | sed -E 's/^[^(]*[ *&]([A-Z][A-Za-z0-9_]*)\(.*/\1/' | sort -u)"
listed="$(sed -nE 's/^ *X\(([A-Za-z_][A-Za-z0-9_]*),.*/\1/p' portable/platform_calls.h | sort -u)"
if [ -z "$listed" ] || [ -z "$declared" ]; then
  echo "FAIL: no calls found in platform.h or portable/platform_calls.h"
  exit 1
fi
missing="$(comm -23 <(echo "$declared") <(echo "$listed"))"
extra="$(comm -13 <(echo "$declared") <(echo "$listed"))"
[ -z "$missing" ] || { echo "FAIL: declared in platform.h, not in the list: $missing"; status=1; }
[ -z "$extra" ] || { echo "FAIL: in the list, not declared in platform.h: $extra"; status=1; }
for name in $listed; do
  # The definition: a line at the left margin that names the call and opens its body, up to
  # the closing brace at the left margin.
  gated="$(awk -v name="$name" '
    $0 ~ "^[A-Za-z].*[ *&]" name "\\(" && $0 !~ /;$/ { inside = 1 }
    inside && index($0, "MEQ_PLATFORM_GATE(" name ");") { found = 1 }
    inside && /^}/ { inside = 0; definitions++ }
    END { print definitions + 0, found + 0 }' portable/*.cpp)"
  if [ "$gated" != "1 1" ]; then
    echo "FAIL: $name: definitions and gate found: $gated (want one definition, gated)"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "$(wc -w <<<"$listed") calls, each defined once and through the gate"
exit "$status"
