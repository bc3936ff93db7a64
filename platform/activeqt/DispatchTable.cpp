#include <activeqt/DispatchTable.h>

#include <QMetaMethod>

namespace qax {

DispatchTable::DispatchTable(const QMetaObject& metaObject) {
    DISPID next = firstOwnMemberId;
    for (int i = metaObject.methodOffset(); i < metaObject.methodCount(); ++i) {
        const QMetaMethod method = metaObject.method(i);
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public) {
            members_.push_back(DispatchMember{next++, i, method.name(), method.methodSignature(),
                                              method.parameterTypes()});
        }
    }
}

const DispatchMember* DispatchTable::byId(DISPID id) const {
    for (const auto& member : members_) {
        if (member.id == id) {
            return &member;
        }
    }
    return nullptr;
}

const DispatchMember* DispatchTable::byName(const QByteArray& name) const {
    for (const auto& member : members_) {
        if (member.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &member;
        }
    }
    return nullptr;
}

} // namespace qax
