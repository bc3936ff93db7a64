#pragma once

#include <com/Guid.h>

#include <vector>

namespace swhost::events {

// What happens to a document, fired as its type's own events.
enum class DocumentEvent { Save, Load, Destroy, Reload, Rebuild };

// DPartDocEvents for a part, DAssemblyDocEvents for an assembly (any other type too).
const IID& documentEvents(LONG documentType);
// The dispatch ids fired for the event, in firing order: closing fires DestroyNotify then
// DestroyNotify2, an assembly's rebuild RegenPostNotify2 then RegenPostNotify.
std::vector<DISPID> dispidsOf(LONG documentType, DocumentEvent event);

} // namespace swhost::events
