#include "session/TreeControl.h"

#include "session/ActionRefused.h"
#include "session/TreeItemIndex.h"

#include <atl/ComPtr.h>
#include <win/OleWindow.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

namespace swhost::session {

namespace {

// The size the feature-manager pane gives the control.
constexpr int paneWidth = 280;
constexpr int paneHeight = 240;
constexpr int iconSize = 16;

QImage imageOf(const QIcon& icon) {
    return icon.pixmap(iconSize, iconSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

void collect(const QAbstractItemModel& model, const QModelIndex& parent, int depth,
             std::vector<std::pair<QModelIndex, int>>& found) {
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        found.emplace_back(index, depth);
        collect(model, index, depth + 1, found);
    }
}

std::string joined(const QStringList& entries) {
    return entries.isEmpty() ? std::string("nothing") : entries.join(", ").toStdString();
}

} // namespace

TreeControl::TreeControl(FeatureManagerTab& tab) {
    CComPtr<IOleWindow> window;
    HWND handle = nullptr;
    if (tab.control() == nullptr ||
        FAILED(tab.control()->QueryInterface(com::iidOf<IOleWindow>(),
                                             reinterpret_cast<void**>(&window.p))) ||
        FAILED(window->GetWindow(&handle))) {
        throw ActionRefused("the tab " + tab.request().title + " shows no window");
    }
    widget_ = QWidget::find(reinterpret_cast<WId>(handle));
    view_ = widget_ ? widget_->findChild<QTreeView*>() : nullptr;
    if (view_ == nullptr) {
        throw ActionRefused("the tab " + tab.request().title + " shows no tree");
    }
    if (!widget_->isVisible()) {
        widget_->resize(paneWidth, paneHeight);
        widget_->show();
    }
    // The host's pane shows every item.
    TreeItemIndex::of(*view_).expandAll();
    QApplication::processEvents();
}

std::vector<TreeLine> TreeControl::lines() const {
    std::vector<std::pair<QModelIndex, int>> items;
    collect(*view_->model(), QModelIndex(), 0, items);
    // Made once: every icon made from the file would leave drawn pixmaps in the style's cache.
    static const QImage invalidIcon = imageOf(QIcon(QStringLiteral(":/icons/Invalid.png")));
    std::vector<TreeLine> result;
    for (const auto& [index, depth] : items) {
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        result.push_back({depth, index.data(Qt::DisplayRole).toString().toStdString(),
                          !icon.isNull() && imageOf(icon) == invalidIcon});
    }
    return result;
}

void TreeControl::choose(const std::optional<std::string>& item, const std::string& entry) {
    QPoint position(view_->viewport()->width() - 5, view_->viewport()->height() - 5);
    if (item) {
        const QVector<QModelIndex> showing =
            TreeItemIndex::of(*view_).showing(QString::fromStdString(*item));
        if (showing.size() > 1) {
            throw ActionRefused("the tree shows more than one item " + *item);
        }
        if (showing.isEmpty()) {
            throw ActionRefused("the tree shows no item " + *item);
        }
        const QModelIndex target = showing.front();
        view_->setCurrentIndex(target);
        view_->scrollTo(target);
        position = view_->visualRect(target).center();
    }
    bool menuOpened = false;
    bool chosen = false;
    QStringList offered;
    // The control runs its menu modally: the choice is made from inside that loop.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        menuOpened = true;
        for (QAction* action : menu->actions()) {
            offered.append(action->text());
        }
        menu->close();
        for (QAction* action : menu->actions()) {
            if (action->text().toStdString() == entry && action->isEnabled()) {
                chosen = true;
                action->trigger();
                break;
            }
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, position,
                            view_->viewport()->mapToGlobal(position));
    QApplication::sendEvent(view_->viewport(), &event);
    QApplication::processEvents();
    if (!menuOpened) {
        throw ActionRefused(std::string("no context menu opens on ") +
                            (item ? "the item " + *item : std::string("the tree's empty space")));
    }
    if (!chosen) {
        throw ActionRefused("the context menu has no entry " + entry + " (it offers " +
                            joined(offered) + ")");
    }
}

void TreeControl::picture(const std::string& path) const {
    QApplication::processEvents();
    if (!widget_->grab().save(QString::fromStdString(path), "PNG")) {
        throw ActionRefused("cannot write the picture " + path);
    }
}

} // namespace swhost::session
