// Code-page-932 texts of the tests, and the code page the test run was started for.
#pragma once

#include <string>

// UTF-16 of a code-page-932 text, converted with the code page's own table whatever the
// system's ANSI code page is.
std::wstring FromCp932(const std::string& text);

// The ANSI code page that the run expects (--code-page=N on the command line); 932 by default.
unsigned& ExpectedCodePage();
// The first day of the week of the locale that the run was started in, 0 = Sunday to
// 6 = Saturday (--locale-week-start=N); -1, for a run that does not say it, by default.
int& ExpectedLocaleWeekStart();
