#!/usr/bin/env bash
# Installs a release zip as a user would, in the Wine prefix given by WINEPREFIX (a fresh one,
# made by the caller), and checks it there:
#   - unzipped into an empty folder of drive C:, every file matches SHA256SUMS.txt;
#   - balloon_bench.exe, started from that folder on the sample memo registered under this
#     month's name, loads the MEQ_QWA.dll beside it (with the package's MEQ_QWA.ini beside it,
#     as installed), and the plug-in's timer brings the frames;
#   - each settings file of the package, beside the DLL, changes the calendar of December 2002:
#     sample\MEQ_QWA.ini by its days off, the MEQ_QWA.ini at the top by the memo's date marks
#     (with its month=current set to file); and that MEQ_QWA.ini shows this month when last
#     month's file is registered, as when this month's is;
#   - the DLL imports system DLLs only and has no debug sections;
#   - its version resource, read back with GetFileVersionInfo, gives the version, the Japanese
#     description and the copyright line.
# Usage: install_test.sh SOURCE_DIR ZIP VERSION_PROBE_EXE OBJDUMP VERSION
set -euo pipefail
source_dir="$1"
zip="$2"
probe="$3"
objdump="$4"
version="$5"

failures=0
fail() { echo "FAIL: $(basename "$zip"): $*"; failures=$((failures + 1)); }
wine_run() { bash "$source_dir/tools/wine-run" "$@"; }

folder_name="$(basename "$zip" .zip)"
folder="$WINEPREFIX/drive_c/$folder_name"
windows_folder="C:\\$folder_name"
if [ -e "$folder" ]; then
  echo "install_test: $folder exists already; give a fresh prefix" >&2
  exit 2
fi
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"

# --- The sums ---
(cd "$folder" && sha256sum --quiet -c SHA256SUMS.txt) || fail "SHA256SUMS.txt does not match"

# --- The bench from the unzipped folder ---
month="$(date -u +%Y%m)"
cp "$folder/sample/200212.MEQ" "$folder/sample/$month.MEQ"
frames=3
set +e
output="$(cd "$folder" && wine_run "$folder/balloon_bench.exe" --capture "$windows_folder\\frames" \
  --frames "$frames" "$windows_folder\\sample\\$month.MEQ" 2>&1)"
result=$?
set -e
echo "$output" | tr -d '\r' | sed 's/^/  bench: /'
[ "$result" -eq 0 ] || fail "balloon_bench.exe exited with $result"
output="$(tr -d '\r' <<<"$output")"
for expected in "plug-in: $windows_folder\\MEQ_QWA.dll" "version: 1010" \
                "RegistTargetFile($windows_folder\\sample\\$month.MEQ) = 1"; do
  grep -qiF -- "$expected" <<<"$output" || fail "the bench did not print: $expected"
done
for ((i = 0; i < frames; i++)); do
  printf -v frame '%s/frames/frame_%03d.bmp' "$folder" "$i"
  [ -s "$frame" ] || fail "no frame $frame"
done
# The plug-in's timer moves the memo on: the first two frames differ.
! cmp -s "$folder/frames/frame_000.bmp" "$folder/frames/frame_001.bmp" ||
  fail "the memo did not move between the first two frames"
# Registration made the files of the next two months beside the memo.
companions="$(find "$folder/sample" -name '*.MEQ' | wc -l)"
[ "$companions" -ge 3 ] || fail "no companion files beside the memo ($companions .MEQ files)"

