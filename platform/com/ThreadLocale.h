// The locale of the calling thread, which locale-dependent platform calls read. Each thread
// starts with the user's locale (English, United States, 0x0409).
#pragma once

#include <com/Types.h>

LCID GetThreadLocale();
// Always succeeds (TRUE); the locale is not checked against the installed ones.
BOOL SetThreadLocale(LCID locale);
