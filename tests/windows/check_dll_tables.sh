#!/usr/bin/env bash
# Checks the export and import tables of MEQ_QWA.dll, as objdump reads them:
#   - the module name recorded in the export table is MEQ_QWA.dll;
#   - exactly four exports, undecorated: Draw @1, GetAuthor @2, GetPluginVer @3,
#     RegistTargetFile @4;
#   - imports from system libraries only: KERNEL32, USER32, GDI32 and the C runtime msvcrt
#     (no libgcc, libstdc++ or winpthread DLL, nothing else of the toolchain's);
#   - none of the C library's formatted input and output, imported or linked in: no *printf or
#     *scanf import but the one vfprintf that the MinGW start-up code imports to report a failed
#     pseudo-relocation, and in the symbol table (of the unstripped DLL) no printf or scanf
#     function and none of the MinGW runtime's number formatting (pformat, gdtoa).
# Usage: check_dll_tables.sh OBJDUMP DLL [stripped]
# With `stripped` (the released DLL, which has no symbol table) the symbol table is not read;
# the unstripped build's check covers it.
set -euo pipefail
objdump="$1"
dll="$2"
stripped="${3:-}"

# objdump translates its headings: read them in the C locale.
dump="$(LC_ALL=C LANGUAGE= "$objdump" -p "$dll")"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# --- Exports ---
module_name="$(sed -n 's/^Name[[:space:]]*[0-9a-fA-F]*[[:space:]]\+//p' <<<"$dump" | head -n 1)"
[ "$module_name" = "MEQ_QWA.dll" ] || fail "export table names the module '$module_name'"

ordinal_base="$(sed -n 's/^Ordinal Base[[:space:]]\+\([0-9]\+\)/\1/p' <<<"$dump" | head -n 1)"
# The name pointer table lists "[index] name", the index into the address table being the
# ordinal less the ordinal base.
exports="$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" |
  sed -n 's/^[[:space:]]*\[[[:space:]]*\([0-9]\+\)\][[:space:]]\+\(.*\)$/\1 \2/p' |
  while read -r index name; do echo "$((index + ordinal_base)) $name"; done | sort -n)"
expected_exports=$'1 Draw\n2 GetAuthor\n3 GetPluginVer\n4 RegistTargetFile'
if [ "$exports" != "$expected_exports" ]; then
  fail "exports differ (ordinal base $ordinal_base)"
  diff <(echo "$expected_exports") <(echo "$exports") || true
fi
address_entries="$(sed -n '/^Export Address Table/,/^$/p' <<<"$dump" | grep -c 'Export RVA' || true)"
[ "$address_entries" = "4" ] || fail "export address table has $address_entries entries"

# --- Imports ---
imports="$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$dump" | sort -f)"
allowed='^(KERNEL32|USER32|GDI32|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$'
while read -r library; do
  [ -n "$library" ] || continue
  grep -qiE "$allowed" <<<"$library" || fail "imports from $library"
done <<<"$imports"
for required in KERNEL32.dll USER32.dll GDI32.dll; do
  grep -qix "$required" <<<"$imports" || fail "does not import $required"
done

# --- No formatted input or output ---
imported_names="$(sed -n '/DLL Name:/,/^$/p' <<<"$dump" |
  sed -n 's/^[[:space:]]*[0-9a-fA-F]\+[[:space:]]\+[0-9]\+[[:space:]]\+\([A-Za-z_][A-Za-z0-9_]*\)$/\1/p')"
while read -r name; do
  [ -n "$name" ] || continue
  if grep -qiE 'printf|scanf' <<<"$name" && [ "$name" != "vfprintf" ]; then
    fail "imports $name"
  fi
done <<<"$imported_names"
symbols=""
if [ "$stripped" != "stripped" ]; then
  symbols="$(LC_ALL=C LANGUAGE= "$objdump" -t "$dll" | sed -n 's/^\[.*) 0x[0-9a-fA-F]* \(.*\)$/\1/p')"
  [ -n "$symbols" ] || fail "the DLL has no symbol table to check"
fi
while read -r symbol; do
  [ -n "$symbol" ] || continue
  case "$symbol" in
    _vfprintf | vfprintf | __imp__vfprintf | __imp_vfprintf) ;;  # the start-up code's import
    *)
      if grep -qiE 'printf|scanf|pformat|gdtoa' <<<"$symbol"; then
        fail "links $symbol"
      fi
      ;;
  esac
done <<<"$symbols"

echo "module: $module_name"
echo "exports:"; sed 's/^/  @/' <<<"$exports"
echo "imports:"; sed 's/^/  /' <<<"$imports"
if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "export and import tables as expected, no formatted input or output"
