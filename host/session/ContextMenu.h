// The tree's context menu as the user works it: a right-click on an item's centre, or on the
// view's lower right corner for its empty space, and a choice from the menu that opens.
#pragma once

#include <QModelIndex>
#include <QStringList>

#include <string>

class QTreeView;

namespace swhost::session {

// The entries of the menu that a right-click on the item (an invalid index: the empty space)
// opens, closed again without a choice; none when no menu opens.
QStringList contextMenuEntries(QTreeView& view, const QModelIndex& item);

// Right-clicks the item and chooses the enabled entry with that text; the entry has run when
// this returns. Answers the entries the menu offered. Throws ActionRefused when no menu opens
// or it holds no such enabled entry.
QStringList chooseFromContextMenu(QTreeView& view, const QModelIndex& item,
                                  const std::string& entry);

} // namespace swhost::session
