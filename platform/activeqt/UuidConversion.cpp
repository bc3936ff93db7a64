#include <activeqt/UuidConversion.h>

namespace qax {

GUID toGuid(const QUuid& id) {
    return GUID{id.data1,
                id.data2,
                id.data3,
                {id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4], id.data4[5],
                 id.data4[6], id.data4[7]}};
}

QUuid toUuid(const GUID& id) {
    return QUuid(id.Data1, id.Data2, id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3],
                 id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
}

} // namespace qax
