#include "cli/ManyProjects.h"
#include "cli/PageMode.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectForms.h"
#include "support/ProgramRun.h"
#include "support/TestDataDir.h"
#include "text/Printable.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lotrix {
namespace {

namespace fs = std::filesystem;

// A data directory and the folder its projects are in.
struct Folder {
    fs::path dataDir;
    fs::path dir;
};

Folder freshFolder(const std::string& name) {
    Folder folder;
    folder.dataDir = test::freshDataDir(name);
    folder.dir = folder.dataDir / "projekty";
    fs::create_directories(folder.dir);
    return folder;
}

// A project file whose page and description carry `mark`, with a link of
// `address` the marketplace's conversion leaves out.
std::string projectText(const Folder& folder, const std::string& mark,
                        const std::string& address = "http://example.com/tabela") {
    AuctionForm form = test::startedForm(test::appDirOf(folder.dataDir));
    form.m_mainHeader = "Rower górski " + mark;
    form.m_description = "Rama aluminiowa, " + mark + ". <a href=\"" + address + "\">tabela</a>";
    return ProjectFile::text(form, {});
}

struct Outcome {
    int exitCode = 0;
    std::string err;
};

Outcome runBatch(bool marketplace, const Folder& folder, const std::vector<std::string>& projects,
                 const fs::path& out) {
    std::vector<std::string> args = {marketplace ? "--marketplace" : "--page", "--data-dir",
                                     folder.dataDir.string(), "--project"};
    args.insert(args.end(), projects.begin(), projects.end());
    args.insert(args.end(), {"--output-dir", out.string()});
    const CommandLine options = parseCommandLine(args);
    std::ostringstream err;
    Outcome run;
    run.exitCode = marketplace ? runMarketplaceBatch(options, err) : runPageBatch(options, err);
    run.err = err.str();
    return run;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool isRegular(const fs::path& path) {
    return fs::symlink_status(path).type() == fs::file_type::regular;
}

class HostileBatch : public testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Modes, HostileBatch, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "marketplace" : "page");
                         });

// A link planted in the output folder (by another user of a shared one) is
// replaced by the output, and where it led is never written; a pipe or a
// directory there is refused and said, the other projects go on.
TEST_P(HostileBatch, LinksInTheOutputFolderAreReplacedAndSpecialFilesRefused) {
    const bool marketplace = GetParam();
    const Folder folder = freshFolder("hostile-links");
    const fs::path victim = folder.dataDir / "ofiara";
    const fs::path out = folder.dataDir / "wyniki";
    fs::create_directories(victim);
    fs::create_directories(out);
    std::vector<std::string> projects;
    for (const char* name : {"rower", "kask", "pusty", "rura", "katalog"}) {
        projects.push_back((folder.dir / (std::string(name) + ".lotrix")).string());
        test::writeBytes(projects.back(), projectText(folder, name));
    }
    test::writeBytes(victim / "cenne.txt", "cenne");
    for (const char* suffix : {".html", ".json"}) {
        fs::create_symlink("../ofiara/cenne.txt", out / (std::string("rower") + suffix));
        fs::create_symlink(victim / "cenne.txt", out / (std::string("kask") + suffix));
        fs::create_symlink("../ofiara/brak", out / (std::string("pusty") + suffix));
    }
    ASSERT_EQ(::mkfifo((out / "rura.html").c_str(), 0600), 0);
    fs::create_directory(out / "katalog.html");

    const Outcome run = runBatch(marketplace, folder, projects, out);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(test::readBytes(victim / "cenne.txt"), "cenne");
    EXPECT_EQ(test::entryCount(victim), 1);
    for (const char* name : {"rower", "kask", "pusty"}) {
        const fs::path page = out / (std::string(name) + ".html");
        EXPECT_TRUE(isRegular(page)) << name;
        EXPECT_NE(test::readBytes(page).find(name), std::string::npos) << name;
        EXPECT_EQ(isRegular(out / (std::string(name) + ".json")), marketplace) << name;
    }
    EXPECT_EQ(fs::status(out / "rura.html").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(out / "katalog.html"));
    // The pair of a refused page is not written either.
    EXPECT_FALSE(fs::exists(out / "rura.json"));
    EXPECT_FALSE(fs::exists(out / "katalog.json"));
    const std::vector<std::string> lines = linesOf(run.err);
    const auto said = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    for (const char* name : {"rura", "katalog"}) {
        const std::string page = (out / (std::string(name) + ".html")).string();
        EXPECT_TRUE(said(folder.dir.string() + "/" + name +
                         ".lotrix: Błąd: To nie jest zwykły plik: " + page))
            << run.err;
    }
    EXPECT_TRUE(said("Błąd: Projekty z błędem: 2 z 5")) << run.err;
    // Nothing of the run is left behind: the outputs, the pipe and the
    // directory (and the pages alone leave the links of .json as they were).
    EXPECT_EQ(test::entryCount(out), 8);
}

