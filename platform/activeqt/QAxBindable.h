// The second base of a widget that the server hands out as an ActiveX control. Deriving from it
// marks the class as a control; the controls of this system use none of its services.
#pragma once

#include <com/Unknown.h>

#include <QMetaType>

class QAxBindable {
public:
    QAxBindable() = default;
    QAxBindable(const QAxBindable&) = delete;
    QAxBindable& operator=(const QAxBindable&) = delete;
    virtual ~QAxBindable() = default;
};

// Interface pointers cross the dispatch layer as slot arguments.
Q_DECLARE_METATYPE(IUnknown*)
