// The items of a tree view by the text they show, kept up to date from the model's changes,
// and every item expanded as the host's pane shows it, so that an action in a large tree
// neither searches nor lays out the whole tree again. A model whose items keep their internal
// ids for as long as they live is assumed. One lives with each view it serves.
#pragma once

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QString>
#include <QVector>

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
    explicit TreeItemIndex(QTreeView& view);

    void rebuild();
    // Takes in the rows and everything below them, expanding what has children.
    void add(const QModelIndex& parent, int first, int last);
    void remove(const QModelIndex& parent, int first, int last);
    void rename(const QModelIndex& index);

    QTreeView& view_;
    bool stale_ = true;
    QHash<QString, QVector<QPersistentModelIndex>> byText_;
    // By the item's internal id, which stays while rows around it come and go.
    QHash<quintptr, QString> textOf_;
};

} // namespace swhost::session
