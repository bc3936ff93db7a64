/*
 * Loads a document's stored toolpath, warns about an unreadable one, then refreshes the tree and
 * notifies the model whatever the outcome.
 */
#include "addin/StoredToolPathLoad.h"

#include <win/MessageBox.h>

namespace {

void tellUnreadable(SolidWorksImplementation::Document& model) {
    MessageBoxW(model.ownerWindow(),
                u"The toolpath stored in this document could not be read. It is kept unchanged "
                u"in the document until you create a new toolpath.",
                u"Warning", MB_OK);
}

} // namespace

void loadAndShowStoredToolPath(SolidWorksImplementation::Document& model,
                               ToolPathTreeTab& treeTab) {
    // Read before loadToolPath, which may change the answer: at the first unreadable load it is
    // still false, so the user is told.
    const bool toldAlready = model.storedToolPathUnreadable();
    if (model.loadToolPath() == SolidWorksImplementation::LoadOutcome::Unreadable && !toldAlready) {
        tellUnreadable(model);
    }
    treeTab.showToolPath();
    model.notifyToolPathUpdated();
}
