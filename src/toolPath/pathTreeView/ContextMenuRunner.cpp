/*
 * Keeps one module-wide menu runner, empty at first; a call uses it when set and falls back to
 * QMenu::exec at the given position.
 */
#include "pathTreeView/ContextMenuRunner.h"

namespace {

ContextMenuRunner& installedRunner() {
    static ContextMenuRunner runner;
    return runner;
}

} // namespace

void setContextMenuRunner(ContextMenuRunner runner) {
    installedRunner() = std::move(runner);
}

void runContextMenu(QMenu& menu, const QPoint& globalPosition) {
    if (installedRunner()) {
        installedRunner()(menu, globalPosition);
    } else {
        menu.exec(globalPosition);
    }
}
