// Scripted wrong answers: tests make a host member answer a chosen HRESULT, a null object or a
// false flag for its next calls, without a hand-written fake.
#pragma once

#include <com/HResult.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace swhost {

struct Fault {
    enum class Answer {
        // The outputs the member computed.
        Normal,
        // Every interface pointer the member hands out is null.
        NullObject,
        // Every VARIANT_BOOL the member hands out is VARIANT_FALSE.
        FalseFlag,
    };

    HRESULT result = S_OK;
    Answer answer = Answer::Normal;

    static Fault failure(HRESULT hr) { return {hr, Answer::Normal}; }
    static Fault nullObject(HRESULT hr = S_OK) { return {hr, Answer::NullObject}; }
    static Fault falseFlag(HRESULT hr = S_OK) { return {hr, Answer::FalseFlag}; }
};

class FaultTable {
public:
    // Member is "Interface::Method", e.g. "ISketch::GetReferenceEntity". Faults of one member
    // queue up in the order they were injected.
    void inject(const std::string& member, Fault fault, int calls = 1);
    // The fault for this call of the member, used up; empty when none is pending. Every host
    // member asks, so a call with nothing pending builds no string.
    std::optional<Fault> take(std::string_view member) {
        return pending_.empty() ? std::nullopt : takePending(member);
    }
    int pending(std::string_view member) const;
    void clear() { pending_.clear(); }

private:
    std::optional<Fault> takePending(std::string_view member);

    // Members whose faults are all used up are dropped, so an empty table means none pending.
    std::map<std::string, std::deque<Fault>, std::less<>> pending_;
};

} // namespace swhost
