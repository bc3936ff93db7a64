#include <activeqt/InterfaceDescription.h>

#include <activeqt/DispatchTable.h>
#include <activeqt/QAxFactory.h>

#include <QMetaMethod>

namespace qax {

namespace {

QString plain(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// The automation type of a parameter; empty when the dispatch layer cannot convert it.
QString automationType(const QByteArray& type) {
    if (type == "QString") {
        return QStringLiteral("BSTR");
    }
    if (type == "bool") {
        return QStringLiteral("VARIANT_BOOL");
    }
    if (type == "IUnknown*") {
        return QStringLiteral("IUnknown*");
    }
    return QString();
}

QString method(const QMetaObject& metaObject, const DispatchMember& member) {
    const QMetaMethod meta = metaObject.method(member.methodIndex);
    const QList<QByteArray> names = meta.parameterNames();
    QStringList parameters;
    bool convertible = true;
    for (int i = 0; i < member.parameterTypes.size(); ++i) {
        QString type = automationType(member.parameterTypes[i]);
        if (type.isEmpty()) {
            convertible = false;
            type = QStringLiteral("VARIANT");
        }
        parameters.append("[in] " + type + " " + QString::fromLatin1(names.value(i, "p")));
    }
    // Members whose arguments do not convert cannot be called through the interface.
    const QString attributes =
        QString("[id(%1)%2]").arg(member.id).arg(convertible ? "" : ", restricted");
    return QString("        %1 void %2(%3);\n")
        .arg(attributes, QString::fromLatin1(member.name), parameters.join(", "));
}

QString classDescription(const QAxFactory& factory, const QString& key) {
    const QMetaObject* metaObject = factory.metaObject(key);
    QString text;
    text += "    [\n        uuid(" + plain(factory.interfaceID(key)) + "),\n";
    text += "        helpstring(\"" + key + " Interface\")\n    ]\n";
    text += "    dispinterface I" + key + "\n    {\n    properties:\n    methods:\n";
    const DispatchTable table(*metaObject);
    for (const auto& member : table.members()) {
        text += method(*metaObject, member);
    }
    text += "    };\n\n";
    text += "    [\n        uuid(" + plain(factory.eventsID(key)) + "),\n";
    text += "        helpstring(\"" + key + " Events Interface\")\n    ]\n";
    text +=
        "    dispinterface I" + key + "Events\n    {\n    properties:\n    methods:\n    };\n\n";
    text += "    [\n        uuid(" + plain(factory.classID(key)) + "),\n";
    text += "        helpstring(\"" + key + " Class\"),\n        control\n    ]\n";
    text += "    coclass " + key + "\n    {\n";
    text += "        [default] dispinterface I" + key + ";\n";
    text += "        [default, source] dispinterface I" + key + "Events;\n    };\n";
    return text;
}

} // namespace

QString interfaceDescription(const QAxFactory& factory, const QString& moduleName,
                             const QString& version) {
    QString text;
    text += "[\n    uuid(" + plain(factory.typeLibID()) + "),\n";
    text += "    version(" + (version.isEmpty() ? QStringLiteral("1.0") : version) + "),\n";
    text += "    helpstring(\"" + moduleName + " Type Library\")\n]\n";
    text += "library " + moduleName + "Lib\n{\n    importlib(\"stdole32.tlb\");\n\n";
    QStringList classes;
    for (const QString& key : factory.featureList()) {
        classes.append(classDescription(factory, key));
    }
    text += classes.join("\n");
    text += "};\n";
    return text;
}

} // namespace qax
