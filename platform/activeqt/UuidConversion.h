// Identities as Qt and COM hold them.
#pragma once

#include <com/Guid.h>

#include <QUuid>

namespace qax {

GUID toGuid(const QUuid& id);
QUuid toUuid(const GUID& id);

} // namespace qax
