// The items of a tree view by the text they show, kept up to date from the model's changes,
// and every item expanded as the host's pane shows it, so that an action in a large tree
// neither searches nor lays out the whole tree again. It mirrors the tree by the items'
// internal ids, which the model must keep unique and unchanged for as long as an item lives;
// it holds no persistent index, which the model would have to move at every change. One
// lives with each view it serves.
#pragma once

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QVector>

#include <vector>

class QTreeView;

namespace swhost::session {

class TreeItemIndex : public QObject {
public:
    // The view's index, made on first use as a child of the view.
    static TreeItemIndex& of(QTreeView& view);

    // Expands what is still collapsed.
    void expandAll();
    // The items showing the text, in no particular order.
    QVector<QModelIndex> showing(const QString& text);

private:
    struct Item {
        quintptr parent = 0;
        QString text;
        // In row order.
        std::vector<quintptr> children;
    };

    explicit TreeItemIndex(QTreeView& view);

    void rebuild();
    // Takes in the rows and everything below them, expanding what has children.
    void add(const QModelIndex& parent, int first, int last);
    void remove(const QModelIndex& parent, int first, int last);
    void forget(quintptr id);
    void rename(const QModelIndex& index);
    // Takes the item off the list of its text's items.
    void unlist(const QString& text, quintptr id);
    QModelIndex indexOf(quintptr id) const;
    static quintptr idOf(const QModelIndex& index) {
        return index.isValid() ? index.internalId() : 0;
    }

    QTreeView& view_;
    bool stale_ = true;
    // The root under id 0.
    QHash<quintptr, Item> items_;
    QHash<QString, QVector<quintptr>> byText_;
};

} // namespace swhost::session
