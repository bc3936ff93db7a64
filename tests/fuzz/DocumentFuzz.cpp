// Hands the host mutated documents and stored toolpaths, as opening a document does: the file is
// read, then its stored toolpath loaded and validated; with --export a valid toolpath is also
// written as G-code. Every input must end within 10 s and 1 GB, either opened or refused with a
// std::runtime_error naming the file (an export may fail with any std::exception); anything
// else stops the run, keeps the input and gives status 1.
//
// usage: document_fuzz --seed N --inputs N [--save DIR] [--export] SEED_FILE_OR_FOLDER...
#include "Mutations.h"

#include "files/Base64.h"
#include "objects/Application.h"
#include "swImplementation/Document.h"
#include "toolPathModel/ToolPath.h"
#include "toolPathModel/ValidityStatus.h"
#include "toolPathModel/gcode/ProgramBuilding.h"
#include "toolPathModel/gcode/ProgramFiles.h"
#include "utils/SldAppWrapper.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr unsigned secondsPerInput = 10;
constexpr long maxResidentKilobytes = 1024L * 1024L;
constexpr const char* streamName = "ToolPathPluginStorage";

struct Seed {
    fs::path file;
    std::string text;
};

struct Options {
    std::uint64_t seed = 1;
    std::size_t inputs = 1000;
    fs::path save = ".";
    bool exporting = false;
    std::vector<Seed> seeds;
};

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void addSeeds(const fs::path& given, std::vector<Seed>& seeds) {
    std::vector<fs::path> files;
    if (fs::is_directory(given)) {
        for (const auto& entry : fs::directory_iterator(given)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(given);
    }
    for (const fs::path& file : files) {
        seeds.push_back({fs::absolute(file), readText(file)});
    }
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool valued = argument == "--seed" || argument == "--inputs" || argument == "--save";
        if (valued && i + 1 == argc) {
            return false;
        }
        if (argument == "--seed") {
            options.seed = std::stoull(argv[++i]);
        } else if (argument == "--inputs") {
            options.inputs = std::stoull(argv[++i]);
        } else if (argument == "--save") {
            options.save = argv[++i];
        } else if (argument == "--export") {
            options.exporting = true;
        } else {
            addSeeds(argument, options.seeds);
        }
    }
    return !options.seeds.empty();
}

// The stored toolpath's bytes are mutated as text: the stream is a text archive after its
// header. A seed without one, or that is no JSON, has its whole text mutated.
std::string mutateInput(const std::string& text, std::mt19937_64& random) {
    if (random() % 2 == 0) {
        const json document = json::parse(text, nullptr, false);
        if (document.is_object() && document.contains("storage") &&
            document["storage"].contains(streamName)) {
            json changed = document;
            const auto bytes =
                swhost::files::decodeBase64(document["storage"][streamName].get<std::string>());
            const std::string mutated =
                Fuzz::mutate(std::string(bytes.begin(), bytes.end()), random);
            changed["storage"][streamName] =
                swhost::files::encodeBase64({mutated.begin(), mutated.end()});
            return changed.dump();
        }
    }
    return Fuzz::mutate(text, random);
}

std::string currentInput;

void timedOut(int) {
    const std::string message = "document_fuzz: an input took longer than " +
                                std::to_string(secondsPerInput) + " s: " + currentInput + "\n";
    ssize_t ignored = write(STDERR_FILENO, message.data(), message.size());
    static_cast<void>(ignored);
    _exit(1);
}

// A failing export is no fault here, only one that does not end, crashes or says nothing;
// empty when the export ended as it should.
std::string exportInto(const SolidWorksImplementation::Document& document, const fs::path& folder) {
    const ToolPathModel::ToolPath* toolPath = document.getToolPath();
    if (toolPath == nullptr || ToolPathModel::isInvalidStatus(toolPath->getStatus())) {
        return {};
    }
    std::string fault;
    try {
        fs::create_directories(folder);
        writeProgramFiles(buildSegmentPrograms(*toolPath), folder.string());
        buildToolPathProgram(*toolPath).writeToFile(folder.string());
    } catch (const std::exception& failed) {
        if (std::string(failed.what()).empty()) {
            fault = "the export failed without a message";
        }
    }
    fs::remove_all(folder);
    return fault;
}

std::size_t refusedInputs = 0;

// Empty when the input ended as it should; otherwise what went wrong.
std::string open(const std::string& path, const fs::path* exportFolder) {
    const CComPtr<swhost::Application> application = swhost::Application::create();
    SldAppWrapper::set(application);
    std::string fault;
    try {
        swhost::Document* opened = application->open(path);
        SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(opened)};
        document.loadToolPath();
        document.notifyToolPathUpdated();
        if (exportFolder != nullptr) {
            fault = exportInto(document, *exportFolder);
        }
    } catch (const std::runtime_error& refused) {
        const std::string message = refused.what();
        ++refusedInputs;
        if (message.rfind(path + ": ", 0) != 0 || message.size() <= path.size() + 2) {
            fault = "refused without naming the file and the fault: " + message;
        }
    } catch (const std::exception& other) {
        fault = std::string("threw ") + other.what();
    } catch (...) {
        fault = "threw something that is not a std::exception";
    }
    SldAppWrapper::reset();
    return fault;
}

long residentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: document_fuzz --seed N --inputs N [--save DIR] [--export] "
                     "SEED_FILE_OR_FOLDER...\n";
        return 2;
    }
    std::signal(SIGALRM, timedOut);
    // Inputs go next to copies of their seeds' folders, so that components still find the
    // documents they place.
    const fs::path scratch =
        fs::temp_directory_path() / ("document-fuzz-" + std::to_string(getpid()));
    std::vector<fs::path> folders;
    for (const Seed& seed : options.seeds) {
        const fs::path folder = scratch / std::to_string(folders.size());
        fs::create_directories(folder);
        fs::copy(seed.file.parent_path(), folder, fs::copy_options::overwrite_existing);
        folders.push_back(folder);
    }

    std::mt19937_64 random(options.seed);
    std::size_t refusedOrOpened = 0;
    int status = 0;
    // The seeds themselves first, then the mutations.
    for (std::size_t n = 0; n < options.seeds.size() + options.inputs; ++n) {
        const std::size_t pick = n < options.seeds.size() ? n : random() % options.seeds.size();
        const Seed& seed = options.seeds[pick];
        const std::string text =
            n < options.seeds.size() ? seed.text : mutateInput(seed.text, random);
        const fs::path input = folders[pick] / ("input-" + seed.file.filename().string());
        std::ofstream(input, std::ios::binary) << text;
        currentInput = input.string();
        alarm(secondsPerInput);
        const fs::path exportFolder = scratch / "export";
        std::string fault = open(input.string(), options.exporting ? &exportFolder : nullptr);
        alarm(0);
        if (fault.empty() && residentKilobytes() > maxResidentKilobytes) {
            fault = "the process grew beyond 1 GB";
        }
        if (!fault.empty()) {
            const fs::path kept = options.save / ("fuzz-failure-" + std::to_string(n) + ".json");
            fs::copy_file(input, kept, fs::copy_options::overwrite_existing);
            std::cerr << "document_fuzz: input " << n << " (from " << seed.file.string()
                      << ", kept as " << kept.string() << ") " << fault << "\n";
            status = 1;
            break;
        }
        ++refusedOrOpened;
        fs::remove(input);
    }
    fs::remove_all(scratch);
    std::cout << refusedOrOpened << " inputs ended well: " << refusedOrOpened - refusedInputs
              << " opened, " << refusedInputs << " refused with a clear message\n";
    return status;
}
