// Reading the toolpath a document stores, as the project does at every load.
#pragma once

#include "addin/ToolPathTreeTab.h"
#include "swImplementation/Document.h"

// Reads the stored toolpath into the model, shows it in the tree and validates it. A stream
// that is there but cannot be read is kept in the document; the user is told so once, in a box
// owned by the document's window, and not again while the stream stays unreadable.
void loadAndShowStoredToolPath(SolidWorksImplementation::Document& model, ToolPathTreeTab& treeTab);
