// The sink of an assembly document's events, answering them with its project's model and tree.
#pragma once

#include "addin/DocumentEventSink.h"

#include <sldworks/Constants.h>
#include <sldworks/Events.h>

// Binds the shared sink to assembly documents: the base reads documentType and texts through its
// Sink parameter, and the sink map sends each listed event to a method inherited from
// DocumentEventHandler. The 2 in the map entries must equal the sink id given to the base, since
// ATL picks entries by that id and would pass over others. Of the two destroy events only
// DestroyNotify asks for the project to be dropped; DestroyNotify2 is ignored, so a closing that
// raises both asks once.
class AssemblyDocumentEventHandler : public DocumentEventSink<AssemblyDocumentEventHandler, 2,
                                                              &SldWorks::DIID_DAssemblyDocEvents> {
public:
    // init compares this with the type of the document it gets and throws on a mismatch.
    static constexpr LONG documentType = SldWorks::swDocASSEMBLY;
    // In the order of DocumentSinkTexts: wrong type, refused advise, refused unadvise.
    static constexpr DocumentSinkTexts texts{"Can't subscribe to Assembly Document events.",
                                             "Can't subscribe to Assembly or Part Document events",
                                             "Can't unsubscribe to Assembly Document events"};

    // Both rebuild events revalidate the toolpath.
    BEGIN_SINK_MAP(AssemblyDocumentEventHandler)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents,
                  SldWorks::DISPID_DAssemblyDocEvents_SaveToStorageNotify, onSaveToStorageNotify)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents,
                  SldWorks::DISPID_DAssemblyDocEvents_LoadFromStorageNotify,
                  onLoadFromStorageNotify)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents,
                  SldWorks::DISPID_DAssemblyDocEvents_DestroyNotify, onDestroyNotify)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents,
                  SldWorks::DISPID_DAssemblyDocEvents_DestroyNotify2, ignoreEvent)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents,
                  SldWorks::DISPID_DAssemblyDocEvents_RegenPostNotify2, onRegenPostNotify2)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents,
                  SldWorks::DISPID_DAssemblyDocEvents_RegenPostNotify, onRegenPostNotify2)
    SINK_ENTRY_EX(2, SldWorks::DIID_DAssemblyDocEvents,
                  SldWorks::DISPID_DAssemblyDocEvents_FileReloadNotify, onFileReloadNotify)
    END_SINK_MAP()
};
