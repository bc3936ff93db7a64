// The tree control's context menus answered as a user would: a right-click on an item, or on
// an empty place of the view, and a choice from the menu that opens.
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QModelIndex>
#include <QStringList>
#include <QTimer>
#include <QTreeView>

namespace TestSupport {

// Right-clicks the item, or the view's bottom right corner for an invalid index, and chooses
// the entry; answers the entries the menu offered. The view must be shown at 300 x 200 or more.
inline QStringList chooseInTree(QTreeView* view, const QModelIndex& target, const QString& entry) {
    QStringList offered;
    // The control runs its menu modally: the choice is made from inside that loop.
    QTimer::singleShot(0, [&offered, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        for (QAction* action : menu->actions()) {
            offered.append(action->text());
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                action->trigger();
                break;
            }
        }
        menu->close();
    });
    QPoint position(290, 190);
    if (target.isValid()) {
        view->setCurrentIndex(target);
        position = view->visualRect(target).center();
    }
    QContextMenuEvent event(QContextMenuEvent::Mouse, position,
                            view->viewport()->mapToGlobal(position));
    QApplication::sendEvent(view->viewport(), &event);
    QApplication::processEvents();
    return offered;
}

} // namespace TestSupport
