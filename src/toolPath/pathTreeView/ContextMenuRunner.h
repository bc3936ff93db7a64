// How the control runs its context menus: modally at a screen position, so that the chosen
// action's slot has run when the call returns. Headless tests put a runner of their own in
// place of QMenu::exec.
#pragma once

#include <QMenu>
#include <QPoint>

#include <functional>

using ContextMenuRunner = std::function<void(QMenu& menu, const QPoint& globalPosition)>;

// For every control of the module; an empty runner restores QMenu::exec.
void setContextMenuRunner(ContextMenuRunner runner);
void runContextMenu(QMenu& menu, const QPoint& globalPosition);
