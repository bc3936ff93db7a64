/*
 * Checks that files::saveDocument replaces a file as a whole or leaves it as it was. The tests
 * interrupt saves by killing a child process, by a file-size limit, by a folder in the target's
 * place and by a document that is too large, then compare the target's bytes and the names left in
 * the folder. Others cover which temporaries a save clears away and which permission bits the
 * written file gets. The file-size limit, the signal handling and the umask belong to the whole
 * process, so the tests that change them put them back before they check results.
 */
#include "FileBytes.h"
#include "TempFolder.h"
#include "TestData.h"
#include "ThrownText.h"

#include "files/DocumentFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

using namespace swhost;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TestSupport::readBytes;
using TestSupport::TempFolder;
using TestSupport::testData;
using TestSupport::thrownText;

namespace {

namespace fs = std::filesystem;

// Lists hidden files and folders too, so a leftover temporary cannot go unnoticed. The set sorts
// the names, which gives ElementsAre a fixed order.
std::set<std::string> filesIn(const TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The small part with a stream whose size makes the file as large as a test needs.
std::shared_ptr<model::Document> partWithStream(std::size_t bytes, std::uint8_t fill) {
    // With a size of 0 the stream still exists under its name, only empty, so a later change of
    // its size adds nothing to the file but the encoded bytes.
    auto document = files::loadDocument(testData("part-with-sketch.json"));
    document->storage["Large"] = std::vector<std::uint8_t>(bytes, fill);
    return document;
}

mode_t permissions(const std::string& path) {
    // The word struct is needed because stat also names the function. Starting from zero makes the
    // result 0 if the call fails.
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

} // namespace

TEST(DocumentSave, AKilledSaveLeavesTheOldDocumentOrTheNewOneWhole) {
    TempFolder folder;
    const std::string target = folder.file("part.json");
    // The two documents have the same size and differ in the fill byte, so a file mixed from both
    // would equal neither. 2 MiB become about 2.8 million characters of base64, which gives a kill
    // time to land inside a write.
    auto first = partWithStream(2 << 20, 1);
    auto second = partWithStream(2 << 20, 2);
    const auto started = std::chrono::steady_clock::now();
    files::saveDocument(*second, target);
    const auto saveTime = std::chrono::steady_clock::now() - started;
    const std::string secondBytes = readBytes(target);
    // Saved last, so the target already holds one of the two accepted contents if a child is
    // killed before its first save is done.
    files::saveDocument(*first, target);
    const std::string firstBytes = readBytes(target);

    // Kills land anywhere in the child's saves, which alternate between the two documents.
    std::mt19937 random(5);
    // The delay is in ticks of the steady clock, up to three times the measured save.
    std::uniform_int_distribution<long long> delay(0, 3 * saveTime.count());
    for (int run = 0; run < 20; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop by itself, so it cannot return into the test
            // runner. SIGKILL cannot be caught, so no cleanup runs in it either.
            for (;;) {
                files::saveDocument(*second, target);
                files::saveDocument(*first, target);
            }
        }
        std::this_thread::sleep_for(std::chrono::steady_clock::duration(delay(random)));
        kill(child, SIGKILL);
        // Waiting ensures that the child has stopped before the target is read, and frees its
        // process id, so that a later save no longer finds a process by that id.
        waitpid(child, nullptr, 0);
        const std::string now = readBytes(target);
        EXPECT_TRUE(now == firstBytes || now == secondBytes)
            << "run " << run << " left " << now.size() << " bytes";
    }
    // The killed saves' temporaries go with the next save.
    files::saveDocument(*first, target);
    EXPECT_THAT(filesIn(folder), ElementsAre("part.json"));
}

TEST(DocumentSave, ASaveRemovesOnlyTheTemporariesOfWritersThatNoLongerRun) {
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ends the child without running the exit handlers or flushing the streams it inherited
        // from the test process.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    // After the wait this is a process id that belonged to a real process but no longer runs.
    const std::string dead = std::to_string(child);
    // A temporary is named by a dot, the target's name, the writer's process id, a hyphen, six
    // characters and .tmp. The second one belongs to another target in the same folder and has to
    // go as well.
    const std::set<std::string> gone = {".part.json." + dead + "-a1B2c3.tmp",
                                        ".other.json." + dead + "-Zz9yY8.tmp"};
    // The first two match the pattern, but their writers, this process and its parent, still run.
    // The others each miss some part of it: the leading dot, two of the six characters, the
    // ending, the target's name or the process id.
    const std::set<std::string> kept = {
        ".part.json." + std::to_string(getpid()) + "-a1B2c3.tmp",
        ".part.json." + std::to_string(getppid()) + "-a1B2c3.tmp",
        "part.json." + dead + "-a1B2c3.tmp",
        ".part.json." + dead + "-a1B2.tmp",
        ".part.json." + dead + "-a1B2c3",
        "." + dead + "-a1B2c3.tmp",
        ".part.json.XXXXXX",
        "notes.tmp",
    };
    for (const std::string& name : gone) {
        std::ofstream(folder.file(name)) << "cut";
    }
    for (const std::string& name : kept) {
        std::ofstream(folder.file(name)) << "kept";
    }
    // The name fits a dead writer's temporary, but it is a folder and must stay.
    const std::string folderLikeOne = ".dir.json." + dead + "-abcdef.tmp";
    fs::create_directory(folder.file(folderLikeOne));

    files::saveDocument(*partWithStream(10, 3), folder.file("part.json"));

    std::set<std::string> expected = kept;
    expected.insert({"part.json", folderLikeOne});
    EXPECT_EQ(filesIn(folder), expected);
}

TEST(DocumentSave, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder folder;
    const std::string target = folder.file("part.json");
    auto document = partWithStream(0, 0);
    files::saveDocument(*document, target);
    const std::string old = readBytes(target);
    document->storage["Large"].assign(1 << 20, 7);

    // A file-size limit fails the write part of the way, as a full disk does.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered, to 65536 bytes. The hard limit stays, so the old value can
    // be restored afterwards.
    const rlimit small{64 << 10, limit.rlim_max};
    // By default this signal ends the process. Once it is ignored, the write fails with an error
    // instead, whose text appears in the message below.
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string failure =
        thrownText<std::runtime_error>([&] { files::saveDocument(*document, target); });
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_DFL);

