// The call helper against a recording dispatch interface: how the arguments are packed, and
// which answers come back as codes and which as _com_error.
#include "RecordingDispatch.h"

#include <comsupport/DispatchMethod.h>

#include <atl/ComBSTR.h>
#include <com/TestHooks.h>

#include <gtest/gtest.h>

#include <exception>
#include <type_traits>

using comsupport::invokeMethod;
using ControllersTest::RecordingDispatch;

namespace {

// A handler for std::exception lets _com_error pass, so the tests below catch it by its own type.
static_assert(!std::is_base_of_v<std::exception, _com_error>,
              "only catch-all handlers may stop a failing dispatch call");
// Throwing by value needs the copy constructor, and the last test of this file checks that a copy
// keeps its code and text.
static_assert(std::is_copy_constructible_v<_com_error> && std::is_copy_assignable_v<_com_error>);

// Reduces a call to the code it throws. The answer of a call that does not throw is dropped, so a
// target answering S_FALSE gives S_OK here, just like one answering S_OK.
HRESULT thrownCode(RecordingDispatch& target) {
    try {
        invokeMethod(&target, 58, {});
    } catch (const _com_error& error) {
        return error.Error();
    }
    return S_OK;
}

TEST(DispatchMethodTest, ArgumentsArriveLastFirstAsAMethodWithoutNamedArguments) {
    RecordingDispatch target;
    TestSupport::CountedObject<IDispatch> object;
    CComBSTR name(u"Segment 1");
    // The list is in call order: name, object, flag. The target sees it reversed, so the flag lies
    // at index 0 and the name at index 2.
    EXPECT_EQ(invokeMethod(&target, 59, {name.m_str, &object, true}), S_OK);

    ASSERT_EQ(target.calls.size(), 1u);
    const auto& call = target.calls[0];
    EXPECT_EQ(call.id, 59);
    EXPECT_EQ(call.flags, DISPATCH_METHOD);
    EXPECT_EQ(call.namedArguments, 0u);
    EXPECT_FALSE(call.resultRequested);
    ASSERT_EQ(call.arguments.size(), 3u);
    EXPECT_EQ(call.arguments[0].vt, VT_BOOL);
    // A dispatch object also travels as VT_UNKNOWN; the recorder keeps its pointer without taking
    // a reference.
    EXPECT_EQ(call.arguments[1].vt, VT_UNKNOWN);
    EXPECT_EQ(call.arguments[1].object, static_cast<IUnknown*>(&object));
    EXPECT_EQ(call.arguments[2].vt, VT_BSTR);
    EXPECT_EQ(call.arguments[2].text, u"Segment 1");
}

TEST(DispatchMethodTest, BooleansTravelAsOneAndZeroAndNullInterfacesAsNull) {
    RecordingDispatch target;
    invokeMethod(&target, 66, {true});
    invokeMethod(&target, 66, {false});
    invokeMethod(&target, 68, {static_cast<IUnknown*>(nullptr)});
    invokeMethod(&target, 69);

    ASSERT_EQ(target.calls.size(), 4u);
    // True arrives as 1, which is not VARIANT_TRUE (-1), so the recorded value is compared as a
    // number.
    EXPECT_EQ(target.calls[0].arguments[0].flag, 1);
    EXPECT_EQ(target.calls[1].arguments[0].flag, 0);
    EXPECT_EQ(target.calls[2].arguments[0].vt, VT_UNKNOWN);
    EXPECT_EQ(target.calls[2].arguments[0].object, nullptr);
    EXPECT_TRUE(target.calls[3].arguments.empty());
}

TEST(DispatchMethodTest, ArgumentsAreBorrowed) {
    RecordingDispatch target;
    TestSupport::CountedObject<IDispatch> object;
    // Counted before the name exists: inside the block exactly one more string may live, the name
    // itself. A copy left behind would give two, a name freed by the call none.
    const long bstrsBefore = com::test::liveBstrs();
    {
        CComBSTR name(u"kept");
        invokeMethod(&target, 58, {name.m_str, &object});
        EXPECT_EQ(name.Length(), 4u);
        EXPECT_EQ(com::test::liveBstrs(), bstrsBefore + 1);
    }
    EXPECT_EQ(com::test::liveBstrs(), bstrsBefore);
    EXPECT_EQ(object.references, 0u);
}

TEST(DispatchMethodTest, FailuresThrowTheirCodeAndSuccessCodesAreAnswered) {
    constexpr HRESULT ownFailure = makeHResult(0x80040201u);
    struct Case {
        HRESULT answer;
        SCODE exceptionCode;
        HRESULT thrown;
    };
    // The code inside the exception information replaces DISP_E_EXCEPTION only when it is itself a
    // failure. With 0 or S_FALSE there, the thrown code stays DISP_E_EXCEPTION.
    const Case cases[] = {
        {E_FAIL, 0, E_FAIL},
        {DISP_E_MEMBERNOTFOUND, 0, DISP_E_MEMBERNOTFOUND},
        {DISP_E_EXCEPTION, ownFailure, ownFailure},
        {DISP_E_EXCEPTION, 0, DISP_E_EXCEPTION},
        {DISP_E_EXCEPTION, S_FALSE, DISP_E_EXCEPTION},
        {S_OK, 0, S_OK},
        {S_FALSE, 0, S_OK},
    };
    for (const auto& c : cases) {
        RecordingDispatch target;
        target.answer = c.answer;
        target.exceptionCode = c.exceptionCode;
        const long bstrsBefore = com::test::liveBstrs();
        EXPECT_EQ(thrownCode(target), c.thrown) << std::hex << c.answer;
        // For DISP_E_EXCEPTION the recorder allocates a source and a description, which the caller
        // owns; left unfreed they would raise the count by two.
        EXPECT_EQ(com::test::liveBstrs(), bstrsBefore) << "exception texts are freed";
        if (c.thrown == S_OK) {
            // Tells S_FALSE from S_OK, which thrownCode cannot.
            EXPECT_EQ(invokeMethod(&target, 58), c.answer);
        }
    }
}

TEST(DispatchMethodTest, NullTargetThrowsInvalidPointer) {
    try {
        invokeMethod(nullptr, 58);
        FAIL() << "no exception";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_POINTER);
    }
}

TEST(DispatchMethodTest, ErrorKeepsItsCodeAndTextWhenCopied) {
    _com_error error(DISP_E_EXCEPTION);
    // The text is asked for before the copy is made, so the copy is taken from an error that has
    // already given its text.
    EXPECT_EQ(std::u16string(error.ErrorMessage()), u"Unknown error 0x80020009");
    const _com_error copy = error;
    EXPECT_EQ(copy.Error(), DISP_E_EXCEPTION);
    EXPECT_EQ(std::u16string(copy.ErrorMessage()), u"Unknown error 0x80020009");
    // The code is written in hexadecimal without leading zeros: S_FALSE is 1 and gives 0x1.
    EXPECT_EQ(std::u16string(_com_error(S_FALSE).ErrorMessage()), u"Unknown error 0x1");
}

} // namespace
