/*
 * Covers the text form of a persistent reference in both directions, and the host calls that
 * supply its bytes. Writing is tested directly on byte lists. Reading is tested through a sketch
 * handle: the Triangle's own text is taken apart, rebuilt with other separators, tails or numbers,
 * and counts as read correctly if a handle made from it validates. The last part injects faults at
 * the extension calls and checks the exception that comes out.
 */
#include "HandleFixture.h"

#include "swImplementation/HandleFactories.h"
#include "swImplementation/PersistentReference.h"
#include "utils/Exceptions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using namespace SolidWorksImplementation;
using Status = CadAbstractionLayer::ValidityStatus;

// The space follows the last number too, and no bytes give an empty text.
TEST(ReferenceText, EveryByteIsWrittenInDecimalFollowedByOneSpace) {
    EXPECT_EQ(bytesToReferenceString({12, 0, 255}), "12 0 255 ");
    EXPECT_EQ(bytesToReferenceString({7}), "7 ");
    EXPECT_EQ(bytesToReferenceString({0, 0}), "0 0 ");
    EXPECT_EQ(bytesToReferenceString({}), "");
}

// Turns a question about parsing into one about validity: a text that yields the Triangle's bytes
// finds the sketch, other bytes do not.
class ReferenceTextReading : public HandleFixture {
protected:
    // The numbers of the Triangle's reference text joined by `separator`, then `tail`.
    std::string triangleText(const std::string& separator, const std::string& tail) {
        swhost::Document* document = part();
        std::istringstream text(makeSketchItemFromSelection(document, object(document, {Triangle}))
                                    ->getPersistentReference());
        std::string joined;
        // Extraction fails at the end of the text and ends the loop. The separator goes between
        // numbers and not before the first, so 1 2 3 joined by a comma becomes 1,2,3 before the
        // tail is added.
        for (int number = 0; text >> number;) {
            joined += (joined.empty() ? "" : separator) + std::to_string(number);
        }
        return joined + tail;
    }
    Status validate(const std::string& text) { return makeSketchItem(part(), text)->validate(); }
};

TEST_F(ReferenceTextReading, AnyWhiteSpaceSeparatesTheNumbersAndReadingStopsAtTheFirstNonNumber) {
    struct Case {
        const char* separator;
        const char* tail;
        Status expected;
    };
    // A word, or an x directly behind the last digit, ends the reading after all bytes are in, so
    // the numbers 7 and 8 behind the word do no harm. With commas the reading ends after the first
    // number and the reference is too short; with a further 7 it is one byte too long.
    const Case cases[] = {
        {" ", " ", Status::Valid},         {"\t", "", Status::Valid},
        {"   ", "\n", Status::Valid},      {" ", "", Status::Valid},
        {" ", " word 7 8", Status::Valid}, {" ", "x", Status::Valid},
        {" , ", "", Status::Invalid},      {" ", " 7", Status::Invalid},
    };
    for (const Case& c : cases) {
        const std::string text = triangleText(c.separator, c.tail);
        EXPECT_EQ(validate(text), c.expected) << '"' << text << '"';
    }
}

TEST_F(ReferenceTextReading, EachNumberGivesItsLowEightBits) {
    std::istringstream numbers(triangleText(" ", ""));
    std::string shifted;
    for (int number = 0; numbers >> number;) {
        // Adding 256 leaves the low eight bits alone: 165 becomes 421, which is 256 + 165 and
        // reads as 165 again.
        shifted += std::to_string(number + 256) + " ";
    }
    EXPECT_EQ(validate(shifted), Status::Valid) << shifted;
}

} // namespace

namespace {

// The host call to break, by the name the fault table knows, and the message expected before the
// error code.
struct HostFailure {
    const char* member;
    const char* message;
};

// Lets GoogleTest name the failing call when it prints a parameter.
std::ostream& operator<<(std::ostream& out, const HostFailure& c) {
    return out << c.member;
}

class ReferenceBytesFailure : public HandleFixture,
                              public ::testing::WithParamInterface<HostFailure> {};

TEST_P(ReferenceBytesFailure, AnythingButSuccessAtAnExtensionCallFailsWithItsCode) {
    swhost::Document* document = part();
    // Fetched before a fault is set, so that the fault meets the call under test and not the
    // making of the handle.
    const CComPtr<SldWorks::ISketch> sketch =
        makeSketchItemFromSelection(document, object(document, {Triangle}))->getSketch().get();

    // S_FALSE passes the SUCCEEDED macro, yet it must fail here like E_FAIL: the calls have to
    // return exactly S_OK.
    for (const HRESULT code : {E_FAIL, S_FALSE}) {
        faults().inject(GetParam().member, swhost::Fault::failure(code));
        try {
            getPersistentReferenceBytes(document, sketch.p);
            ADD_FAILURE() << "no failure for " << code;
        } catch (const Utils::ComStatusError& e) {
            EXPECT_EQ(e.code(), code);
            EXPECT_EQ(std::string(e.what()),
                      std::string(GetParam().message) + " error code : " + std::to_string(code));
        }
    }
    // Nothing resets the faults, so this also shows that an injected fault is used up by the call
    // it hits.
    EXPECT_FALSE(getPersistentReferenceBytes(document, sketch.p).empty());
}

// The messages are compared in full, so a change to their wording in the code under test has to be
// made here too.
INSTANTIATE_TEST_SUITE_P(
    Calls, ReferenceBytesFailure,
    ::testing::Values(
        HostFailure{"IModelDoc2::get_Extension",
                    "getObjectByPersistentReference3() function couldn't get document "
                    "extention(IModelDocExtention) from document(IModelDoc)."},
        HostFailure{"IModelDocExtension::GetPersistReference3",
                    "GetPersistReference3() function couldn't get persistent reference from "
                    "document extention(IModelDocExtention)."},
        HostFailure{"IModelDocExtension::GetPersistReferenceCount3",
                    "GetPersistReferenceCount3() function couldn't get persistent reference "
                    "bytes count from document extention(IModelDocExtention)."}));

} // namespace