    EXPECT_EQ(failure, target + ": cannot be written: File too large");
    EXPECT_EQ(readBytes(target), old);
    EXPECT_THAT(filesIn(folder), ElementsAre("part.json"));

    // A folder in the file's place cannot be replaced.
    fs::create_directory(folder.file("folder.json"));
    EXPECT_EQ(thrownText<std::runtime_error>(
                  [&] { files::saveDocument(*document, folder.file("folder.json")); }),
              folder.file("folder.json") + ": cannot be written: Is a directory");
    EXPECT_TRUE(fs::is_directory(folder.file("folder.json")));
    EXPECT_THAT(filesIn(folder), ElementsAre("folder.json", "part.json"));
    // Neither failed save changed the path; it still names the last file written successfully.
    EXPECT_EQ(document->path, target);
}

TEST(DocumentSave, AReplacedFileKeepsItsPermissionBitsAndANewOneFollowsTheUmask) {
    TempFolder folder;
    auto document = partWithStream(10, 3);
    for (const mode_t mode : {0600, 0640, 0755}) {
        // The mode appears in decimal in the name: 0600 gives kept384.json.
        const std::string path = folder.file("kept" + std::to_string(mode) + ".json");
        files::saveDocument(*document, path);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        files::saveDocument(*document, path);
        EXPECT_EQ(permissions(path), mode) << std::oct << mode;
    }
    // With a umask of 027, a new file's usual 0666 loses group write and all rights of others,
    // which leaves 0640.
    const mode_t mask = umask(027);
    files::saveDocument(*document, folder.file("new.json"));
    umask(mask);
    EXPECT_EQ(permissions(folder.file("new.json")), 0640u);
}

TEST(DocumentSave, ADocumentAtTheSizeLimitOpensAgainAndOneBeyondItIsRefusedUntouched) {
    TempFolder folder;
    const std::string target = folder.file("part.json");
    auto document = partWithStream(0, 0);
    files::saveDocument(*document, target);
    // Every 3 bytes of the stream take 4 characters of base64.
    const auto streamBytes = (files::maxFileBytes - fs::file_size(target)) / 4 * 3;
    document->storage["Large"].assign(streamBytes, 0x5A);
    files::saveDocument(*document, target);
    EXPECT_GT(fs::file_size(target), files::maxFileBytes - 4);
    EXPECT_LE(fs::file_size(target), files::maxFileBytes);
    EXPECT_EQ(files::loadDocument(target)->storage.at("Large").size(), streamBytes);

    const std::string old = readBytes(target);
    // Three more bytes need 4 more characters, one more than can be left, so this is the smallest
    // step that is certain to pass the limit.
    document->storage["Large"].resize(streamBytes + 3, 0x5A);
    EXPECT_EQ(thrownText<std::runtime_error>([&] { files::saveDocument(*document, target); }),
              target + ": would be larger than 64 MB, and could not be opened again");
    EXPECT_EQ(readBytes(target), old);
    EXPECT_THAT(filesIn(folder), ElementsAre("part.json"));
}
