#!/usr/bin/env bash
# Checks what a release zip holds, as files on the build machine:
#   - exactly the package's files, in byte order of their names, every entry with the time of
#     SOURCE_DATE_EPOCH and fixed permissions;
#   - readme.txt decodes as code page 932, is Japanese, has CR LF line ends and every section;
#     readme_en.txt and LICENSE.txt are ASCII with CR LF, LICENSE.txt is the repository's;
#   - the sample memo is the repository's; both settings files are the repository's in code page
#     932 with CR LF: the sample sets the current law, the one beside the DLL the current law,
#     today's frame and the memo's date marks;
#   - the programs carry no debug sections and no PE time stamp, and name their debug file in
#     .gnu_debuglink with the CRC of that file; the settings program imports system DLLs only.
# Usage: check_package.sh SOURCE_DIR ZIP DEBUG_DIR OBJDUMP OBJCOPY   (SOURCE_DATE_EPOCH set)
set -euo pipefail
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
source_dir="$(absolute "$1")"
zip="$(absolute "$2")"
debug_dir="$(absolute "$3")"
objdump="$4"
objcopy="$5"
export LC_ALL=C

failures=0
fail() { echo "FAIL: $(basename "$zip"): $*"; failures=$((failures + 1)); }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# --- Entries ---
expected_entries="$(printf '%s\n' LICENSE.txt MEQ_QWA.dll MEQ_QWA.ini MEQ_QWA_settings.exe SHA256SUMS.txt \
  balloon_bench.exe readme.txt readme_en.txt sample/200212.MEQ sample/MEQ_QWA.ini)"
entries="$(unzip -Z1 "$zip")"
if [ "$entries" != "$expected_entries" ]; then
  fail "the entries differ from the package's files"
  diff <(echo "$expected_entries") <(echo "$entries") || true
fi
# zipinfo -T: the time as yyyymmdd.hhmmss; a zip keeps even seconds only, rounding up.
expected_time="$(TZ=UTC date -d "@$(((SOURCE_DATE_EPOCH + 1) / 2 * 2))" +%Y%m%d.%H%M%S)"
while read -r mode _ _ _ _ _ time name; do
  case "$name" in
    *.exe | *.dll) want_mode=-rwxr-xr-x ;;
    *) want_mode=-rw-r--r-- ;;
  esac
  [ "$mode" = "$want_mode" ] || fail "$name has mode $mode"
  [ "$time" = "$expected_time" ] || fail "$name has time $time, not $expected_time"
done < <(TZ=UTC unzip -Z -T "$zip" | grep -E '^[-d]r')
unzip -q "$zip" -d "$work/package"
cd "$work/package"

# --- Texts ---
crlf_only() {
  local file="$1" lines crlf bare_cr
  lines="$(tr -cd '\n' <"$file" | wc -c)"
  crlf="$(grep -c $'\r$' "$file" || true)"
  bare_cr="$(tr -d '\n' <"$file" | tr -cd '\r' | wc -c)"
  [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ] && [ "$bare_cr" -eq "$lines" ] &&
    [ "$(tail -c 2 "$file" | od -An -tx1 | tr -d ' ')" = "0d0a" ]
}
if ! iconv -f CP932 -t UTF-8 readme.txt >"$work/readme.utf8"; then
  fail "readme.txt does not decode as code page 932"
fi
grep -qP '[^\x00-\x7F]' readme.txt || fail "readme.txt has no Japanese text"
crlf_only readme.txt || fail "readme.txt does not end every line with CR LF"
for heading in 概要 動作環境 インストールとアンインストール 使い方 設定 祝日について 試用 制限事項 \
               履歴 ライセンス; do
  grep -q "^■ $heading" "$work/readme.utf8" || fail "readme.txt lacks the section $heading"
done
for text in readme_en.txt LICENSE.txt; do
  ! grep -qP '[^\x00-\x7F]' "$text" || fail "$text is not plain ASCII"
  crlf_only "$text" || fail "$text does not end every line with CR LF"
