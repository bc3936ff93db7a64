// The dispatch ids of a control class: its own public slots in declaration order, numbered
// from 54. The ids below 54 belong to the properties and methods that a widget class exposes
// through the dispatch interface of the platform's server module, so a control's first own
// member gets 54 whatever the meta-method indexes are (they start at 32).
#pragma once

#include <com/Types.h>

#include <QByteArray>
#include <QList>
#include <QMetaObject>

#include <vector>

namespace qax {

struct DispatchMember {
    DISPID id;
    // The absolute meta-method index, for QMetaObject::metacall.
    int methodIndex;
    QByteArray name;
    QByteArray signature;
    QList<QByteArray> parameterTypes;
};

class DispatchTable {
public:
    static constexpr DISPID firstOwnMemberId = 54;

    explicit DispatchTable(const QMetaObject& metaObject);

    const std::vector<DispatchMember>& members() const { return members_; }
    // Null when no member has the id.
    const DispatchMember* byId(DISPID id) const;
    // Names compare without regard to ASCII case, as dispatch names do; null when unknown.
    const DispatchMember* byName(const QByteArray& name) const;

private:
    std::vector<DispatchMember> members_;
};

} // namespace qax
