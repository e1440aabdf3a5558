// Settings files of any bytes and any length. Each input is read as the text of the settings
// file and compared with the reference reading (tests/oracles/settings_reference.h); then it is
// written as MEQ_QWA.ini beside the simulated plug-in's module, with a locale whose week starts
// on a day that the input's size chooses, and months are painted through a device context that
// holds a pen and a brush of the host's: May 2009 and the months of the first and the last date
// off that the file names, and with month=current the month of the local date where it is a
// date (where it is none, the month shown before). The settings of each paint must be the
// reference's again, and its picture the one the reference makes of the month
// (fuzz/painted_picture.h): the week start, the colours, and every day's colour by the user's
// days off and the holidays of the rules chosen, the 2002 rules in the published years
// (tests/oracles/holiday_reference.h) or the current law in every year
// (tests/oracles/current_law_reference.h); and the boxes in the cells, today's frame by the local
// date and the memo's marks by the reference reading of the memo's dates
// (tests/oracles/memo_date_reference.h). Each month has a memo of dated lines of its own, in an
// encoding the input's digest picks (fuzz/dated_memo.h), and a local date: a day of the month
// shown, its last day, the next month's first, a day past the end of the month before, or a call
// that fails, with the simulated UTC date on another day of the month registered, so that a
// frame or a month drawn from it shows. The memo shown is the file named for the month shown. Then
// the file is written again at the same size, its bytes reversed, with a new last-write time, and
// the local date moves on a day: the next paint must be made with the settings of the new bytes and
// the new date. The file is closed after each paint, never written, and nothing leaks.
//
// Input: the whole input is the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/dated_memo.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/painted_picture.h"
#include "plugin/exports.h"
#include "plugin/settings_file.h"
#include "tests/oracles/calendar_reference.h"
#include "tests/oracles/current_law_reference.h"
#include "tests/oracles/holiday_reference.h"
#include "tests/oracles/memo_date_reference.h"
#include "tests/oracles/month_colours.h"
#include "tests/oracles/settings_reference.h"
#include "tests/sim_fixture/recorded_paint.h"
#include "tests/sim_fixture/settings_as_reference.h"

