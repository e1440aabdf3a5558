/*
 * Keeps every string of the window twice, once per language, and hands out entries from the set
 * that fits the user's interface language. The lookups for texts, days and colours go through
 * Current, which asks JapaneseUi; SampleMemoLines asks it directly. That answer is found once and
 * then kept, so the texts cannot mix languages within one run. Callers index the tables directly
 * with no range check, and the pointers they get belong to constant data that lasts as long as the
 * program.
 */
#include "ui_text.h"

#include <iterator>

namespace {

// The rows of `text` are matched to enum Text by position alone. A row left out of a table shifts
// all later ones by one and leaves the last pointer null, without a compile error, so a new Text
// value needs its row at the same place in both tables.
struct Texts {
  const wchar_t* text[static_cast<int>(Text::kCount)];
  const wchar_t* days[7];
  const wchar_t* colours[10];
};

// Adjacent literals with no comma between them form one entry, as in the two long save questions.
// Each access letter marked by '&' is used once in a table, and both tables use the same letters.
constexpr Texts kEnglish = {
    {
        L"MEQ_QWA settings",
        L"Calendar",
        L"&Holidays:",
        L"Rules of 2002",
        L"Current law",
        L"&Week starts on:",
        L"As Windows",
        L"M&onth shown:",
        L"The registered file's",
        L"Today's",
        L"&Frame today",
        L"Mar&k the days of memo lines",
        L"Colours (click to choose)",
        L"Default",
        L"Days off",
        L"&Date:",
        L"MM-DD every year, YYYY-MM-DD once",
        L"No&te:",
        L"&Add",
        L"Chan&ge",
        L"&Remove",
        L"\"%ls\" is no date: write MM-DD (every year) or YYYY-MM-DD.",
        L"A note cannot hold ';' or '#'.",
        L"Preview",
        L"\u25C0",
        L"\u25B6",
        L"%04d-%02d",
        L"&Save",
        L"&Close",
        L"Saved.",
        L"Not saved yet.",
        L"Save the changes to %ls?",
        L"%ls was changed by another program since it was opened.\n\nSave anyway? Your "
        L"changes are made on its new version; its other lines stay as they are now.",
        L"Cannot save %ls:\n%ls\n\nThe settings file was not changed.",
        L"Cannot save %ls: its encoding (Shift-JIS) has no code for \"%ls\".\n\nThe settings "
        L"file was not changed.",
        L"MEQ_QWA.dll was not found beside %ls.",
        L"The preview needs MEQ_QWA.dll:\n%ls",
    },
    {L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday"},
    {L"Holidays, days off", L"Substitute holidays", L"Saturdays", L"Sundays", L"Other days",
     L"Caption", L"Memo", L"Panels", L"Today's frame", L"Memo date marks"},
};

// Each format here must take the same arguments in the same order as its English twin, because
// callers pass them without knowing the language: year 2024 and month 5 give 2024年05月 here and
// 2024-05 there.
constexpr Texts kJapanese = {
    {
        L"MEQ_QWA 設定",
        L"カレンダー",
        L"祝日(&H):",
        L"2002年の規則",
        L"現行の祝日法",
        L"週の始まり(&W):",
        L"Windows の設定",
        L"表示する月(&O):",
        L"登録したファイルの月",
        L"今日の月",
        L"今日を枠で囲む(&F)",
        L"メモの日付に印をつける(&K)",
        L"色 (クリックで選ぶ)",
        L"既定",
        L"休日",
        L"日付(&D):",
        L"MM-DD は毎年、YYYY-MM-DD はその日だけ",
        L"メモ(&T):",
        L"追加(&A)",
        L"変更(&G)",
        L"削除(&R)",
        L"「%ls」は日付ではありません。MM-DD (毎年) か YYYY-MM-DD で書いてください。",
        L"メモに ; と # は使えません。",
        L"プレビュー",
        L"\u25C0",
        L"\u25B6",
        L"%04d年%02d月",
        L"保存(&S)",
        L"閉じる(&C)",
        L"保存しました。",
        L"まだ保存していません。",
        L"%ls への変更を保存しますか?",
        L"%ls は、開いた後でほかのプログラムに変更されています。\n\n保存しますか? "
        L"変更はその新しい内容に加え、ほかの行はそのまま残します。",
        L"%ls を保存できません:\n%ls\n\n設定ファイルは変更していません。",
        L"%ls を保存できません: この文字コード (Shift-JIS) では「%ls」を書けません。\n\n"
        L"設定ファイルは変更していません。",
        L"%ls のフォルダーに MEQ_QWA.dll がありません。",
        L"プレビューには MEQ_QWA.dll が必要です:\n%ls",
    },
    {L"日曜日", L"月曜日", L"火曜日", L"水曜日", L"木曜日", L"金曜日", L"土曜日"},
    {L"祝日・休日", L"振替休日", L"土曜日", L"日曜日", L"平日", L"見出し", L"メモ", L"パネル",
     L"今日の枠", L"メモの日付の印"},
};

const char* const kEnglishMemo[] = {
    "%d/1 Plan the month", "%d/8 Meeting 10:00", "%d/15 Dentist",
    "%d/22 Deadline",      "%d/28 Payday",       "Lines that begin with a date mark it",
};
// Written as UTF-8 bytes, so that the result does not depend on the compiler's character set. A
// hex escape runs on through any hex digits after it; the space before 10:00 ends one.
const char* const kJapaneseMemo[] = {
    "%d/1 \xE4\xBB\x8A\xE6\x9C\x88\xE3\x81\xAE\xE4\xBA\x88\xE5\xAE\x9A",        // 今月の予定
    "%d/8 \xE6\x89\x93\xE3\x81\xA1\xE5\x90\x88\xE3\x82\x8F\xE3\x81\x9B 10:00",  // 打ち合わせ
    "%d/15 \xE6\xAD\xAF\xE5\x8C\xBB\xE8\x80\x85",                               // 歯医者
    "%d/22 \xE7\xB7\xA0\xE3\x82\x81\xE5\x88\x87\xE3\x82\x8A",                   // 締め切り
    "%d/28 \xE7\xB5\xA6\xE6\x96\x99\xE6\x97\xA5",                               // 給料日
    "\xE6\x97\xA5\xE4\xBB\x98\xE3\x81\xA7\xE5\xA7\x8B\xE3\x81\xBE\xE3\x82\x8B\xE8\xA1\x8C"
    "\xE3\x81\xAB\xE5\x8D\xB0",  // 日付で始まる行に印
};

const Texts& Current() {
  return JapaneseUi() ? kJapanese : kEnglish;
}

}  // namespace

bool JapaneseUi() {
  // PRIMARYLANGID drops the regional part of the language identifier. The static keeps the first
  // answer, so a change of language shows only after a restart.
  static const bool japanese = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
  return japanese;
}

const wchar_t* UiText(Text text) {
  return Current().text[static_cast<int>(text)];
}

// `day` runs from 0, Sunday, to 6.
const wchar_t* DayName(int day) {
  return Current().days[day];
}

const wchar_t* ColourName(int colour) {
  return Current().colours[colour];
}

// The count is taken from the English array for both languages, so the two arrays must stay
// equally long. The last line has no %d, unlike the others, which take the month.
const char* const* SampleMemoLines(int* count) {
  *count = static_cast<int>(std::size(kEnglishMemo));
  return JapaneseUi() ? kJapaneseMemo : kEnglishMemo;
}
