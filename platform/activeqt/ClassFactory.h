// The class factory of one control class of the server's factory. It does not keep the server
// in use by itself; LockServer does.
#pragma once

#include <activeqt/DispatchTable.h>
#include <activeqt/IClassFactory.h>
#include <com/SelfDeleting.h>

#include <QString>

#include <memory>

class QAxFactory;

namespace qax {

class ClassFactory : public com::SelfDeleting<IClassFactory> {
public:
    // The count starts at 0.
    ClassFactory(const QAxFactory& factory, const QString& key);

    HRESULT QueryInterface(REFIID riid, void** object) override;

    // Creates the control without parent, wrapped in its COM object, and queries it for riid.
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    HRESULT LockServer(BOOL lock) override;

private:
    const QAxFactory& factory_;
    QString key_;
};

} // namespace qax
