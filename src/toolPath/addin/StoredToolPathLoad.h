// Reading the toolpath a document stores, as the project does at every load.
#pragma once

#include "swImplementation/Document.h"

// Reads the stored toolpath into the model. A stream that is there but cannot be read is
// kept in the document; the user is told so once, in a box owned by the document's window,
// and not again while the stream stays unreadable.
void loadStoredToolPath(SolidWorksImplementation::Document& model);
