#include <com/Unknown.h>

#include <gtest/gtest.h>

namespace {

constexpr GUID sample = com::makeGuid("417A4149-8965-460F-B72D-C0A654559B5A");

TEST(Guid, ParsesTheTextFormAtCompileTime) {
    static_assert(sample.Data1 == 0x417A4149u && sample.Data2 == 0x8965 && sample.Data3 == 0x460F);
    static_assert(sample.Data4[0] == 0xB7 && sample.Data4[7] == 0x5A);
    EXPECT_EQ(com::toString(sample), "{417A4149-8965-460F-B72D-C0A654559B5A}");
}

TEST(Guid, RoundTripsThroughTheBracedWideForm) {
    OLECHAR buffer[39];
    ASSERT_EQ(StringFromGUID2(sample, buffer, 39), 39);
    CLSID back{};
    ASSERT_EQ(CLSIDFromString(buffer, &back), S_OK);
    EXPECT_EQ(back, sample);
    EXPECT_EQ(StringFromGUID2(sample, buffer, 38), 0);
}

TEST(Guid, RefusesMalformedText) {
    CLSID out{};
    for (const char16_t* text : {u"417A4149-8965-460F-B72D-C0A654559B5A",
                                 u"{417A4149-8965-460F-B72D-C0A654559B5}",
                                 u"{417A4149+8965-460F-B72D-C0A654559B5A}",
                                 u"{417A4149-8965-460F-B72D-C0A654559BXA}", u""}) {
        EXPECT_EQ(CLSIDFromString(text, &out), E_INVALIDARG);
    }
}

TEST(InterfaceTraits, NameTheInterfaceAsAStruct) {
    EXPECT_STREQ(com::interfaceName<IUnknown>(), "struct IUnknown");
    EXPECT_EQ(com::toString(com::iidOf<IUnknown>()), "{00000000-0000-0000-C000-000000000046}");
}

} // namespace
