/*
 * Reaches the Qt tree view behind a tab's control and reads it, works its context menu or grabs
 * its picture. The constructor goes from the control to its window handle, then to the widget and
 * the tree view inside it; the other methods rely on both being found. TreeItemIndex keeps the
 * items expanded and finds them by text. The widgets belong to the control, so a TreeControl must
 * not outlive it.
 */
#include "session/TreeControl.h"

#include "session/ActionRefused.h"
#include "session/ContextMenu.h"
#include "session/TreeItemIndex.h"

#include <atl/ComPtr.h>
#include <win/OleWindow.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTreeView>
#include <QWidget>

namespace swhost::session {

namespace {

// The size the feature-manager pane gives the control.
constexpr int paneWidth = 280;
constexpr int paneHeight = 240;
constexpr int iconSize = 16;

// Brings an icon to one size and pixel format, so that comparing two images compares their pixels.
QImage imageOf(const QIcon& icon) {
    return icon.pixmap(iconSize, iconSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Lists each item before its children. The indexes found are not persistent, so the model must not
// change while the list is in use.
void collect(const QAbstractItemModel& model, const QModelIndex& parent, int depth,
             std::vector<std::pair<QModelIndex, int>>& found) {
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        found.emplace_back(index, depth);
        collect(model, index, depth + 1, found);
    }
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
    // Gives null if the handle belongs to no widget of this process, which then counts as showing
    // no tree.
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
    // Lets the pending show and layout events run before the view is read or clicked.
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
        // An item without an icon renders to a null image, which would equal the reference image
        // if that resource could not be loaded; the isNull test rules this out.
        result.push_back({depth, index.data(Qt::DisplayRole).toString().toStdString(),
                          !icon.isNull() && imageOf(icon) == invalidIcon});
    }
    return result;
}

void TreeControl::choose(const std::optional<std::string>& item, const std::string& entry) {
    // Stays invalid when no item is given, which stands for a click on an empty place.
    QModelIndex target;
    if (item) {
        const QVector<QModelIndex> showing =
            TreeItemIndex::of(*view_).showing(QString::fromStdString(*item));
        if (showing.size() > 1) {
            throw ActionRefused("the tree shows more than one item " + *item);
        }
        if (showing.isEmpty()) {
            throw ActionRefused("the tree shows no item " + *item);
        }
        target = showing.front();
    }
    chooseFromContextMenu(*view_, target, entry);
}

void TreeControl::picture(const std::string& path) const {
    // Changes just made may still wait as events; they are handled first so that the grab shows
    // them.
    QApplication::processEvents();
    if (!widget_->grab().save(QString::fromStdString(path), "PNG")) {
        throw ActionRefused("cannot write the picture " + path);
    }
}

} // namespace swhost::session
