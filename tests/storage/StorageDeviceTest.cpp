/*
 * Checks the Boost stream devices that write and read the host's named storage, chiefly when they
 * request and release it. A sink or source requests the storage on construction and gives it back
 * on destruction, or at once when there is no storage or the request fails. The last test covers
 * deselecting by mark in an assembly.
 */
#include "StorageFixture.h"

#include "swImplementation/ThirdPartyStorage.h"
#include "swImplementation/ThirdPartyStorageSink.h"
#include "swImplementation/ThirdPartyStorageSource.h"
#include "utils/Exceptions.h"
#include "utils/SelectionWrappers.h"
#include "utils/StringConvertion.h"

#include <boost/iostreams/stream.hpp>

using SolidWorksImplementation::ThirdPartyStorageSink;
using SolidWorksImplementation::ThirdPartyStorageSource;
using SolidWorksImplementation::toolPathStorageName;
using TestSupport::testData;

using SourceStream = boost::iostreams::stream<ThirdPartyStorageSource>;
using SinkStream = boost::iostreams::stream<ThirdPartyStorageSink>;

TEST_F(StorageFixture, StreamsHoldTheStorageUntilTheyGo) {
    {
        SinkStream sink(hostDocument, toolPathStorageName);
        sink << "stored bytes";
        EXPECT_EQ(requests(), 1);
        EXPECT_EQ(releases(), 0);
    }
    EXPECT_EQ(releases(), 1);
    // Read only after the sink is gone, since the stream may buffer bytes until it closes.
    EXPECT_EQ(stream(), "stored bytes");
    {
        SourceStream source(hostDocument, toolPathStorageName);
        std::string first;
        source >> first;
        EXPECT_EQ(first, "stored");
        EXPECT_EQ(releases(), 1);
    }
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(releases(), 2);
}

TEST_F(StorageFixture, MissingStorageReadsAsAnEmptyStreamReleasedOnce) {
    ASSERT_FALSE(hasStream());
    {
        SourceStream source(hostDocument, toolPathStorageName);
        // Released during construction already; the count after the scope shows that the
        // destructor does not release again.
        EXPECT_EQ(releases(), 1);
        EXPECT_EQ(source.peek(), std::char_traits<char>::eof());
    }
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(releases(), 1);
}

TEST_F(StorageFixture, SourceSeeksBackToTheFirstByte) {
    setStream("0123456789012345678901234567890123456789");
    SourceStream source(hostDocument, toolPathStorageName);
    // As many bytes as the version header has. Reading them and seeking back is what happens when
    // a stream turns out to have no header.
    char header[28];
    source.read(header, sizeof(header));
    source.seekg(0, std::ios::beg);
    EXPECT_EQ(source.get(), '0');
    EXPECT_EQ(source.get(), '1');
}

TEST_F(StorageFixture, RefusedRequestsAreReleasedBeforeTheirFailureLeaves) {
    setStream("bytes");
    const CComBSTR name = toBSTR(toolPathStorageName);
    // The call succeeds but yields a null object, so the failure is NullPtr, not the
    // ComStatusError of the failing call below.
    session().faults.inject("IModelDoc2::IGet3rdPartyStorage", swhost::Fault::nullObject());
    EXPECT_THROW(SolidWorksImplementation::get3rdPartyStorage(hostDocument, name, false),
                 Utils::NullPtr);
    EXPECT_EQ(releases(), 1);

    session().faults.inject("IModelDoc2::IGet3rdPartyStorage",
                            swhost::Fault::failure(E_OUTOFMEMORY));
    EXPECT_THROW(SourceStream(hostDocument, toolPathStorageName), Utils::ComStatusError);
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(releases(), 2);
}

TEST_F(StorageFixture, ClearSelectionDeselectsOnlyTheComponentsOfTheMarkedObjects) {
    swhost::Document* assembly = application->open(testData("storage/assembly.json"));
    SolidWorksImplementation::Document model{CComPtr<SldWorks::IModelDoc2>(assembly)};
    CComPtr<SldWorks::ISketch> sketch;
    ASSERT_EQ(assembly->object({1, 10}).QueryInterface(&sketch), S_OK);
    // Selected with mark 64, so clearing mark 32 leaves it alone and clearing 64 deselects it.
    selectSketch(assembly, sketch, false, 64);

    model.clearSelection(32);
    EXPECT_EQ(assembly->state().selection().size(), 1u);
    model.clearSelection(64);
    EXPECT_TRUE(assembly->state().selection().empty());
}
