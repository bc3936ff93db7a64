// The server's list of control classes with their identities, and the macros with which a
// server declares it:
//
//     QAXFACTORY_BEGIN("{type library id}", "{application id}")
//         QAXCLASS(MyControl)
//     QAXFACTORY_END()
//
// A class's class id, interface id and events id are its class information "ClassID",
// "InterfaceID" and "EventsID".
#pragma once

#include <QMetaObject>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <functional>

class QAxFactory {
public:
    QAxFactory(const QUuid& typeLibId, const QUuid& appId);
    QAxFactory(const QAxFactory&) = delete;
    QAxFactory& operator=(const QAxFactory&) = delete;
    virtual ~QAxFactory();

    // The class keys, which are the class names.
    QStringList featureList() const;
    // A new object without parent, owned by the caller; null for an unknown key.
    QObject* createObject(const QString& key) const;
    // Null for an unknown key.
    const QMetaObject* metaObject(const QString& key) const;
    // Null ids for an unknown key or a missing class information.
    QUuid classID(const QString& key) const;
    QUuid interfaceID(const QString& key) const;
    QUuid eventsID(const QString& key) const;
    QUuid typeLibID() const;
    QUuid appID() const;
    // The key whose class id this is; empty when none.
    QString keyForClassID(const QUuid& classId) const;

protected:
    template <class Control> void addClass(const char* key) {
        // The dispatch layer can then hand a control out as a value.
        qRegisterMetaType<Control*>(QByteArray(key).append('*').constData());
        addEntry(key, &Control::staticMetaObject, [] { return new Control(nullptr); });
    }

private:
    struct Entry {
        QString key;
        const QMetaObject* metaObject;
        std::function<QObject*()> create;
    };

    void addEntry(const char* key, const QMetaObject* metaObject, std::function<QObject*()> create);
    const Entry* find(const QString& key) const;
    QUuid classInfoId(const QString& key, const char* name) const;

    QUuid typeLibId_;
    QUuid appId_;
    QVector<Entry> entries_;
};

// Defined by QAXFACTORY_END in the server module.
QAxFactory* createServerFactory();

// The server's factory, built at its first use and kept while the module is loaded.
QAxFactory* qAxFactory();

#define QAXFACTORY_BEGIN(typeLibId, appId)                                                         \
    namespace {                                                                                    \
    class QAxServerFactory : public QAxFactory {                                                   \
    public:                                                                                        \
        QAxServerFactory() : QAxFactory(QUuid(typeLibId), QUuid(appId)) {

#define QAXCLASS(Class) addClass<Class>(#Class);

#define QAXFACTORY_END()                                                                           \
    }                                                                                              \
    }                                                                                              \
    ;                                                                                              \
    }                                                                                              \
    QAxFactory* createServerFactory() {                                                            \
        return new QAxServerFactory;                                                               \
    }
