// A type library: the description of a module's dual interfaces and classes that stands in
// for the compiled TYPELIB resource. The typed IDispatchImpl (DispatchImpl.h) calls an
// interface's methods by name and dispatch id through it, and the module registers it.
//
//   const ATL::TypeLibraryDescription library{
//       "GCodeGeneratorLib", LIBID_GCodeGeneratorLib, 1, 0, "GCodeGenerator 1.0 Type Library",
//       {{"IGCodeGenerator", IID_IGCodeGenerator, "IGCodeGenerator Interface",
//         {ATL::method<&IGCodeGenerator::toolPathExportEnableCallback>(
//             "toolPathExportEnableCallback", 1, "method toolPathExportEnableCallback",
//             {"status"})}}},
//       {{"GCodeGenerator", CLSID_GCodeGenerator, "GCodeGenerator Class"}}};
//   const ATL::TypeLibraryResource typeLibrary(1, library);
//
// A method's parameters are read from its signature: LONG, ULONG, double, BSTR (borrowed),
// IDispatch* and IUnknown* (borrowed) come in; a last pointer parameter (LONG*, ULONG*,
// double*, BSTR*) is the [out,retval] result.
#pragma once

#include <atl/DispatchArguments.h>
#include <com/Dispatch.h>
#include <win/Handles.h>
#include <win/ResourceTable.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = makeHResult(0x8002802Bu);
constexpr HRESULT TYPE_E_CANTLOADLIBRARY = makeHResult(0x80029C4Au);

namespace ATL {

struct ParameterDescription {
    std::string name;
    VARTYPE type;
    bool retval;
};

// Calls the method on `object` (the interface's IDispatch) with the arguments, which the
// caller has counted, and stores its [out,retval] result in `result` when given.
using MethodInvoker = HRESULT (*)(IDispatch* object, DISPPARAMS& arguments, VARIANT* result,
                                  UINT* argumentError);

struct MethodDescription {
    std::string name;
    DISPID id;
    std::string helpString;
    std::vector<ParameterDescription> parameters;
    MethodInvoker invoke;

    std::size_t inputCount() const;
};

struct InterfaceDescription {
    std::string name;
    IID iid;
    std::string helpString;
    std::vector<MethodDescription> methods;

    const MethodDescription* findMethod(DISPID id) const;
    // ASCII letters compare without regard to case, as type information looks names up.
    const MethodDescription* findMethod(const OLECHAR* name) const;
};

struct CoClassDescription {
    std::string name;
    CLSID clsid;
    std::string helpString;
};

struct TypeLibraryDescription {
    std::string name;
    GUID libid;
    WORD majorVersion;
    WORD minorVersion;
    std::string helpString;
    std::vector<InterfaceDescription> interfaces;
    std::vector<CoClassDescription> coclasses;

