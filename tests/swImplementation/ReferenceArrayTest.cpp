// The reference bytes as the host's array holds them, for answers the simulated host never
// gives: a document whose extension answers a scripted VARIANT and count.
#include "swImplementation/PersistentReference.h"

#include "IdleDocument.h"
#include "TestComObject.h"

#include <atl/ComPtr.h>
#include <atl/ComSafeArray.h>
#include <atl/ComVariant.h>
#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using SolidWorksImplementation::getPersistentReferenceBytes;

// The array and the count are set independently of each other, so a test can make them disagree.
class ScriptedExtension : public TestSupport::TestComObject<SldWorks::IModelDocExtension> {
public:
    ScriptedExtension(const CComVariant& reference, LONG count)
        : reference(reference), count(count) {}

    HRESULT GetActivePropertyManagerPage(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetPersistReference3(IDispatch*, VARIANT* retval) override {
        // VariantCopy duplicates the array inside the VARIANT, so the caller can free its result
        // and the script can answer again.
        return ::VariantCopy(retval, &reference);
    }
    HRESULT GetPersistReferenceCount3(IDispatch*, LONG* retval) override {
        *retval = count;
        return S_OK;
    }
    HRESULT GetObjectByPersistReference3(VARIANT, LONG*, IDispatch**) override { return E_NOTIMPL; }

private:
    CComVariant reference;
    LONG count;
};

class ScriptedDocument final : public TestSupport::IdleDocument {
public:
    explicit ScriptedDocument(SldWorks::IModelDocExtension* extension)
        : IdleDocument(std::make_shared<swhost::Session>()), extension(extension) {}

    HRESULT get_Extension(SldWorks::IModelDocExtension** retval) override {
        // CopyTo adds a reference for the caller, who has to release it.
        return extension.CopyTo(retval);
    }

private:
    // Keeps the extension alive as long as the document; bytesOf creates it inline and holds no
    // pointer of its own to it.
    CComPtr<SldWorks::IModelDocExtension> extension;
};

// Builds a zero-based array whose element type follows T, so BYTE gives a byte array and double an
// array of the wrong kind. The local array is destroyed on return, so the variant must carry its
// own copy.
template <class T> CComVariant arrayOf(std::initializer_list<T> values) {
    CComSafeArray<T> array(static_cast<ULONG>(values.size()));
    LONG index = 0;
    for (const T value : values) {
        array.SetAt(index++, value);
    }
    return CComVariant(array.m_psa);
}

// Reads the scripted answer through the code under test. A null object is enough, because the
// scripted extension ignores which object it is asked about.
std::vector<std::uint8_t> bytesOf(const CComVariant& reference, LONG count) {
    const CComPtr<SldWorks::IModelDoc2> document(
        new ScriptedDocument(new ScriptedExtension(reference, count)));
    return getPersistentReferenceBytes(document.p, static_cast<SldWorks::IFeature*>(nullptr));
}

// The array may be longer than the count: of four bytes with a count of 3, the first three are
// taken and the 7 is dropped. A count of 0 gives no bytes, whether or not the array holds some.
TEST(ReferenceArray, TheHostsCountDecidesHowManyBytesAreTaken) {
    const CComVariant bytes = arrayOf<BYTE>({165, 0, 3, 7});
    EXPECT_EQ(bytesOf(bytes, 3), (std::vector<std::uint8_t>{165, 0, 3}));
    EXPECT_EQ(bytesOf(bytes, 0), std::vector<std::uint8_t>{});
    EXPECT_EQ(bytesOf(arrayOf<BYTE>({}), 0), std::vector<std::uint8_t>{});
}

TEST(ReferenceArray, NoByteArrayOrTooFewBytesFailWithInvalidArgument) {
    // An empty variant, a plain number and an array of doubles. The last has two elements for the
    // count of 2, so its element type is what gets it refused, not its length.
    const CComVariant answers[] = {CComVariant(), CComVariant(165), arrayOf<double>({1, 2})};
    for (const CComVariant& answer : answers) {
        try {
            bytesOf(answer, 2);
            ADD_FAILURE() << "no failure for type " << answer.vt;
        } catch (const COleException& e) {
            EXPECT_EQ(e.m_sc, E_INVALIDARG) << answer.vt;
        }
    }
    // 5 is one more than the four bytes there are; the largest LONG shows that a huge count is
    // refused as well, not used as a size.
    for (const LONG count : {5, std::numeric_limits<LONG>::max()}) {
        try {
            bytesOf(arrayOf<BYTE>({165, 0, 3, 7}), count);
            ADD_FAILURE() << "no failure for " << count;
        } catch (const COleException& e) {
            EXPECT_EQ(e.m_sc, E_INVALIDARG) << count;
        }
    }
}

} // namespace
