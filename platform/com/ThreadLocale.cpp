#include <com/ThreadLocale.h>

namespace {

thread_local LCID threadLocale = 0x0409;

} // namespace

LCID GetThreadLocale() {
    return threadLocale;
}

BOOL SetThreadLocale(LCID locale) {
    threadLocale = locale;
    return TRUE;
}
