/*
 * Finds host objects again from their persistent reference, given as text of decimal numbers or as
 * a byte array in a VARIANT, and checks what comes back. The fixture reads the reference bytes of
 * one feature from an open assembly. The tests write those bytes as text, alter or shorten them,
 * or arm a host failure, and then compare the object found or the exception text.
 */
#include "HostCallsTest.h"

#include "utils/DocumentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/PersistentReferenceWrappers.h"
#include "utils/VariantConversion.h"

#include <atl/ComSafeArray.h>
#include <com/TestHooks.h>

#include <string>

namespace {

using swhost::Fault;

class PersistentReferences : public HostCallsTest {
protected:
    // The host's reference bytes of the object, taken from the document's extension.
    std::vector<int> referenceOf(SldWorks::IModelDoc2* document, IDispatch* target) {
        CComVariant bytes;
        EXPECT_EQ(getExtension(document).get()->GetPersistReference3(target, &bytes), S_OK);
        std::vector<int> values;
        // The ATL constructor copies the array, so bytes still owns the host's array and frees it
        // on return.
        const CComSafeArray<BYTE> array(bytes.parray);
        for (ULONG k = 0; k < array.GetCount(); ++k) {
            values.push_back(array.GetAt(static_cast<LONG>(k)));
        }
        return values;
    }

    // Writes each value in decimal with a space behind it, so {1, 20} becomes "1 20 ". The closing
    // space lets a test add a tail without joining it to the last number.
    static std::string text(const std::vector<int>& values) {
        std::string result;
        for (const int value : values) {
            result += std::to_string(value) + " ";
        }
        return result;
    }

    // Members are initialised in this order: the feature is looked up in the assembly, and the
    // reference needs both.
    swhost::Document* assembly = open("assembly.json");
    CComPtr<IDispatch> feature = object<IDispatch>(assembly, {1, 2});
    std::vector<int> reference = referenceOf(assembly, feature);
};

TEST_F(PersistentReferences, TextFindsTheObjectInItsComponent) {
    const auto found = getObjectByPersistentReference(assembly, text(reference));
    EXPECT_TRUE(found.get().IsEqualObject(feature));
}

TEST_F(PersistentReferences, EachNumberGivesItsLowEightBitsUntilOneCannotBeRead) {
    std::vector<int> shifted = reference;
    // Steps of 256 leave the low eight bits alone: a byte 5 written as 261 or as -251 is still
    // read as 5.
    shifted[0] += 256;
    shifted[1] -= 256;
    // Reading stops at a word or at a number too large for 32 bits, so the 7 and the 1 behind them
    // must not be added as bytes.
    for (const char* tail : {"", "word 7", "99999999999 1", "\t\n"}) {
        const std::string written = text(shifted) + tail;
        EXPECT_TRUE(getObjectByPersistentReference(assembly, written).get().IsEqualObject(feature))
            << written;
    }
}

TEST_F(PersistentReferences, NoObjectForTheBytesIsANullPointer) {
    const std::string nothing = "in getObjectByPersistentReference() function "
                                "getObjectByPersistentReference3() returned nullptr.";
    std::vector<int> cut(reference.begin(), reference.end() - 1);
    // The first two texts give no bytes at all, since reading ends at the x before 12 is reached;
    // the third lacks the last byte.
    for (const std::string& written : {std::string(), std::string("x 12"), text(cut)}) {
        EXPECT_EQ(
            thrownText<Utils::NullPtr>([&] { getObjectByPersistentReference(assembly, written); }),
            nothing)
            << written;
    }
}

TEST_F(PersistentReferences, LookupFailureCarriesTheHostsCodeAndLeavesNoArray) {
    // The count taken before the call must be met again after the exception, so the array built
    // for the lookup has to be freed during unwinding.
    const long arrays = com::test::liveSafeArrays();
    inject("IModelDocExtension::GetObjectByPersistReference3", Fault::failure(E_FAIL));
    EXPECT_EQ(thrownText<Utils::ComStatusError>(
                  [&] { getObjectByPersistentReference(assembly, text(reference)); }),
              "getObjectByPersistentReference3() function couldn't get object by given persistent "
              "reference from document extention(IModelDocExtention). error code : -2147467259");
    EXPECT_EQ(com::test::liveSafeArrays(), arrays);
}

TEST_F(PersistentReferences, VariantFormAnswersEmptyForNoObject) {
    const CComVariant none = vectorByteToSafeArray({1, 2, 3});
    EXPECT_EQ(getObjectByPersistentReference3(none, assembly), nullptr);
}

} // namespace