done
for text in readme.txt readme_en.txt LICENSE.txt; do
  placeholder="$(grep -o '@[A-Z_]*@' "$text" | head -n 1 || true)"
  [ -z "$placeholder" ] || fail "$text keeps the placeholder $placeholder"
done
cmp -s <(tr -d '\r' <LICENSE.txt) "$source_dir/LICENSE" ||
  fail "LICENSE.txt is not the repository's LICENSE"
cmp -s sample/200212.MEQ "$source_dir/examples/sample.MEQ" ||
  fail "the sample is not examples/sample.MEQ"
# Each settings file of the package: its source in the repository and the lines it must set.
while read -r ini source settings; do
  crlf_only "$ini" || fail "$ini does not end every line with CR LF"
  cmp -s <(iconv -f CP932 -t UTF-8 "$ini" | tr -d '\r') "$source_dir/examples/$source" ||
    fail "$ini is not examples/$source in code page 932"
  for setting in ${settings//,/ }; do
    grep -qx "$setting"$'\r' "$ini" || fail "$ini does not set $setting"
  done
done <<'SETTINGS'
sample/MEQ_QWA.ini MEQ_QWA.ini holidays=current
MEQ_QWA.ini MEQ_QWA-package.ini holidays=current,today=mark,month=current,marks=on
SETTINGS

# --- Programs ---
# The settings program runs from the unzipped folder: the C and C++ runtimes are linked in, and
# it imports only DLLs that every Windows has.
system_dlls='^(KERNEL32|USER32|GDI32|COMCTL32|COMDLG32|SHELL32|msvcrt)\.dll$'
imports="$("$objdump" -p MEQ_QWA_settings.exe | sed -n 's/^[[:space:]]*DLL Name: //p')"
[ -n "$imports" ] || fail "MEQ_QWA_settings.exe imports nothing"
while read -r dll; do
  grep -qiE "$system_dlls" <<<"$dll" || fail "MEQ_QWA_settings.exe imports $dll"
done <<<"$imports"

for program in MEQ_QWA.dll balloon_bench.exe MEQ_QWA_settings.exe; do
  sections="$("$objdump" -h "$program" | awk '$1 ~ /^[0-9]+$/ { print $2 }')"
  debug_sections="$(grep '^\.debug' <<<"$sections" | tr '\n' ' ' || true)"
  [ -z "$debug_sections" ] || fail "$program keeps debug sections: $debug_sections"
  stamp="$("$objdump" -p "$program" | sed -n 's/^Time\/Date[[:space:]]*//p' | head -n 1)"
  case "$stamp" in
    *1970*) ;;
    *) fail "$program has the PE time stamp $stamp" ;;
  esac
  # .gnu_debuglink: the debug file's name, zero-padded to a multiple of 4 bytes, then its CRC-32
  # in little-endian order, which is also how gzip's trailer stores the CRC of its input.
  if ! "$objcopy" --dump-section .gnu_debuglink="$work/debuglink" "$program" "$work/scratch" \
       2>/dev/null; then
    fail "$program has no .gnu_debuglink"
    continue
  fi
  linked_name="$(tr -d '\0' < <(head -c -4 "$work/debuglink"))"
  [ "$linked_name" = "$program.debug" ] || fail "$program names the debug file '$linked_name'"
  debug_file="$debug_dir/$program.debug"
  if [ ! -f "$debug_file" ]; then
    fail "no debug file $debug_file"
  elif [ "$(tail -c 4 "$work/debuglink" | od -An -tx1)" != \
         "$(gzip -c "$debug_file" | tail -c 8 | head -c 4 | od -An -tx1)" ]; then
    fail "$program: the CRC in .gnu_debuglink is not that of $debug_file"
  elif ! "$objdump" -h "$debug_file" | grep -q '\.debug_info'; then
    fail "$debug_file holds no debug information"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$(basename "$zip"): $failures failure(s)"
  exit 1
fi
echo "$(basename "$zip"): the entries, texts and programs as expected"
