// The sink of a part document's events, answering them with its project's model and tree.
#pragma once

#include "addin/DocumentEventSink.h"

#include <sldworks/Constants.h>
#include <sldworks/Events.h>

// The 3 is the source id of this sink. ATL picks a map entry by source id, event interface and
// dispatch id together, so an entry with another id or interface than the base's arguments would
// not be called.
class PartDocumentEventHandler
    : public DocumentEventSink<PartDocumentEventHandler, 3, &SldWorks::DIID_DPartDocEvents> {
public:
    static constexpr LONG documentType = SldWorks::swDocPART;
    // The first two texts differ only in the closing period: with it, the document is not a part;
    // without it, the advise failed.
    static constexpr DocumentSinkTexts texts{"Can't subscribe to Part Document events.",
                                             "Can't subscribe to Part Document events",
                                             "Can't unsubscribe to Part Document events"};

    // An event without an entry is answered with S_OK by ATL and reaches no code here. A new event
    // needs its own entry, with a method whose parameters match the event's.
    BEGIN_SINK_MAP(PartDocumentEventHandler)
    SINK_ENTRY_EX(3, SldWorks::DIID_DPartDocEvents,
                  SldWorks::DISPID_DPartDocEvents_SaveToStorageNotify, onSaveToStorageNotify)
    SINK_ENTRY_EX(3, SldWorks::DIID_DPartDocEvents,
                  SldWorks::DISPID_DPartDocEvents_LoadFromStorageNotify, onLoadFromStorageNotify)
    SINK_ENTRY_EX(3, SldWorks::DIID_DPartDocEvents, SldWorks::DISPID_DPartDocEvents_DestroyNotify,
                  onDestroyNotify)
    SINK_ENTRY_EX(3, SldWorks::DIID_DPartDocEvents, SldWorks::DISPID_DPartDocEvents_DestroyNotify2,
                  ignoreEvent)
    SINK_ENTRY_EX(3, SldWorks::DIID_DPartDocEvents,
                  SldWorks::DISPID_DPartDocEvents_RegenPostNotify2, onRegenPostNotify2)
    SINK_ENTRY_EX(3, SldWorks::DIID_DPartDocEvents,
                  SldWorks::DISPID_DPartDocEvents_FileReloadNotify, onFileReloadNotify)
    END_SINK_MAP()
};
