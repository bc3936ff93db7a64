#include <activeqt/QAxFactory.h>

#include <QMetaClassInfo>

#include <memory>

QAxFactory::QAxFactory(const QUuid& typeLibId, const QUuid& appId)
    : typeLibId_(typeLibId), appId_(appId) {}

QAxFactory::~QAxFactory() = default;

QStringList QAxFactory::featureList() const {
    QStringList keys;
    for (const auto& entry : entries_) {
        keys.append(entry.key);
    }
    return keys;
}

QObject* QAxFactory::createObject(const QString& key) const {
    const Entry* entry = find(key);
    return entry ? entry->create() : nullptr;
}

const QMetaObject* QAxFactory::metaObject(const QString& key) const {
    const Entry* entry = find(key);
    return entry ? entry->metaObject : nullptr;
}

QUuid QAxFactory::classID(const QString& key) const {
    return classInfoId(key, "ClassID");
}

QUuid QAxFactory::interfaceID(const QString& key) const {
    return classInfoId(key, "InterfaceID");
}

QUuid QAxFactory::eventsID(const QString& key) const {
    return classInfoId(key, "EventsID");
}

QUuid QAxFactory::typeLibID() const {
    return typeLibId_;
}

QUuid QAxFactory::appID() const {
    return appId_;
}

QString QAxFactory::keyForClassID(const QUuid& classId) const {
    for (const auto& entry : entries_) {
        if (!classId.isNull() && classID(entry.key) == classId) {
            return entry.key;
        }
    }
    return QString();
}

void QAxFactory::addEntry(const char* key, const QMetaObject* metaObject,
                          std::function<QObject*()> create) {
    entries_.append(Entry{QString::fromLatin1(key), metaObject, std::move(create)});
}

const QAxFactory::Entry* QAxFactory::find(const QString& key) const {
    for (const auto& entry : entries_) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

QUuid QAxFactory::classInfoId(const QString& key, const char* name) const {
    const QMetaObject* meta = metaObject(key);
    if (!meta) {
        return QUuid();
    }
    const int index = meta->indexOfClassInfo(name);
    return index < 0 ? QUuid() : QUuid(meta->classInfo(index).value());
}

QAxFactory* qAxFactory() {
    static const std::unique_ptr<QAxFactory> factory(createServerFactory());
    return factory.get();
}
