// What the fault sweeps of both backends run and how they name what a failure changed: the same
// steps, the same memo and settings file, and one description of an outcome, which
// documented_outcomes.h must list for the call that failed. The Windows sweep fails the Win32
// backend's system calls with real windows and GDI; the native sweep fails the calls of
// platform.h on the simulated host, under the sanitizers and valgrind too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fault_sweep {

enum class Step { kRegistration, kFirstPaint, kLaterPaint, kTick };
inline const char* NameOf(Step step) {
  switch (step) {
    case Step::kRegistration:
      return "registration";
    case Step::kFirstPaint:
      return "first paint";
    case Step::kLaterPaint:
      return "later paint";
    case Step::kTick:
      return "timer tick";
  }
  return "?";
}
// The names of the tests of each step (FaultSweep.EveryCallFailingInTurn/FirstPaint).
inline const char* TestNameOf(Step step) {
  constexpr const char* kNames[] = {"Registration", "FirstPaint", "LaterPaint", "TimerTick"};
  return kNames[static_cast<int>(step)];
}
inline const Step kSteps[] = {Step::kRegistration, Step::kFirstPaint, Step::kLaterPaint,
                              Step::kTick};

// Four memo lines, so the memo shows from line 0, 1, 2, 3, then nothing (4), then from 0 again.
constexpr char kMemo[] = "one\r\n\x93\xf1\x8d\x73\x96\xda & two\r\nthree\r\nfour\r\n";
constexpr int kMemoLines = 4;
// Settings that make a difference to December 2002: Tuesday 24 December a day off, in red; and
// the week's start from the locale, which the sweep's locale starts on Sunday, as the balloon
// does when the locale cannot be read.
constexpr char kSettings[] =
    "[calendar]\r\nholidays=current\r\nweekstart=locale\r\n[daysoff]\r\n12-24\r\n";

// Where the memo of the next fault-free paint starts when the step ran without a fault; the
// paints before the step are one fewer (a registration follows one paint).
inline int NextPositionAfter(Step step) {
  return static_cast<int>(step);
}
inline int PaintsBefore(Step step) {
  return step == Step::kRegistration ? 1 : NextPositionAfter(step) - 1;
}

// The next paint's picture: the memo from line 0 to kMemoLines (the empty memo), or these.
constexpr int kMessagePicture = -1;
constexpr int kNoPicture = -2;

struct Outcome {
  bool injected = false;    // the armed call failed at least once
  int32_t result = -1;      // of the registration
  bool companions = false;  // both companion files exist after the registration
  bool painted = false;     // the step painted, and its device context was looked at
  // The device context after the step's paint, against before it.
  bool penPutBack = true;
  bool brushPutBack = true;
  bool originKept = true;
  bool savedStatesKept = true;
  bool textColourWhite = true;  // the caption's colour, which a whole paint ends with
  std::string textColour;       // its name otherwise: "yellow", "the host's", ...
  // After the step: the balloon window the timer callback repaints, and whether the timer is
  // still to get its later period.
  bool balloonKnown = false;
  int32_t firstTimerPeriod = 0;
  int nextPicture = kNoPicture;
  bool timerAfterNext = false;  // after the next paint, the timer runs on the balloon
};

// What the failure changed, beyond what a fault-free step does; empty when nothing.
inline std::string Describe(Step step, const Outcome& o) {
  std::vector<std::string> parts;
  if (step == Step::kRegistration) {
    if (o.result != 1)
      parts.push_back("result " + std::to_string(o.result));
    if (!o.companions)
      parts.push_back("no companion files");
  }
  if (step == Step::kTick && !o.painted)
    parts.push_back("no paint");
  if (step != Step::kRegistration) {
    // A tick that comes before the next paint does nothing without the balloon; one that comes
    // after a restart comes 2.5 s after it.
    if (!o.balloonKnown)
      parts.push_back("balloon forgotten");
    else if (o.firstTimerPeriod != (step == Step::kFirstPaint ? 1 : 0))
      parts.push_back("timer restarted");
  }
  if (o.painted) {
    if (!o.penPutBack)
      parts.push_back("pen not put back");
    if (!o.brushPutBack)
      parts.push_back("brush not put back");
    if (!o.originKept)
      parts.push_back("window origin moved");
    if (!o.savedStatesKept)
      parts.push_back("saved states left");
    if (!o.textColourWhite)
      parts.push_back("text colour " + o.textColour);
  }
  const int expected = step == Step::kRegistration ? 0 : NextPositionAfter(step);
  if (o.nextPicture == kMessagePicture) {
    parts.push_back("next paint: the message");
  } else if (o.nextPicture == kNoPicture) {
    parts.push_back("next paint: INCOMPLETE");
  } else if (o.nextPicture != expected) {
    parts.push_back(o.nextPicture == expected - 1
                        ? (expected == 1 ? "memo did not move on" : "memo kept its place")
                    : o.nextPicture == 0 ? "memo started over"
                    : o.nextPicture == kMemoLines
                        ? "memo empty"
                        : "memo at line " + std::to_string(o.nextPicture));
  }
  // The message is painted without a grid, and so without a timer.
  if (o.nextPicture != kMessagePicture && !o.timerAfterNext)
    parts.push_back("no timer after the next paint");
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : "; ") + part;
  return text;
}

// What the sweep of one step saw: how many runs it made, the calls whose failure it injected at
// least once, and what each of their failures changed.
struct Tally {
  int runs = 0;
  std::set<std::string> reached;
  std::map<std::string, std::set<std::string>> outcomes;  // call -> what happened

  // A run in which `call` failed, with Describe's account of what the failure changed.
  void Add(const std::string& call, const std::string& described) {
    reached.insert(call);
    outcomes[call].insert(described.empty() ? "as without the fault" : described);
  }
  // The runs and each call's outcomes, the calls' names in a column `width` wide.
  void Print(Step step, int width) const {
    std::printf("%s: %d runs\n", NameOf(step), runs);
    for (const auto& [call, what] : outcomes) {
      for (const std::string& outcome : what)
        std::printf("%-*s %s\n", width, call.c_str(), outcome.c_str());
    }
  }
};

}  // namespace fault_sweep
