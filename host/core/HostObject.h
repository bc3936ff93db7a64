// The base of every host object: its reference count, its entry in the ledger and the faults
// its members answer with.
#pragma once

#include "core/Outputs.h"
#include "core/Session.h"

#include <com/Dispatch.h>

#include <memory>
#include <tuple>
#include <type_traits>

namespace swhost {

// Math objects come by the million, so the base is kept to five words: its ledger record is a
// base, the session is not counted and the cache keeps the keys of its canonical objects.
class HostObject : public Ledger::Entry {
public:
    explicit HostObject(Session& session);
    explicit HostObject(const std::shared_ptr<Session>& session) : HostObject(*session) {}
    virtual ~HostObject();
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    // For the ledger's reports, e.g. "SketchPoint".
    virtual const char* kind() const = 0;
    ULONG references() const { return references_; }

    // Makes this the canonical object of the key until it is destroyed.
    void becomeCanonical(const ObjectCache::Key& key);

protected:
    ULONG addReference() { return ++references_; }
    ULONG dropReference() { return --references_; }

    Session& session() const { return *session_; }
    std::shared_ptr<Session> sharedSession() const { return session_->shared_from_this(); }

    // Refuses a null output (see Outputs.h) and empties the others, runs the member's body, then
    // lets a pending fault of that member change its outputs and its answer. A refused call
    // uses up no fault.
    template <class Body, class... Outs>
    HRESULT answer(const char* member, Body&& body, Outs... outs) {
        if (const HRESULT refused = emptyOutputs(outs...); FAILED(refused)) {
            return noted(member, refused);
        }
        const auto fault = session_->faults.take(member);
        const HRESULT result = body();
        if (!fault) {
            return noted(member, result);
        }
        (applyFault(fault->answer, outs), ...);
        return noted(member, fault->result);
    }

    // For members that keep what the caller gives them (a sink, a handler, a callback target)
    // or a made object the caller could not take down: a fault that fails the call or denies
    // its object is answered instead of the body, so that nothing is kept for a call the
    // caller sees fail. Every output is then empty. Other faults (S_FALSE) act as in `answer`.
    template <class Body, class... Outs>
    HRESULT answerKeeping(const char* member, Body&& body, Outs... outs) {
        if (const HRESULT refused = emptyOutputs(outs...); FAILED(refused)) {
            return noted(member, refused);
        }
        const auto fault = session_->faults.take(member);
        if (fault && (FAILED(fault->result) || fault->answer != Fault::Answer::Normal)) {
            return noted(member, fault->result);
        }
        const HRESULT result = body();
        return noted(member, fault ? fault->result : result);
    }

private:
    HRESULT noted(const char* member, HRESULT result) {
        if (FAILED(result)) {
            session_->failedCalls.push_back({member, result});
        }
        return result;
    }

    template <class Interface>
    static std::enable_if_t<std::is_base_of_v<IUnknown, Interface>> applyFault(Fault::Answer answer,
                                                                               Interface** out) {
        if (answer == Fault::Answer::NullObject && out != nullptr && *out != nullptr) {
            (*out)->Release();
            *out = nullptr;
        }
    }
    static void applyFault(Fault::Answer answer, VARIANT_BOOL* out) {
        if (answer == Fault::Answer::FalseFlag && out != nullptr) {
            *out = VARIANT_FALSE;
        }
    }
    template <class Out> static void applyFault(Fault::Answer answer, Nullable<Out> out) {
        applyFault(answer, out.out);
    }
    template <class Other> static void applyFault(Fault::Answer, Other*) {}

    Session* session_;
    ULONG references_ = 0;
    bool canonical_ = false;
};

// A COM object answering IUnknown, IDispatch (through its first interface) and Interfaces.
template <class... Interfaces> class ComObject : public HostObject, public Interfaces... {
public:
    using HostObject::HostObject;

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        return withOutputs(
            [&] {
                if (riid == com::iidOf<IUnknown>() || riid == com::iidOf<IDispatch>()) {
                    *ppv = canonical();
                } else {
                    ((riid == com::iidOf<Interfaces>() && answers(riid)
                          ? (*ppv = static_cast<Interfaces*>(this), true)
                          : false) ||
                     ...);
                }
                if (*ppv == nullptr) {
                    return E_NOINTERFACE;
                }
                AddRef();
                return S_OK;
            },
            ppv);
    }
    ULONG AddRef() override { return addReference(); }
    ULONG Release() override {
        const ULONG left = dropReference();
        if (left == 0) {
            delete this;
        }
        return left;
    }

    HRESULT GetTypeInfoCount(UINT* pctinfo) override { return emptyOutputs(pctinfo); }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

    // The pointer under which the object answers IUnknown and IDispatch.
    IDispatch* canonical() { return static_cast<First*>(this); }

protected:
    // Objects whose kind decides some of their interfaces (segments) refuse those here.
    virtual bool answers(REFIID) const { return true; }

private:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
};

// The canonical object of the key, made with the arguments when there is none.
template <class Object, class... Args>
Object* canonicalObject(const std::shared_ptr<Session>& session, const ObjectCache::Key& key,
                        Args&&... args) {
    if (auto* found = dynamic_cast<Object*>(session->objects.find(key))) {
        return found;
    }
    auto* made = new Object(session, std::forward<Args>(args)...);
    made->becomeCanonical(key);
    return made;
}

// Hands out an interface pointer with a new reference, as every out-value of the host does.
template <class Interface> Interface* handOut(Interface* object) {
    if (object != nullptr) {
        object->AddRef();
    }
    return object;
}

} // namespace swhost
