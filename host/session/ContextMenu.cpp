/*
 * Works a tree view's context menu by sending it a right-click and answering the menu from a timer
 * callback. rightClick does this for both public functions and reports through a MenuAnswer.
 * Listing passes no entry and accepts that no menu opened; choosing passes one and turns either
 * failure into ActionRefused.
 */
#include "session/ContextMenu.h"

#include "session/ActionRefused.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

#include <optional>

namespace swhost::session {

namespace {

// Every context menu, whether it opens and what it offers; `chosen` when the entry ran.
struct MenuAnswer {
    // Tells a menu that never opened from one without entries, as offered is empty in both cases.
    bool opened = false;
    bool chosen = false;
    QStringList offered;
};

std::string joined(const QStringList& entries) {
    return entries.isEmpty() ? std::string("nothing") : entries.join(", ").toStdString();
}

MenuAnswer rightClick(QTreeView& view, const QModelIndex& item,
                      const std::optional<std::string>& entry) {
    // The default is the spot for the empty space: in a viewport of 300 by 200 it is (295, 195).
    QPoint position(view.viewport()->width() - 5, view.viewport()->height() - 5);
    if (item.isValid()) {
        // The item becomes the current one and stays so afterwards. Its rectangle is read after
        // scrollTo, because scrolling moves it.
        view.setCurrentIndex(item);
        view.scrollTo(item);
        position = view.visualRect(item).center();
    }
    MenuAnswer answer;
    // The control runs its menu modally: the choice is made from inside that loop.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        answer.opened = true;
        for (QAction* action : menu->actions()) {
            answer.offered.append(action->text());
        }
        // Closing comes before the choice, so the action runs with the popup already hidden. It
        // happens when only listing, too, since the menu's loop would otherwise go on waiting.
        menu->close();
        for (QAction* action : menu->actions()) {
            // A user cannot choose an entry the menu shows disabled.
            if (entry && action->text().toStdString() == *entry && action->isEnabled()) {
                answer.chosen = true;
                action->trigger();
                // The first enabled match wins; a disabled entry with the same text is passed
                // over.
                break;
            }
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, position,
                            view.viewport()->mapToGlobal(position));
    QApplication::sendEvent(view.viewport(), &event);
    // When no menu opened, there was no modal loop for the timer to fire in. Running it here lets
    // the callback finish while the locals it captured by reference still exist.
    QApplication::processEvents();
    return answer;
}

} // namespace

QStringList contextMenuEntries(QTreeView& view, const QModelIndex& item) {
    return rightClick(view, item, std::nullopt).offered;
}

QStringList chooseFromContextMenu(QTreeView& view, const QModelIndex& item,
                                  const std::string& entry) {
    const MenuAnswer answer = rightClick(view, item, entry);
    if (!answer.opened) {
        throw ActionRefused(std::string("no context menu opens on ") +
                            (item.isValid()
                                 ? "the item " + item.data(Qt::DisplayRole).toString().toStdString()
                                 : std::string("the tree's empty space")));
    }
    if (!answer.chosen) {
        throw ActionRefused("the context menu has no entry " + entry + " (it offers " +
                            joined(answer.offered) + ")");
    }
    return answer.offered;
}

} // namespace swhost::session
