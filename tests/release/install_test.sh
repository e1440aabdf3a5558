#!/usr/bin/env bash
# Installs a release zip as a user would, in the Wine prefix given by WINEPREFIX (a fresh one,
# made by the caller), and checks it there:
#   - unzipped into an empty folder of drive C:, every file matches SHA256SUMS.txt;
#   - balloon_bench.exe, started from that folder on the sample memo registered under this
#     month's name, loads the MEQ_QWA.dll beside it, and the plug-in's timer brings the frames;
#   - the sample settings file, copied beside the DLL, changes the calendar of December 2002;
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

# --- The sample settings file, copied beside the DLL ---
# Under its days off from 29 December to 3 January, Monday 30 and Tuesday 31 December 2002 turn
# red: the first frame of December 2002 differs from the one without the settings file.
first_frame() {  # NAME: balloon_bench.exe's first frame of the sample memo, as frames-NAME
  (cd "$folder" && wine_run "$folder/balloon_bench.exe" --capture "$windows_folder\\frames-$1" \
    --frames 1 "$windows_folder\\sample\\200212.MEQ" >/dev/null 2>&1)
}
first_frame plain || fail "balloon_bench.exe did not run without the settings file"
cp "$folder/sample/MEQ_QWA.ini" "$folder/MEQ_QWA.ini"
first_frame settings || fail "balloon_bench.exe did not run with the settings file"
rm "$folder/MEQ_QWA.ini"
if [ ! -s "$folder/frames-plain/frame_000.bmp" ] || [ ! -s "$folder/frames-settings/frame_000.bmp" ]; then
  fail "no first frames with and without the sample settings file"
elif cmp -s "$folder/frames-plain/frame_000.bmp" "$folder/frames-settings/frame_000.bmp"; then
  fail "the sample settings file beside the DLL changed nothing"
fi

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