# --- The settings files, beside the DLL ---
# Each first frame of December 2002 with a settings file beside the DLL differs from the one
# without: under the sample's days off from 29 December to 3 January, Monday 30 and Tuesday 31
# December turn red; under the package's MEQ_QWA.ini, the memo line that begins with 12/10 marks
# the 10th (the sample memo's lines begin with times, which mark nothing), once its month=current
# is set to file, since December 2002 would otherwise give way to this month.
# first_frame NAME SETTINGS MEMO: balloon_bench.exe's first frame of MEMO, with the file SETTINGS
# (or none) as MEQ_QWA.ini beside the DLL, as frames-NAME.
first_frame() {
  rm -f "$folder/MEQ_QWA.ini"
  [ "$2" = none ] || cp "$folder/$2" "$folder/MEQ_QWA.ini"
  (cd "$folder" && wine_run "$folder/balloon_bench.exe" --capture "$windows_folder\\frames-$1" \
    --frames 1 "$windows_folder\\$3" >/dev/null 2>&1) ||
    fail "balloon_bench.exe did not run on $3 with the settings file $2"
}
same() {  # NAME NAME WHAT: the first frames of the two runs are the same
  local one="$folder/frames-$1/frame_000.bmp" other="$folder/frames-$2/frame_000.bmp"
  if [ ! -s "$one" ] || [ ! -s "$other" ] || ! cmp -s "$one" "$other"; then
    fail "$3"
  fi
}
differs() {  # NAME NAME WHAT: the first frames of the two runs differ
  local one="$folder/frames-$1/frame_000.bmp" other="$folder/frames-$2/frame_000.bmp"
  if [ ! -s "$one" ] || [ ! -s "$other" ]; then
    fail "no first frames with and without $3"
  elif cmp -s "$one" "$other"; then
    fail "$3 beside the DLL changed nothing"
  fi
}
mkdir "$folder/dated"
{ printf '12/10 the 10th\r\n'; cat "$folder/sample/200212.MEQ"; } >"$folder/dated/200212.MEQ"
mv "$folder/MEQ_QWA.ini" "$folder/package.ini"
sed 's/^month=current\r$/month=file\r/' "$folder/package.ini" >"$folder/package-file.ini"
last_month="$(date -u -d "$(date -u +%Y-%m-15) -1 month" +%Y%m)"
cp "$folder/sample/200212.MEQ" "$folder/sample/$last_month.MEQ"
first_frame plain none 'sample\200212.MEQ'
first_frame sample 'sample/MEQ_QWA.ini' 'sample\200212.MEQ'
first_frame dated none 'dated\200212.MEQ'
first_frame dated-package package-file.ini 'dated\200212.MEQ'
first_frame this-month package.ini "sample\\$month.MEQ"
first_frame last-month package.ini "sample\\$last_month.MEQ"
mv "$folder/package.ini" "$folder/MEQ_QWA.ini"
differs plain sample "the sample settings file"
differs dated dated-package "the package's MEQ_QWA.ini"
same this-month last-month "the package's MEQ_QWA.ini did not show this month for last month's file"

# --- The DLL's tables ---
tables="$source_dir/tests/windows/check_dll_tables.sh"
bash "$tables" "$objdump" "$folder/MEQ_QWA.dll" stripped >/dev/null ||
  fail "the export and import tables of MEQ_QWA.dll ($tables)"
if LC_ALL=C "$objdump" -h "$folder/MEQ_QWA.dll" | grep -q ' \.debug_'; then
  fail "MEQ_QWA.dll has debug sections"
fi

# --- The version resource ---
probe_output="$(wine_run "$probe" "$windows_folder\\MEQ_QWA.dll" | tr -d '\r')" ||
  fail "version_probe failed"
copyright="$(grep -m 1 '^Copyright ' "$source_dir/LICENSE")"
for expected in "Fixed=$version.0" "Translation=0411-04B0" "FileVersion=$version.0" \
                "ProductVersion=$version.0" "FileDescription=月間カレンダーとメモ表示プラグイン" \
                "LegalCopyright=$copyright" "OriginalFilename=MEQ_QWA.dll"; do
  grep -qxF -- "$expected" <<<"$probe_output" || fail "the version resource lacks $expected"
done

if [ "$failures" -ne 0 ]; then
  echo "$probe_output" | sed 's/^/  version: /'
  echo "$(basename "$zip"): $failures failure(s)"
  exit 1
fi
echo "$(basename "$zip"): installed, verified and run in $windows_folder"