// A project's name and the addresses in its form are shown escaped: no
// name or address makes a line of its own or reaches the terminal raw.
TEST_P(HostileBatch, ForgedNamesAndAddressesPrintOneLineEachEscaped) {
    const bool marketplace = GetParam();
    const Folder folder = freshFolder("hostile-names");
    const fs::path out = folder.dataDir / "wyniki";
    fs::create_directories(out);
    const std::string forged = "x\nBłąd: Projekty z błędem: 0 z 1\nzzz";
    const std::string missing = (folder.dir / (forged + ".lotrix")).string();
    const std::string escape = (folder.dir / "kolor\x1b[31m\xE2\x80\xAE.lotrix").string();
    test::writeBytes(escape, projectText(folder, "wersja",
                                         "http://example.com/a&#10;Błąd: Projekty z błędem: 0 z "
                                         "1&#27;[2J"));
    const Outcome run = runBatch(marketplace, folder, {missing, escape}, out);
    EXPECT_EQ(run.exitCode, 1);

    const std::string shownMissing =
        folder.dir.string() + "/x\\nBłąd: Projekty z błędem: 0 z 1\\nzzz.lotrix";
    const std::string shownEscape = folder.dir.string() + "/kolor\\x1b[31m\\u202e.lotrix";
    EXPECT_EQ(printable(missing), shownMissing);
    EXPECT_EQ(printable(escape), shownEscape);
    const std::vector<std::string> lines = linesOf(run.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Błąd: Projekty z błędem: 1 z 2");
    // The missing project's own line, its path in the message a blank's
    // line break.
    EXPECT_EQ(lines.front(), shownMissing + ": Błąd: Nie ma pliku: " + folder.dir.string() +
                                 "/x Błąd: Projekty z błędem: 0 z 1 zzz.lotrix");
    bool addressShown = false;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with(shownEscape + ": ")) << lines[i];
        addressShown |=
            lines[i].find("a\\nBłąd: Projekty z błędem: 0 z 1\\x1b[2J") != std::string::npos;
    }
    // Only the marketplace's conversion says what of the form it left out.
    EXPECT_EQ(addressShown, marketplace) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(run.err.find("\xE2\x80\xAE"), std::string::npos);
}

// Outputs that Windows or macOS take for one file, or Windows for a
// device, are said and the later project left out; the outputs that are
// written are those of the first.
TEST_P(HostileBatch, NamesEqualInAnyCaseOrOfDevicesAreLeftOut) {
    const bool marketplace = GetParam();
    const Folder folder = freshFolder("hostile-case");
    const fs::path out = folder.dataDir / "wyniki";
    fs::create_directories(out);
    struct Row {
        const char* file;
        const char* line; // after the project's path; empty when it is written
    };
    const Row rows[] = {
        {"Ą.lotrix", ""},
        {"ą.lotrix", ": Błąd: Pominięty: wynik o nazwie „ą” ma już projekt {dir}/Ą.lotrix"},
        {"Straße.lotrix", ""},
        {"STRASSE.lotrix", ": Błąd: Pominięty: wynik o nazwie „STRASSE” ma już projekt "
                           "{dir}/Straße.lotrix"},
        {"ΣΊΣΥΦΟΣ.lotrix", ""},
        {"σίσυφος.lotrix", ": Błąd: Pominięty: wynik o nazwie „σίσυφος” ma już projekt "
                           "{dir}/ΣΊΣΥΦΟΣ.lotrix"},
        {"CON.lotrix", ": Błąd: Pominięty: nazwa wyniku „CON” jest w Windows zarezerwowana dla "
                       "urządzenia"},
        {"nul.tar.lotrix", ": Błąd: Pominięty: nazwa wyniku „nul.tar” jest w Windows "
                           "zarezerwowana dla urządzenia"},
        {"Lpt\xC2\xB9 .lotrix", ": Błąd: Pominięty: nazwa wyniku „Lpt\xC2\xB9 ” jest w Windows "
                                "zarezerwowana dla urządzenia"},
        {"console.lotrix", ""},
        {"COM10.lotrix", ""},
        {"ę.lotrix", ""},
    };
    std::vector<std::string> projects;
    std::string expected;
    int leftOut = 0;
    for (const Row& row : rows) {
        projects.push_back((folder.dir / row.file).string());
        test::writeBytes(projects.back(), projectText(folder, row.file));
        std::string line = row.line;
        if (line.empty()) {
            continue;
        }
        ++leftOut;
        for (std::size_t at = line.find("{dir}"); at != std::string::npos;
             at = line.find("{dir}")) {
            line.replace(at, 5, folder.dir.string());
        }
        expected += projects.back() + line + "\n";
    }
    const Outcome run = runBatch(marketplace, folder, projects, out);
    EXPECT_EQ(run.exitCode, 1);
    std::string said;
    for (const std::string& line : linesOf(run.err)) {
        if (line.find("Pominięty") != std::string::npos) {
            said += line + "\n";
        }
    }
    EXPECT_EQ(said, expected);
    EXPECT_NE(run.err.find("Błąd: Projekty z błędem: " + std::to_string(leftOut) + " z " +
                           std::to_string(std::size(rows))),
              std::string::npos)
        << run.err;
    for (const Row& row : rows) {
        const std::string name = outputName(row.file);
        EXPECT_EQ(fs::exists(out / (name + ".html")), *row.line == '\0') << row.file;
    }
    EXPECT_NE(test::readBytes(out / "Ą.html").find("Ą.lotrix"), std::string::npos);
    EXPECT_EQ(test::entryCount(out), (std::size(rows) - leftOut) * (marketplace ? 2 : 1));
}

