// The tree control in a document's feature-manager tab as the user sees it: the host shows the
// control's window (asked of the control through IOleWindow) at the tab's size, and the user
// reads the items, right-clicks them and picks from the context menu, or takes a picture.
#pragma once

#include "objects/FeatureManagerTab.h"

#include <optional>
#include <string>
#include <vector>

class QTreeView;
class QWidget;

namespace swhost::session {

struct TreeLine {
    // 0 for a top-level item.
    int depth = 0;
    std::string text;
    // The control shows its invalid icon (its resource :/icons/Invalid.png) beside the item.
    bool invalid = false;
};

class TreeControl {
public:
    // Throws ActionRefused when the tab's control has no window or shows no tree.
    explicit TreeControl(FeatureManagerTab& tab);

    // Every item, depth first, in the order shown.
    std::vector<TreeLine> lines() const;
    // Right-clicks the item with that text (an empty place without one) and chooses the
    // entry of the menu that opens; the chosen entry has run when this returns. Throws
    // ActionRefused for an unknown or ambiguous item, no menu, or a menu without the entry.
    void choose(const std::optional<std::string>& item, const std::string& entry);
    // The control as it stands, grabbed off screen into a PNG file.
    void picture(const std::string& path) const;

private:
    QWidget* widget_ = nullptr;
    QTreeView* view_ = nullptr;
};

} // namespace swhost::session
