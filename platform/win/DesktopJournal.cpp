/*
 * Holds the one journal, created on the first call.
 */
#include <win/DesktopJournal.h>

namespace win {

DesktopJournal& desktopJournal() {
    static DesktopJournal journal;
    return journal;
}

} // namespace win