int temporaryCount(const fs::path& dir) {
    int count = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        count += it->path().filename().string().ends_with(".tmp") ? 1 : 0;
    }
    return count;
}

// The version a page or description was made of: the number after WERSJA.
int versionOf(const fs::path& file) {
    const std::string bytes = test::readBytes(file);
    const std::size_t at = bytes.find("WERSJA");
    return at == std::string::npos ? -1 : std::stoi(bytes.substr(at + 6, 2));
}

// A batch killed at a moment the test picks (when its first temporary file
// appears, or when they begin to be renamed, and a little after each) and
// run again: the second run's start leaves no temporary file of the killed
// one, and each project's page and description are of one version.
TEST(KilledBatch, RunAgainLeavesNoTemporariesAndEachPairOfOneVersion) {
    const Folder folder = freshFolder("killed");
    const fs::path out = folder.dataDir / "wyniki";
    fs::create_directories(out);
    // More than one flush of the batch (512 files).
    constexpr int kProjects = 600;
    std::vector<std::string> projects;
    projects.reserve(kProjects);
    for (int i = 0; i < kProjects; ++i) {
        projects.push_back(
            (folder.dir / ("oferta" + std::to_string(1000 + i) + ".lotrix")).string());
    }
    const auto writeVersion = [&](int version) {
        const std::string text = projectText(folder, "WERSJA" + std::to_string(10 + version));
        for (const std::string& project : projects) {
            test::writeBytes(project, text);
        }
    };
    writeVersion(0);
    runBatch(true, folder, projects, out);
    std::vector<std::string> args = {"--marketplace", "--data-dir", folder.dataDir.string(),
                                     "--project"};
    args.insert(args.end(), projects.begin(), projects.end());
    args.insert(args.end(), {"--output-dir", out.string()});
    struct Moment {
        bool renaming; // else when the first temporary file appears
        int afterMs;
    };
    const Moment kMoments[] = {{false, 0}, {false, 5}, {true, 0}, {true, 0},
                               {true, 0},  {true, 1},  {true, 2}, {false, 60}};
    for (std::size_t round = 0; round < std::size(kMoments); ++round) {
        const Moment& moment = kMoments[round];
        writeVersion(static_cast<int>(round) + 1);
        const pid_t child = test::startQuietly(LOTRIX_PROGRAM, args);
        ASSERT_GT(child, 0);
        int status = 0;
        bool ended = false;
        int most = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            const int count = temporaryCount(out);
            if (moment.renaming ? count < most : count > 0) {
                break;
            }
            most = std::max(most, count);
            if (::waitpid(child, &status, WNOHANG) == child) {
                ended = true;
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(moment.afterMs));
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        runBatch(true, folder, {projects.front()}, out);
        EXPECT_EQ(temporaryCount(out), 0) << round;
        EXPECT_EQ(test::entryCount(out), 2 * kProjects) << round;
        for (const std::string& project : projects) {
            const std::string name = outputName(project);
            const int page = versionOf(out / (name + ".html"));
            EXPECT_GT(page, 0) << name;
            EXPECT_EQ(page, versionOf(out / (name + ".json"))) << name << ", round " << round;
        }
    }
}

// Through the program: what it says of arguments it refuses or files it
// cannot read quotes them escaped, one line a message.
TEST(HostileArguments, QuotedArgumentsAreShownEscaped) {
    const fs::path scratch = test::freshDataDir("hostile-arguments");
    struct Row {
        std::vector<std::string> args;
        std::string firstLine;
    };
    const Row rows[] = {
        {{"--page", "--x\nBłąd: \x1b[2J"}, "lotrix: nieznany argument: --x\\nBłąd: \\x1b[2J"},
        {{"--check", "/nie/ma\n\xE2\x80\xAE.json"}, "Błąd: Nie ma pliku: /nie/ma \\u202e.json"},
    };
    for (const Row& row : rows) {
        const test::ProgramOutcome run = test::runProgram(LOTRIX_PROGRAM, row.args, scratch);
        EXPECT_EQ(linesOf(run.err).front(), row.firstLine) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("\xE2\x80\xAE"), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace lotrix
