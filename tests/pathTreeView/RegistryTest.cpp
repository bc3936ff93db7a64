// The process-wide registry that registration writes.
#include <com/Registry.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <stdexcept>

using ::testing::ElementsAre;

namespace {

// Each test gets its own temporary directory, and every test ends with the registry back in
// memory, because the registry is shared by the whole process and would otherwise carry one test's
// keys into the next.
class Registry : public ::testing::Test {
protected:
    // Runs before the folder member is destroyed, so the registry no longer points at a file in
    // the directory when that directory is removed.
    void TearDown() override { com::registry::useMemory(); }

    // Returns an open key that the caller must close. A failed creation is reported but does not
    // stop the test.
    static HKEY create(HKEY base, const char16_t* path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(base, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    // The size is in bytes and counts the terminating null: two characters give (2 + 1) * 2 = 6. A
    // null name writes the key's default value.
    static void setText(HKEY key, const char16_t* name, const std::u16string& text) {
        EXPECT_EQ(RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>((text.size() + 1) * 2)),
                  ERROR_SUCCESS);
    }

    QTemporaryDir folder;
};

TEST_F(Registry, KeysAndValuesSurviveTheFileWithTheirTypesAndCharacters) {
    const std::string file = folder.filePath("registry.txt").toStdString();
    com::registry::useFile(file);
    HKEY key = create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Maker\\AddIns\\{D8D9E28D}");
    // Quotes, a backslash, a line break and characters outside ASCII are what a line-based text
    // file must escape or encode to give back unchanged.
    setText(key, nullptr, u"Title with \"quotes\", back\\slash\nand \u00e4\u20ac");
    const DWORD zero = 0;
    EXPECT_EQ(RegSetValueExW(key, u"Flag", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&zero), 4),
              ERROR_SUCCESS);
    const BYTE bytes[] = {1, 0, 255};
    EXPECT_EQ(RegSetValueExW(key, u"Blob", 0, REG_BINARY, bytes, 3), ERROR_SUCCESS);
    RegCloseKey(create(HKEY_CLASSES_ROOT, u"Empty"));
    RegCloseKey(key);

    // Leaving the file first makes the registry forget these keys, so what is read after the next
    // useFile must have come from disk.
    com::registry::useMemory();
    EXPECT_FALSE(com::registry::keyExists("HKEY_CLASSES_ROOT\\Empty"));
    com::registry::useFile(file);
    const std::string path = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\\AddIns\\{D8D9E28D}";
    // The text went in as UTF-16 and comes back as UTF-8: U+00E4 becomes C3 A4 and U+20AC becomes
    // E2 82 AC.
    EXPECT_EQ(com::registry::stringValue(path),
              "Title with \"quotes\", back\\slash\nand \xC3\xA4\xE2\x82\xAC");
    // Written as "Flag" and asked for as "flag": value names ignore case, as key names do below.
    EXPECT_EQ(com::registry::dwordValue(path, "flag"), 0u);
    EXPECT_TRUE(com::registry::keyExists("HKEY_CLASSES_ROOT\\empty"));
    EXPECT_THAT(com::registry::subKeys("HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker"),
                ElementsAre("AddIns"));

    HKEY opened = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"software\\MAKER\\addins\\{d8d9e28d}", 0, KEY_READ,
                            &opened),
              ERROR_SUCCESS);
    DWORD type = 0;
    BYTE read[3] = {};
    // Two bytes are too few for the three stored. The first query fails but sets size to 3, and
    // the second query succeeds because it passes that corrected size.
    DWORD size = 2;
    EXPECT_EQ(RegQueryValueExW(opened, u"Blob", nullptr, &type, read, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(RegQueryValueExW(opened, u"Blob", nullptr, &type, read, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(read[2], 255);
    RegCloseKey(opened);
}

TEST_F(Registry, DeletingAKeyWithSubKeysNeedsTheTreeDeletion) {
    RegCloseKey(create(HKEY_CLASSES_ROOT, u"CLSID\\{A}\\InprocServer32"));
    // {A} still has InprocServer32 below it, so the plain deletion is refused and must leave the
    // key in place for the tree deletion that follows.
    EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, u"CLSID\\{A}"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, u"CLSID\\{A}"), ERROR_SUCCESS);
    EXPECT_FALSE(com::registry::keyExists("HKEY_CLASSES_ROOT\\CLSID\\{A}"));
    EXPECT_TRUE(com::registry::keyExists("HKEY_CLASSES_ROOT\\CLSID"));
    EXPECT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, u"CLSID\\{A}"), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, AnOpenKeyThatWasDeletedRefusesValues) {
    HKEY key = create(HKEY_CLASSES_ROOT, u"Gone");
    ASSERT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, u"Gone"), ERROR_SUCCESS);
    const DWORD one = 1;
    // Deleting the key does not invalidate the open handle. It refuses writes with its own error,
    // must still be closed, and becomes invalid only after that first close.
    EXPECT_EQ(RegSetValueExW(key, u"x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, AMalformedFileIsRefused) {
    const std::string file = folder.filePath("broken.txt").toStdString();
    // The key line is well formed, so it is the unquoted value that must cause the refusal. The
    // temporary stream closes at the end of the statement, which puts the text on disk before
    // useFile reads it.
    std::ofstream(file) << "[HKEY_CLASSES_ROOT\\CLSID]\n\"Name\"=nonsense\n";
    EXPECT_THROW(com::registry::useFile(file), std::runtime_error);
}

} // namespace
