// The host's named add-in streams of a document. Every request that succeeds must be matched
// by one release of the name.
#pragma once

#include <atl/ComBSTR.h>
#include <atl/ComPtr.h>
#include <com/Stream.h>
#include <sldworks/SldWorks.h>

namespace SolidWorksImplementation {

// The stream of that name, for writing when `storing`, else for reading; empty when the
// document has no such storage, in which case it has been released already. A failed request
// is released before its exception leaves.
CComPtr<IStream> get3rdPartyStorage(SldWorks::IModelDoc2* document, const CComBSTR& name,
                                    bool storing);

// Gives the storage of that name back to the document.
void release3rdPartyStorage(SldWorks::IModelDoc2* document, const CComBSTR& name);

} // namespace SolidWorksImplementation
