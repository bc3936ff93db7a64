// The sink map of a class with dispatch event sinks: which member answers which dispatch id
// of which event interface, for the sink with which id.
//
//   BEGIN_SINK_MAP(DocumentSink)
//       SINK_ENTRY_EX(3, DIID_DocumentEvents, 9, onSave)
//   END_SINK_MAP()
//
// A handler returns HRESULT and takes the event's arguments in their natural order (BSTR
// only); the event passes exactly those arguments.
#pragma once

#include <com/Variant.h>

#include <cstddef>
#include <utility>

namespace ATL {

template <class T> struct SinkMapEntry {
    UINT sinkId;
    IID events;
    DISPID dispid;
    // Null in the closing entry.
    HRESULT (*call)(T* owner, const DISPPARAMS& arguments);
};

namespace detail {

template <class Argument> struct SinkArgument;

template <> struct SinkArgument<BSTR> {
    static bool accepts(const VARIANT& value) { return value.vt == VT_BSTR; }
    static BSTR take(const VARIANT& value) { return value.bstrVal; }
};

template <class Handler> struct SinkHandler;

template <class Class, class... Arguments> struct SinkHandler<HRESULT (Class::*)(Arguments...)> {
    template <class T, HRESULT (Class::*handler)(Arguments...)>
    static HRESULT call(T* owner, const DISPPARAMS& arguments) {
        if (arguments.cNamedArgs != 0) {
            return DISP_E_NONAMEDARGS;
        }
        if (arguments.cArgs != sizeof...(Arguments)) {
            return DISP_E_BADPARAMCOUNT;
        }
        return callWith<T, handler>(owner, arguments, std::index_sequence_for<Arguments...>{});
    }

private:
    // Dispatch arguments come last to first.
    template <class T, HRESULT (Class::*handler)(Arguments...), std::size_t... index>
    static HRESULT callWith(T* owner, const DISPPARAMS& arguments, std::index_sequence<index...>) {
        constexpr std::size_t count = sizeof...(Arguments);
        if (!(SinkArgument<Arguments>::accepts(arguments.rgvarg[count - 1 - index]) && ...)) {
            return DISP_E_TYPEMISMATCH;
        }
        return (owner->*handler)(
            SinkArgument<Arguments>::take(arguments.rgvarg[count - 1 - index])...);
    }
};

template <class T, auto handler> HRESULT callSinkHandler(T* owner, const DISPPARAMS& arguments) {
    return SinkHandler<decltype(handler)>::template call<T, handler>(owner, arguments);
}

} // namespace detail

} // namespace ATL

#define BEGIN_SINK_MAP(Class)                                                                      \
public:                                                                                            \
    using SinkMapClass = Class;                                                                    \
    static const ::ATL::SinkMapEntry<Class>* GetSinkMapEntries() {                                 \
        static const ::ATL::SinkMapEntry<Class> entries[] = {

#define SINK_ENTRY_EX(id, iid, dispid, handler)                                                    \
    {id, iid, dispid, &::ATL::detail::callSinkHandler<SinkMapClass, &SinkMapClass::handler>},

#define END_SINK_MAP()                                                                             \
    { 0, GUID_NULL, 0, nullptr }                                                                   \
    }                                                                                              \
    ;                                                                                              \
    return entries;                                                                                \
    }
