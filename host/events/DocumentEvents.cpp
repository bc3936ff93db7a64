/*
 * Maps a document type and a host event to the event interface and dispatch ids fired for it. Both
 * functions treat every type other than swDocPART as an assembly, so an interface and ids chosen
 * with the same documentType belong together.
 */
#include "events/DocumentEvents.h"

#include <sldworks/Constants.h>
#include <sldworks/Events.h>

namespace swhost::events {

using namespace SldWorks;

const IID& documentEvents(LONG documentType) {
    return documentType == swDocPART ? DIID_DPartDocEvents : DIID_DAssemblyDocEvents;
}

std::vector<DISPID> dispidsOf(LONG documentType, DocumentEvent event) {
    const bool part = documentType == swDocPART;
    switch (event) {
    case DocumentEvent::Save:
        return {part ? DISPID_DPartDocEvents_SaveToStorageNotify
                     : DISPID_DAssemblyDocEvents_SaveToStorageNotify};
    case DocumentEvent::Load:
        return {part ? DISPID_DPartDocEvents_LoadFromStorageNotify
                     : DISPID_DAssemblyDocEvents_LoadFromStorageNotify};
    case DocumentEvent::Destroy:
        if (part) {
            return {DISPID_DPartDocEvents_DestroyNotify, DISPID_DPartDocEvents_DestroyNotify2};
        }
        return {DISPID_DAssemblyDocEvents_DestroyNotify, DISPID_DAssemblyDocEvents_DestroyNotify2};
    case DocumentEvent::Reload:
        return {part ? DISPID_DPartDocEvents_FileReloadNotify
                     : DISPID_DAssemblyDocEvents_FileReloadNotify};
    case DocumentEvent::Rebuild:
        // A part has one id here and an assembly two, so a caller has to walk the returned list
        // instead of taking its first element.
        if (part) {
            return {DISPID_DPartDocEvents_RegenPostNotify2};
        }
        return {DISPID_DAssemblyDocEvents_RegenPostNotify2,
                DISPID_DAssemblyDocEvents_RegenPostNotify};
    }
    // Reached only by a value outside the enumeration, which gets an empty list.
    return {};
}

} // namespace swhost::events
