/*
 * Runs the cast from one COM interface to another on a stack object that can grant the request,
 * refuse it, or report success without a pointer. The cast is tried from a raw pointer, a smart
 * pointer and a not_null, and each outcome is judged by the resulting address, the object's
 * reference count or the text of the exception. The count stands at zero while no handle exists,
 * so a number left over once the handles are gone is a leaked reference.
 */
#include "utils/QueryInterface.h"

#include "TestComObject.h"
#include "ThrownText.h"

#include <com/MemoryStream.h>
#include <sldworks/SldWorks.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using SldWorks::ISketchArc;
using SldWorks::ISketchSegment;

// A sketch segment that may also be an arc. It lives on the stack and counts references.
class Segment : public TestSupport::CountedObject<ISketchSegment, ISketchArc> {
public:
    enum class Answer { AsImplemented, SuccessWithoutPointer };

    explicit Segment(bool isArc, Answer answer = Answer::AsImplemented)
        : isArc_(isArc), answer_(answer) {}

    HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
        // This comes before the interface is looked at, so even an interface the object has is
        // answered with S_OK and null. A cast that checked only the HRESULT would take this for
        // success.
        if (answer_ == Answer::SuccessWithoutPointer) {
            *ppvObject = nullptr;
            return S_OK;
        }
        // The class has ISketchArc as a base whatever isArc_ says, so a plain line must be turned
        // away here, before the base class answers.
        if (!isArc_ && riid == com::iidOf<ISketchArc>()) {
            *ppvObject = nullptr;
            return E_NOINTERFACE;
        }
        return CountedObject::QueryInterface(riid, ppvObject);
    }
    HRESULT GetType(LONG*) override { return E_NOTIMPL; }
    HRESULT GetCurve(IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_ConstructionGeometry(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT Select4(VARIANT_BOOL, SldWorks::ISelectData*, VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT GetStartPoint2(IDispatch**) override { return E_NOTIMPL; }
    HRESULT GetEndPoint2(IDispatch**) override { return E_NOTIMPL; }

private:
    bool isArc_;
    Answer answer_;
};

using Cast = std::function<gsl::not_null<CComPtr<ISketchArc>>(ISketchSegment*)>;

// The three forms of the cast, each given the same segment.
const std::pair<const char*, Cast> casts[] = {
    {"raw pointer", [](ISketchSegment* s) { return queryInterface<ISketchArc>(s); }},
    {"smart pointer",
     [](ISketchSegment* s) { return queryInterface<ISketchArc>(CComPtr<ISketchSegment>(s)); }},
    {"not_null",
     [](ISketchSegment* s) {
         // The temporary handles hold references only until the return statement ends, so the
         // tests count just what the result holds.
         return queryInterface<ISketchArc>(
             gsl::not_null<CComPtr<ISketchSegment>>(CComPtr<ISketchSegment>(s)));
     }},
};

using TestSupport::thrownText;

TEST(QueryInterface, ResultHoldsTheOneReferenceTheRequestAdded) {
    for (const auto& [form, cast] : casts) {
        Segment arc(true);
        {
            const auto result = cast(&arc);
            // The two interfaces are separate bases, so a source pointer that was merely
            // reinterpreted would not match this address.
            EXPECT_EQ(result.get().p, static_cast<ISketchArc*>(&arc)) << form;
            EXPECT_EQ(arc.references, 1u) << form;
        }
        EXPECT_EQ(arc.references, 0u) << form;
    }
}

TEST(QueryInterface, SourceKeepsItsOwnReference) {
    Segment arc(true);
    const CComPtr<ISketchSegment> source(&arc);
    const auto result = queryInterface<ISketchArc>(source);
    // One reference belongs to source and one to result.
    EXPECT_EQ(arc.references, 2u);
    EXPECT_EQ(source.p, static_cast<ISketchSegment*>(&arc));
}

TEST(QueryInterface, RefusalNamesBothInterfacesAndLeavesNoReference) {
    const std::string expected = "Given COM object of interface struct SldWorks::ISketchSegment "
                                 "does not implement interface struct SldWorks::ISketchArc";
    for (const auto& [form, cast] : casts) {
        // E_NOINTERFACE and S_OK with a null pointer must end in the same exception and the same
        // text.
        for (const auto answer :
             {Segment::Answer::AsImplemented, Segment::Answer::SuccessWithoutPointer}) {
            Segment line(false, answer);
            EXPECT_EQ(thrownText<Utils::Failed>([&] { cast(&line); }), expected) << form;
            EXPECT_EQ(line.references, 0u) << form;
        }
    }
}

TEST(QueryInterface, NameIsThatOfTheStaticSourceType) {
    Segment arc(true);
    // The object is a segment, yet the message must say IDispatch, because the name comes from the
    // declared type of the handle.
    const CComPtr<IDispatch> source(static_cast<ISketchSegment*>(&arc));
    EXPECT_EQ(thrownText<Utils::Failed>([&] { queryInterface<SldWorks::IMathPoint>(source); }),
              "Given COM object of interface struct IDispatch does not implement interface "
              "struct SldWorks::IMathPoint");
}

TEST(QueryInterface, NullSmartPointerIsANullPtrAndNullRawPointerARefusal) {
    EXPECT_EQ(
        thrownText<Utils::NullPtr>([] { queryInterface<ISketchArc>(CComPtr<ISketchSegment>()); }),
        "Can't query interface of nullptr object");
    // The cast gives the null a static type, from which the source interface is deduced. A null
    // raw pointer ends in Failed with the ordinary refusal text, not in NullPtr.
    EXPECT_EQ(thrownText<Utils::Failed>(
                  [] { queryInterface<SldWorks::IMathPoint>(static_cast<IDispatch*>(nullptr)); }),
              "Given COM object of interface struct IDispatch does not implement interface "
              "struct SldWorks::IMathPoint");
}

TEST(QueryInterface, CheckNotNullForQueryPassesAnObject) {
    Segment arc(true);
    EXPECT_NO_THROW(checkNotNullForQuery(&arc));
    EXPECT_EQ(thrownText<Utils::NullPtr>([] { checkNotNullForQuery(nullptr); }),
              "Can't query interface of nullptr object");
}

TEST(QueryInterface, StreamIsReachedFromItsUnknown) {
    IStream* created = nullptr;
    ASSERT_EQ(com::createMemoryStream(nullptr, 0, &created), S_OK);
    CComPtr<IUnknown> unknown;
    // Attach takes over the reference that came with the new stream. Assigning the pointer would
    // add a second one that nobody releases.
    unknown.Attach(created);
    const auto stream = queryInterface<IStream>(unknown);
    EXPECT_EQ(static_cast<IUnknown*>(stream.get().p), unknown.p);
}

} // namespace