namespace {

void Compare(const BalloonSettings& got, const reference::Settings& expected, const char* how) {
  const reference::Settings read = settings_check::AsReference(got);
  if (!(read == expected))
    fuzzing::Fail(std::string(how) + ": " + settings_check::Describe(read) +
                  "; the reference: " + settings_check::Describe(expected));
}

// The settings as a paint uses them: weekstart=locale gives the first day of the simulated
// locale, which Windows numbers 0 = Monday to 6 = Sunday.
reference::Settings AtAPaint(reference::Settings settings, int32_t localeDay) {
  constexpr int kOurDayOfWindowsDay[7] = {1, 2, 3, 4, 5, 6, 0};
  if (settings.weekStartOfLocale)
    settings.weekStart = kOurDayOfWindowsDay[localeDay];
  return settings;
}

constexpr char kSettingsName[] = "plugins_MEQ_QWA.ini";
constexpr platform::Rect kContent{0, 0, 420, 160};

platform::Colour ChosenOr(const reference::Settings& settings, const char* key,
                          platform::Colour fallback) {
  const auto chosen = settings.colours.find(key);
  return chosen == settings.colours.end() ? fallback : chosen->second;
}

platform::Colour Default(DayColour colour) {
  return recorded::TextColourOf(colour);
}

// The picture the settings make of a month: the user's days off in the holiday colour whatever
// the rules; then the holidays of the rules chosen, where they are known; then the day of week.
fuzzing::MonthLook LookOf(const reference::Settings& settings, int64_t year, int32_t month) {
  fuzzing::MonthLook look;
  look.weekStart = settings.weekStart;
  look.caption = ChosenOr(settings, "caption", Default(DayColour::kWhite));
  look.sunday = ChosenOr(settings, "sunday", Default(DayColour::kRed));
  look.saturday = ChosenOr(settings, "saturday", Default(DayColour::kBlue));
  look.weekday = ChosenOr(settings, "weekday", Default(DayColour::kWhite));
  const platform::Colour holiday = ChosenOr(settings, "holiday", Default(DayColour::kRed));
  const platform::Colour substitute = ChosenOr(settings, "substitute", Default(DayColour::kGreen));
  const int32_t days = reference::DaysInMonth(year, month);
  for (int32_t day = 1; day <= days; ++day) {
    const int32_t weekday = reference::Weekday(year, month, day);
    const platform::Colour ofWeekday = weekday == 0   ? look.sunday
                                       : weekday == 6 ? look.saturday
                                                      : look.weekday;
    const bool dayOff =
        settings.everyYear.count({month, day}) != 0 ||
        settings.dates.count(static_cast<int32_t>(*reference::DayNumber(year, month, day))) != 0;
    platform::Colour colour = fuzzing::kAnyColour;
    if (dayOff) {
      colour = holiday;
    } else if (settings.currentLaw) {
      switch (reference::LawDayOf(year, month, day)) {
        case reference::LawDay::kNational:
        case reference::LawDay::kBetweenHolidays:
          colour = holiday;
          break;
        case reference::LawDay::kSubstitute:
          colour = substitute;
          break;
        case reference::LawDay::kOrdinary:
          colour = ofWeekday;
          break;
      }
    } else if (reference::IsInHolidayTable(year)) {
      const reference::Holiday2002 rules = reference::HolidayOf2002(year, month, day);
      colour = rules.code != reference::kNoHoliday ? holiday
               : rules.substitute                  ? substitute
                                                   : ofWeekday;
    }
    look.days.push_back(colour);
  }
  return look;
}

fuzzing::PanelColours PanelsOf(const reference::Settings& settings) {
  // A chosen panel colour is both panels' fill and outline; without one they are black, the
  // memo's outlined in white.
  constexpr platform::Colour kBlack = platform::Rgb(0, 0, 0);
  return {ChosenOr(settings, "panel", kBlack),
          ChosenOr(settings, "panel", Default(DayColour::kWhite)),
          ChosenOr(settings, "panel", kBlack)};
}

struct Month {
  int64_t year;
  int32_t month;
  bool operator==(const Month&) const = default;
};

// May 2009, and the months of the first and the last date off of the file.
std::vector<Month> MonthsToPaint(const reference::Settings& settings) {
  std::vector<Month> months = {{2009, 5}};
  if (!settings.dates.empty()) {
    for (const int32_t dayNumber : {*settings.dates.begin(), *settings.dates.rbegin()}) {
      const reference::Date date = reference::FromDayNumber(dayNumber);
      const Month month{date.year, date.month};
      if (std::find(months.begin(), months.end(), month) == months.end())
        months.push_back(month);
    }
  }
  return months;
}

std::string Registered(const Month& month) {
  char path[32];
  std::snprintf(path, sizeof path, "memo\\%04lld%02d.MEQ", static_cast<long long>(month.year),
                month.month);
  return path;
}

// The sandbox's file for the registered path.
std::string MemoFileOf(const Month& month) {
  std::string name = Registered(month);
  name[4] = '_';
  return name;
}

// What the local date is at a paint: a day of the month shown, or none that frames a day.
struct LocalDate {
  enum Kind { kDay, kCallFails, kNoDate } kind = kDay;
  int64_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
};

// The local date of the n-th month painted, from the input's digest: a day of the month shown,
// its last day, the first day of the next month, a day that the month before does not have, or a
// call that fails.
LocalDate LocalDateOf(const Month& month, uint64_t digest) {
  const int32_t days = reference::DaysInMonth(month.year, month.month);
  LocalDate date{LocalDate::kDay, month.year, month.month, 1 + static_cast<int32_t>(digest % 28)};
  switch (digest >> 8 & 7) {
    case 0:
    case 1:
    case 2:
      break;
    case 3:
      date.day = days;
      break;
    case 4:
      date.year += month.month == 12;
      date.month = month.month % 12 + 1;
      date.day = 1;
      break;
    case 5:  // a day past the end of the month before, which counted on lands in this one
      date.kind = LocalDate::kNoDate;
      date.year -= month.month == 1;
      date.month = (month.month + 10) % 12 + 1;
      date.day =
          reference::DaysInMonth(date.year, date.month) + 1 + static_cast<int32_t>(digest % 3);
      break;
    default:
      date.kind = LocalDate::kCallFails;
      break;
  }
  return date;
}

// The same date a day later, into the next month and year as midnight brings them.
LocalDate DayLater(LocalDate date) {
  if (date.kind != LocalDate::kDay)
    return date;
  if (++date.day > reference::DaysInMonth(date.year, date.month)) {
    date.day = 1;
    date.year += date.month == 12;
    date.month = date.month % 12 + 1;
  }
  return date;
}

void SetLocalDate(const LocalDate& date) {
  simulated_windows::StopFailingCalls();
  if (date.kind == LocalDate::kCallFails) {
    simulated_windows::FailCall(simulated_windows::PlatformCall::GetLocalDate, 1,
                                simulated_windows::FailureMode::kFromTheNthOn);
  } else {
    simulated_windows::SetLocalDate(static_cast<int32_t>(date.year), date.month, date.day);
  }
}

// The boxes in the cells of a month under the settings: today's frame when the settings ask for
// it and the local date is a day of the month, the memo's marks when they ask for them.
fuzzing::CellBoxes BoxesOf(const reference::Settings& settings, const Month& month,
                           const LocalDate& today, const std::string& memo) {
  fuzzing::CellBoxes boxes;
  boxes.todayColour = ChosenOr(settings, "today", platform::Rgb(0, 255, 255));
  boxes.markColour = ChosenOr(settings, "mark", platform::Rgb(255, 128, 0));
  boxes.panelFill = ChosenOr(settings, "panel", platform::Rgb(0, 0, 0));
  if (settings.markToday && today.kind == LocalDate::kDay && today.year == month.year &&
      today.month == month.month)
    boxes.today = today.day;
  if (settings.markMemoDates) {
    const reference::MemoMarks marks = reference::MarksOfMemo(memo, month.year, month.month);
    boxes.marks = marks.sure;
    boxes.maybeMarks = marks.maybe;
  }
  return boxes;
}

// One paint through the host's device context, with its settings and picture compared with the
// reference's.
void PaintAndCompare(simulated_windows::RecordingDeviceContext& dc,
                     const fuzzing::HostPenAndBrush& objects, Month& shown, const Month& registered,
                     const reference::Settings& expected, const std::string& file,
                     const LocalDate& today, const char* how) {
  SetLocalDate(today);
  // With month=current the month of a local date that is a date, and where there is none the
  // month shown stays; without it the registered month. Its memo is the file named for it.
  if (!expected.monthOfToday)
    shown = registered;
  else if (today.kind == LocalDate::kDay)
    shown = Month{today.year, today.month};
  const Month month = shown;
  const std::string memo = fuzzing::ReadSandboxFile(MemoFileOf(month)).value_or("");
  simulated_windows::SetRecording(true);
  simulated_windows::ClearOperations();
  const simulated_windows::DcState before = dc.state();
  fuzzing::CheckPaint(Draw(dc.handle(), kContent), before, dc, 2);
  objects.CheckKept();
  Compare(SettingsInForce(), expected, how);
  fuzzing::MonthLook look = LookOf(expected, month.year, month.month);
  look.boxes = BoxesOf(expected, month, today, memo);
  fuzzing::CheckPaintedMonth(month.year, month.month, kContent, look);
  simulated_windows::StopFailingCalls();
  fuzzing::CheckPaintedPanels(kContent, false, PanelsOf(expected));
  simulated_windows::SetRecording(false);
  fuzzing::Check(simulated_windows::OpenFiles() == 0,
                 "the settings file is closed after the paint");
  fuzzing::Check(fuzzing::ReadSandboxFile(kSettingsName) == file,
                 "the settings file is never written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  const reference::Settings expected = reference::ReadSettings(file);

  // The text alone, as the reader hands it over: at most its first 64 KiB.
  auto settings = std::make_unique<BalloonSettings>();
  const size_t read = std::min(size, kSettingsTextMaxBytes);
  ReadSettingsText(data, read, size > read, settings.get());
  Compare(*settings, expected, "the text");

  // The file beside the module, as a paint finds it.
  fuzzing::StartIteration();
  // The locale's first day, one of the seven, chosen by the input.
  const int32_t localeDay = static_cast<int32_t>(size % 7);
  simulated_windows::SetLocaleFirstDayOfWeek(localeDay);
  simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), "plugins\\MEQ_QWA.dll");
  fuzzing::WriteSandboxFile(kSettingsName, file);
  // FNV-1a of the input, for the memos and the local dates.
  uint64_t digest = 14695981039346656037u;
  for (size_t i = 0; i < size; ++i)
    digest = (digest ^ data[i]) * 1099511628211u;
  {
    simulated_windows::RecordingDeviceContext dc;
    const fuzzing::HostPenAndBrush objects(dc);
    Month registered{};
    Month shown{};
    LocalDate today;
    for (const Month& month : MonthsToPaint(expected)) {
      const int32_t result = RegistTargetFile(Registered(month).c_str());
      fuzzing::CheckRegistration(result);
      fuzzing::Check(result == 1, "the month registers");
      registered = month;
      shown = month;
      digest = digest * 6364136223846793005u + 1442695040888963407u;
      const std::string memo =
          fuzzing::DatedMemo(month.year, month.month, digest >> 16,
                             static_cast<int>((digest >> 40) % fuzzing::kDatedMemoEncodings));
      fuzzing::WriteSandboxFile(MemoFileOf(month), memo);
      today = LocalDateOf(month, digest >> 24);
      // The UTC date on another day of the month registered.
      simulated_windows::SetUtcDate(static_cast<int32_t>(month.year), month.month,
                                    today.day % 28 + 1);
      PaintAndCompare(dc, objects, shown, registered, AtAPaint(expected, localeDay), file, today,
                      "the file at a paint");
    }
    // Saved again at the same size, with a new last-write time, a day later.
    const std::string rewritten(file.rbegin(), file.rend());
    const reference::Settings expectedNow = reference::ReadSettings(rewritten);
    fuzzing::WriteSandboxFile(kSettingsName, rewritten);
    PaintAndCompare(dc, objects, shown, registered, AtAPaint(expectedNow, localeDay), rewritten,
                    DayLater(today),
                    "the file rewritten at the same size, at the next paint, a day later");
  }
  fuzzing::EndIteration();
  return 0;
}