    const InterfaceDescription* findInterface(REFIID iid) const;
};

bool sameName(const OLECHAR* name, const std::string& described);

namespace detail {

template <class Member> struct MemberSignature;
template <class Class, class... Parameters>
struct MemberSignature<HRESULT (Class::*)(Parameters...)> {
    using Object = Class;
    using All = std::tuple<Parameters...>;
    static constexpr std::size_t count = sizeof...(Parameters);
    static constexpr bool hasResult =
        count > 0 && RetvalArgument<std::tuple_element_t<(count > 0 ? count - 1 : 0),
                                                         std::tuple<Parameters..., void*>>>::is;
    static constexpr std::size_t inputs = hasResult ? count - 1 : count;
};

template <auto Member, std::size_t... In>
HRESULT invokeMember(IDispatch* object, DISPPARAMS& arguments, VARIANT* result, UINT* argumentError,
                     std::index_sequence<In...>) {
    using Signature = MemberSignature<decltype(Member)>;
    using Object = typename Signature::Object;
    std::tuple<typename InArgument<std::tuple_element_t<In, typename Signature::All>>::Value...>
        values;
    HRESULT hr = S_OK;
    // Arguments come last to first; the error index names the argument's slot.
    ((SUCCEEDED(hr) &&
      FAILED(hr = InArgument<std::tuple_element_t<In, typename Signature::All>>::read(
                 arguments.rgvarg[arguments.cArgs - 1 - In], std::get<In>(values))) &&
      argumentError != nullptr && (*argumentError = arguments.cArgs - 1 - In, true)),
     ...);
    if (FAILED(hr)) {
        return hr;
    }
    Object* const target = static_cast<Object*>(object);
    if constexpr (Signature::hasResult) {
        using Out =
            RetvalArgument<std::tuple_element_t<Signature::count - 1, typename Signature::All>>;
        typename Out::Value out{};
        hr = (target->*Member)(std::get<In>(values)..., &out);
        if (SUCCEEDED(hr) && result != nullptr) {
            Out::store(*result, out);
        } else {
            Out::discard(out);
        }
    } else {
        hr = (target->*Member)(std::get<In>(values)...);
        if (SUCCEEDED(hr) && result != nullptr) {
            result->vt = VT_EMPTY;
        }
    }
    return hr;
}

template <auto Member>
HRESULT invokeMember(IDispatch* object, DISPPARAMS& arguments, VARIANT* result,
                     UINT* argumentError) {
    using Signature = MemberSignature<decltype(Member)>;
    return invokeMember<Member>(object, arguments, result, argumentError,
                                std::make_index_sequence<Signature::inputs>());
}

inline std::string parameterName(std::initializer_list<const char*> names, std::size_t index) {
    return index < names.size() ? std::string(names.begin()[index]) : std::string();
}

template <auto Member, std::size_t Index> constexpr VARTYPE parameterType() {
    using Signature = MemberSignature<decltype(Member)>;
    using Parameter = std::tuple_element_t<Index, typename Signature::All>;
    if constexpr (Index < Signature::inputs) {
        return InArgument<Parameter>::type;
    } else {
        return RetvalArgument<Parameter>::type;
    }
}

template <auto Member, std::size_t... All>
std::vector<ParameterDescription>
describeParameters([[maybe_unused]] std::initializer_list<const char*> names,
                   std::index_sequence<All...>) {
    using Signature = MemberSignature<decltype(Member)>;
    return {ParameterDescription{parameterName(names, All), parameterType<Member, All>(),
                                 All >= Signature::inputs}...};
}

} // namespace detail

// The description of one method of a dual interface, bound to the member that implements it.
template <auto Member>
MethodDescription method(std::string name, DISPID id, std::string helpString,
                         std::initializer_list<const char*> parameterNames = {}) {
    using Signature = detail::MemberSignature<decltype(Member)>;
    return {std::move(name), id, std::move(helpString),
            detail::describeParameters<Member>(parameterNames,
                                               std::make_index_sequence<Signature::count>()),
            &detail::invokeMember<Member>};
}

// The module's TYPELIB resource `id`; define it at namespace scope. The description must
// outlive the entry.
class TypeLibraryResource : public win::ResourceEntry<const TypeLibraryDescription*> {
public:
    TypeLibraryResource(UINT id, const TypeLibraryDescription& library);
};

// Null when nothing is found.
const TypeLibraryDescription* findTypeLibraryResource(HINSTANCE module, UINT id);
const TypeLibraryDescription* findTypeLibrary(REFGUID libid, WORD majorVersion, WORD minorVersion);

// Registers the module's TYPELIB resource `id`: TypeLib\{libid}\{version} with the help
// string, 0\win64 (the module's file), FLAGS and HELPDIR; Interface\{iid} for each interface
// with the automation proxy and the library. TYPE_E_CANTLOADLIBRARY when the module has no
// such resource; otherwise the first registry failure.
HRESULT AtlRegisterTypeLib(HINSTANCE module, UINT id);
// Removes those keys, and TypeLib\{libid} once no version of the library is left in it.
HRESULT AtlUnRegisterTypeLib(HINSTANCE module, UINT id);

} // namespace ATL
