// IDispatchImpl<T>: the dispatch part of an object that offers no members by name or id.
// IDispatchImpl<Itf, &IID, &LIBID, major, minor>: the dispatch part of the dual interface Itf,
// calling its methods by name and dispatch id as the type library LIBID at that version
// (TypeLibrary.h) describes them. The IID and LIBID must be objects with linkage, for
// example `inline constexpr` constants.
#pragma once

#include <atl/TypeLibrary.h>
#include <com/Dispatch.h>
#include <com/Variant.h>

namespace ATL {

namespace detail {

// No type information objects are handed out; callers work by name and id.
template <class T> class DispatchWithoutTypeInfo : public T {
public:
    HRESULT GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info == nullptr) {
            return E_POINTER;
        }
        *info = nullptr;
        return DISP_E_BADINDEX;
    }

protected:
    ~DispatchWithoutTypeInfo() = default;
};

} // namespace detail

template <class T, const IID* piid = nullptr, const GUID* plibid = nullptr, WORD major = 1,
          WORD minor = 0>
class IDispatchImpl : public detail::DispatchWithoutTypeInfo<T> {
public:
    // The method's id for the first name, its parameters' positions for the others;
    // DISPID_UNKNOWN and DISP_E_UNKNOWNNAME for names it does not have.
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (riid != IID_NULL) {
            return DISP_E_UNKNOWNINTERFACE;
        }
        if (names == nullptr || ids == nullptr || count == 0) {
            return E_INVALIDARG;
        }
        const InterfaceDescription* described = nullptr;
        const HRESULT hr = description(&described);
        if (FAILED(hr)) {
            return hr;
        }
        const MethodDescription* method = described->findMethod(names[0]);
        ids[0] = method != nullptr ? method->id : DISPID_UNKNOWN;
        bool allKnown = method != nullptr;
        for (UINT i = 1; i < count; ++i) {
            ids[i] = DISPID_UNKNOWN;
            for (std::size_t k = 0; method != nullptr && k < method->parameters.size(); ++k) {
                if (sameName(names[i], method->parameters[k].name)) {
                    ids[i] = static_cast<DISPID>(k);
                }
            }
            allKnown = allKnown && ids[i] != DISPID_UNKNOWN;
        }
        return allKnown ? S_OK : DISP_E_UNKNOWNNAME;
    }

    // Calls the method with the id as a method, with positional arguments only; its result
    // goes to `result` and its own answer is the call's answer.
    HRESULT Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                   EXCEPINFO*, UINT* argumentError) override {
        if (riid != IID_NULL) {
            return DISP_E_UNKNOWNINTERFACE;
        }
        const InterfaceDescription* described = nullptr;
        const HRESULT hr = description(&described);
        if (FAILED(hr)) {
            return hr;
        }
        const MethodDescription* method = described->findMethod(id);
        if (method == nullptr || (flags & DISPATCH_METHOD) == 0) {
            return DISP_E_MEMBERNOTFOUND;
        }
        if (arguments == nullptr) {
            return E_INVALIDARG;
        }
        if (arguments->cNamedArgs != 0) {
            return DISP_E_NONAMEDARGS;
        }
        if (arguments->cArgs != method->inputCount()) {
            return DISP_E_BADPARAMCOUNT;
        }
        return method->invoke(static_cast<IDispatch*>(static_cast<T*>(this)), *arguments, result,
                              argumentError);
    }

protected:
    ~IDispatchImpl() = default;

private:
    static HRESULT description(const InterfaceDescription** described) {
        const TypeLibraryDescription* library = findTypeLibrary(*plibid, major, minor);
        if (library == nullptr) {
            return TYPE_E_LIBNOTREGISTERED;
        }
        *described = library->findInterface(*piid);
        return *described == nullptr ? TYPE_E_ELEMENTNOTFOUND : S_OK;
    }
};

// The generic dispatch part: no names, no members.
template <class T>
class IDispatchImpl<T, nullptr, nullptr, 1, 0> : public detail::DispatchWithoutTypeInfo<T> {
public:
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

protected:
    ~IDispatchImpl() = default;
};

} // namespace ATL
