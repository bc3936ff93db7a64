#include "AddinObjectFixture.h"

#include "FileBytes.h"
#include "TestData.h"

#include "addin/GCodeGeneratorIds.h"
#include "addin/IGCodeGenerator.h"

#include <com/ComCreation.h>
#include <com/Registry.h>
#include <win/DesktopJournal.h>

#include <dlfcn.h>

#include <stdexcept>

namespace AddinObjectTest {

namespace {

// Registers a server with its own entry point, as its installer does.
void registerServer(const char* modulePath) {
    void* module = dlopen(modulePath, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw std::runtime_error(dlerror());
    }
    auto entry = reinterpret_cast<HRESULT (*)()>(dlsym(module, "DllRegisterServer"));
    if (entry == nullptr || FAILED(entry())) {
        throw std::runtime_error(std::string("cannot register ") + modulePath);
    }
}

} // namespace

void AddinObjectFixture::SetUp() {
    com::registry::useFile(folder.file("registry.txt"));
    registerServer(PATH_TREE_VIEW_MODULE);
    registerServer(PATH_ADDIN_MODULE);
    ASSERT_EQ(CoCreateInstance(CLSID_GCodeGenerator, nullptr, CLSCTX_INPROC_SERVER,
                               com::iidOf<SWPublished::ISwAddin>(),
                               reinterpret_cast<void**>(&addin.p)),
              S_OK);
    win::desktopJournal().clear();
}

void AddinObjectFixture::TearDown() {
    // Connected, the add-in and the application hold each other.
    if (addin) {
        VARIANT_BOOL disconnected = VARIANT_FALSE;
        addin->DisconnectFromSW(&disconnected);
        addin.Release();
    }
    win::desktopJournal().clear();
    com::registry::useMemory();
}

bool AddinObjectFixture::connect() {
    VARIANT_BOOL connected = VARIANT_FALSE;
    EXPECT_EQ(addin->ConnectToSW(application, cookie, &connected), S_OK);
    return connected != VARIANT_FALSE;
}

bool AddinObjectFixture::disconnect() {
    VARIANT_BOOL disconnected = VARIANT_TRUE;
    EXPECT_EQ(addin->DisconnectFromSW(&disconnected), S_OK);
    return disconnected != VARIANT_FALSE;
}

LONG AddinObjectFixture::enabled() {
    CComPtr<IGCodeGenerator> generator;
    EXPECT_EQ(addin.QueryInterface(&generator), S_OK);
    LONG status = -1;
    EXPECT_EQ(generator->toolPathExportEnableCallback(&status), S_OK);
    return status;
}

swhost::Document* AddinObjectFixture::openPartWithToolPath() {
    swhost::Document* document = open("storage/part.json");
    const std::string bytes =
        TestSupport::readBytes(TestSupport::testData("storage/toolpath-two-segments.stream"));
    document->model().storage["ToolPathPluginStorage"].assign(bytes.begin(), bytes.end());
    return document;
}

} // namespace AddinObjectTest
