#include <activeqt/ServerEntryPoints.h>

#include <activeqt/ClassFactory.h>
#include <activeqt/InterfaceDescription.h>
#include <activeqt/QAxFactory.h>
#include <activeqt/Registration.h>
#include <activeqt/ServerApplication.h>
#include <activeqt/ServerLock.h>
#include <activeqt/UuidConversion.h>

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <new>

namespace {

// The path of the module these entry points are linked into.
QString modulePath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DllGetClassObject), &info) == 0 || !info.dli_fname) {
        return QString();
    }
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

QString moduleName() {
    QString name = QFileInfo(modulePath()).completeBaseName();
    return name.startsWith(QLatin1String("lib")) ? name.mid(3) : name;
}

} // namespace

HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    try {
        const QString key = qAxFactory()->keyForClassID(qax::toUuid(clsid));
        if (key.isEmpty()) {
            return CLASS_E_CLASSNOTAVAILABLE;
        }
        qax::ensureApplication();
        auto* factory = new qax::ClassFactory(*qAxFactory(), key);
        factory->AddRef();
        const HRESULT hr = factory->QueryInterface(riid, object);
        factory->Release();
        return hr;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

HRESULT DllCanUnloadNow() {
    return qax::serverInUse() ? S_FALSE : S_OK;
}

HRESULT DllRegisterServer() {
    try {
        return qax::registerServer(*qAxFactory(), modulePath(), moduleName());
    } catch (...) {
        return E_UNEXPECTED;
    }
}

HRESULT DllUnregisterServer() {
    try {
        return qax::unregisterServer(*qAxFactory());
    } catch (...) {
        return E_UNEXPECTED;
    }
}

HRESULT DumpIDL(const QString& outfile, const QString& version) {
    try {
        QFile file(outfile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            return E_FAIL;
        }
        const QByteArray text =
            qax::interfaceDescription(*qAxFactory(), moduleName(), version).toUtf8();
        return file.write(text) == text.size() && file.flush() ? S_OK : E_FAIL;
    } catch (...) {
        return E_UNEXPECTED;
    }
}
