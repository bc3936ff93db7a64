// The interface description of the server, in the interface definition language, generated
// from the meta-objects of its classes: one dispatch interface per class with the dispatch
// ids of DispatchTable, an empty events interface, and the class.
#pragma once

#include <QString>

class QAxFactory;

namespace qax {

// `version` is "major.minor"; an empty one gives 1.0.
QString interfaceDescription(const QAxFactory& factory, const QString& moduleName,
                             const QString& version);

} // namespace qax
