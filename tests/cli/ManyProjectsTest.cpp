/*
 * Runs the page and marketplace modes over several projects in one call and holds the result to
 * what each project gives alone. A prepared directory supplies good, broken, missing and
 * name-clashing projects; singleRun() collects the files and messages of one project, and the
 * batch must write the same bytes and the same messages with the project's path before each line.
 * Exit codes are part of the contract: 0 when all projects succeed, 1 when some fail, 2 when the
 * output directory cannot be used. The last tests cover a refused description, the two programs
 * run as processes, and the naming of outputs.
 */
#include "cli/ManyProjects.h"

#include "cli/PageMode.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectForms.h"
#include "support/ProgramRun.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace lotrix {
namespace {

namespace fs = std::filesystem;

// A directory of projects as a seller keeps them: two good ones (one with
// the data directory's keywords in its page), a broken one and one of
// another name's letters in another folder.
struct Projects {
    fs::path dataDir;
    fs::path dir;
    // The tests pick projects by position: 0 rower, 1 zly (broken), 2 brak (no such file), 3 kask,
    // 4 inne/Kask. A new project has to leave these places as they are.
    std::vector<std::string> files;
};

// Saves one form twice with changes in between, so a field not set again before the second save
// carries over from rower to kask.
Projects preparedProjects(const std::string& name) {
    Projects result;
    result.dataDir = test::freshDataDir(name);
    result.dir = result.dataDir / "projekty";
    fs::create_directories(result.dir / "inne");
    test::RecordingMessageSink sink;
    // These words stand in no project text, so finding one in a page shows that it came from this
    // file.
    test::writeBytes(result.dataDir / "slowa_kluczowe.txt", "szprychy\r\nprzerzutki\r\n");
    AuctionForm form = test::startedForm(test::appDirOf(result.dataDir));
    form.m_mainHeader = "Rower górski – okazja";
    form.m_description = "Rama <b>aluminiowa</b>.\nOdbiór: Łódź.";
    form.m_keywordsOn = 1;
    EXPECT_TRUE(ProjectFile::save((result.dir / "rower.lotrix").string(), form, {}, sink));
    form.m_keywordsOn = 0;
    form.m_mainHeader = "Kask „Lotos” 😀";
    form.m_description = "Rozmiar M, <a href=\"http://example.com\">tabela</a>.";
    EXPECT_TRUE(ProjectFile::save((result.dir / "kask.lotrix").string(), form, {}, sink));
    test::writeBytes(result.dir / "zly.lotrix", R"({"format": 1, "askSeller": "tak"})");
    // The copy lies in a folder of its own because a file system that ignores case could not hold
    // kask.lotrix and Kask.lotrix side by side.
    fs::copy_file(result.dir / "kask.lotrix", result.dir / "inne" / "Kask.lotrix");
    result.files = {(result.dir / "rower.lotrix").string(), (result.dir / "zly.lotrix").string(),
                    (result.dir / "brak.lotrix").string(), (result.dir / "kask.lotrix").string(),
                    (result.dir / "inne" / "Kask.lotrix").string()};
    return result;
}

// What each project gives on its own: the outputs of a single run, and its
// messages.
struct Single {
    int exitCode = 0;
    // Holds two files for a good project in the marketplace mode, one in the page modes, and none
    // after a failure.
    std::map<std::string, std::string> outputs; // file name → bytes
    std::string err;
};

// The ways to run many projects, each beside its single run.
struct Mode {
    const char* name;
    std::vector<std::string> extra;
    // Chooses the function to run, the suffix of the output and the number of files expected.
    bool marketplace;
};
// The emoji in the heading of kask has no place in windows-1250, so the second row also covers
// text that the encoding cannot hold.
const Mode kModes[] = {
    {"page", {"--page"}, false},
    {"pageInTheCodePage", {"--page", "--encoding", "windows-1250", "--layout", "3"}, false},
    {"marketplace", {"--marketplace"}, true},
};

// The mode's own options go first and --data-dir last, so a list of projects in `args` must be
// closed by another option, as --output-dir does in the batch calls.
std::vector<std::string> withOptions(const Mode& mode, const Projects& projects,
                                     std::vector<std::string> args) {
    args.insert(args.begin(), mode.extra.begin(), mode.extra.end());
    args.insert(args.end(), {"--data-dir", projects.dataDir.string()});
    return args;
}

// Works in a directory made fresh on each call, so whatever lies there afterwards came from this
// project. The file is named through outputName(), as the batch names its own, which lets the two
// sets be compared by file name.
Single singleRun(const Mode& mode, const Projects& projects, const std::string& project) {
    const fs::path out = test::freshDataDir("many-single");
    const std::string name = outputName(project);
    const fs::path file = out / (name + (mode.marketplace ? ".json" : ".html"));
    const CommandLine options = parseCommandLine(
        withOptions(mode, projects, {"--project", project, "--output", file.string()}));
    std::ostringstream sink;
    std::ostringstream err;
    Single single;
    single.exitCode = mode.marketplace ? runMarketplacePageMode(options, sink, err)
                                       : runPageMode(options, sink, err);
    single.err = err.str();
    // Reads the directory and not just `file`, because the marketplace mode writes a second file
    // beside the one named.
    for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
        single.outputs[entry.path().filename().string()] = test::readBytes(entry.path());
    }
    return single;
}

// Turns "a\nb\n" with the prefix "p: " into "p: a\np: b\n". Empty text gives no line at all, so a
// project without messages leaves no trace in the expected output.
std::string prefixed(const std::string& prefix, const std::string& lines) {
    std::string result;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        result += prefix + line + "\n";
    }
    return result;
}

class ManyProjects : public testing::TestWithParam<Mode> {};

INSTANTIATE_TEST_SUITE_P(Modes, ManyProjects, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<Mode>& param) {
                             return std::string(param.param.name);
                         });

TEST_P(ManyProjects, EachOutputIsTheSingleRunsAndEachFailureIsReported) {
    const Mode& mode = GetParam();
    const Projects projects = preparedProjects("many-table");
    const fs::path out = test::freshDataDir("many-out");
    std::vector<std::string> args = {"--project"};
    args.insert(args.end(), projects.files.begin(), projects.files.end());
    args.insert(args.end(), {"--output-dir", out.string()});
    const CommandLine options = parseCommandLine(withOptions(mode, projects, args));
    // An assertion that stops the test: with options that did not parse, the comparisons below
    // would say nothing about the batch.
    ASSERT_EQ(options.mode,
              mode.marketplace ? CommandLine::Mode::Marketplace : CommandLine::Mode::Page)
        << options.error;
    std::ostringstream err;
    const int exitCode =
        mode.marketplace ? runMarketplaceBatch(options, err) : runPageBatch(options, err);
    EXPECT_EQ(exitCode, 1);

    // The last project has the name of the fourth in other letters: it is
    // refused, not written over it.
    std::map<std::string, std::string> expected;
    std::string expectedErr;
    int failed = 0;
    // Stops before the last project, which would succeed alone and is refused only because of its
    // name.
    for (std::size_t i = 0; i + 1 < projects.files.size(); ++i) {
        const Single single = singleRun(mode, projects, projects.files[i]);
        expected.insert(single.outputs.begin(), single.outputs.end());
        expectedErr += prefixed(projects.files[i] + ": ", single.err);
        failed += single.exitCode != 0 ? 1 : 0;
        if (mode.marketplace) {
            EXPECT_EQ(single.outputs.size(), single.err.starts_with("Błąd") ? 0u : 2u)
                << projects.files[i];
        }
    }
    // The broken project and the missing one; the refused namesake makes the 3 of 5 in the closing
    // line.
    EXPECT_EQ(failed, 2);
    expectedErr += projects.files.back() +
                   ": Błąd: Pominięty: wynik o nazwie „Kask” ma już projekt " + projects.files[3] +
                   "\n";
    expectedErr += "Błąd: Projekty z błędem: 3 z 5\n";
    EXPECT_EQ(err.str(), expectedErr);

    // Both ways: every output is the single run's, and nothing else is there.
    std::map<std::string, std::string> written;
    for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
        written[entry.path().filename().string()] = test::readBytes(entry.path());
    }
    EXPECT_EQ(written.size(), mode.marketplace ? 4u : 2u);
    // Equal maps mean the same names and the same bytes, so a leftover temporary file would fail
    // here too.
    EXPECT_EQ(written, expected);
    if (!mode.marketplace) {
        // The word is plain ASCII, so the search works in both encodings. Indexing adds an empty
        // entry for a missing name, so it has to come after the comparison above.
        EXPECT_NE(written["rower.html"].find("szprychy"), std::string::npos);
        EXPECT_EQ(written["kask.html"].find("szprychy"), std::string::npos);
    }
}

TEST_P(ManyProjects, AllGoodIsExitZeroAndOldOutputsAreReplaced) {
    const Mode& mode = GetParam();
    const Projects projects = preparedProjects("many-good");
    const fs::path out = test::freshDataDir("many-good-out");
    const std::string suffix = mode.marketplace ? ".json" : ".html";
    // An old result under the name the batch will use; the byte comparison below fails if any of
    // it survives.
    test::writeBytes(out / ("rower" + suffix), "stara wersja");
    const CommandLine options = parseCommandLine(withOptions(
        mode, projects,
        {"--project", projects.files[0], projects.files[3], "--output-dir", out.string()}));
    std::ostringstream err;
    const int exitCode =
        mode.marketplace ? runMarketplaceBatch(options, err) : runPageBatch(options, err);
    EXPECT_EQ(exitCode, 0) << err.str();
    // Warnings and left-out pieces are said as in single runs, after each name.
    std::string expectedErr;
    for (const std::string& project : {projects.files[0], projects.files[3]}) {
        const Single single = singleRun(mode, projects, project);
        EXPECT_EQ(single.exitCode, 0) << project;
        expectedErr += prefixed(project + ": ", single.err);
        for (const auto& [file, bytes] : single.outputs) {
            EXPECT_EQ(test::readBytes(out / file), bytes) << file;
        }
    }
    EXPECT_EQ(err.str(), expectedErr);
    // The old file was replaced and not kept under another name: two projects give two files each
    // in the marketplace mode, one each otherwise.
    EXPECT_EQ(test::entryCount(out), mode.marketplace ? 4 : 2);
}

struct DirRow {
    const char* name;
    const char* given;     // below the scratch directory
    const char* startText; // of the message
};
// A path that runs through a plain file counts as missing; "not a directory" is said only when the
// path itself is the file.
const DirRow kOutputDirs[] = {
    {"missing", "brak", "Błąd: Nie ma katalogu wyników: "},
    {"plain file", "plik", "Błąd: To nie jest katalog: "},
    {"below a plain file", "plik/wyniki", "Błąd: Nie ma katalogu wyników: "},
};

TEST_P(ManyProjects, OutputDirectoryMustBeADirectory) {
    const Mode& mode = GetParam();
    const Projects projects = preparedProjects("many-dir");
    const fs::path scratch = test::freshDataDir("many-dir-scratch");
    test::writeBytes(scratch / "plik", "");
    for (const DirRow& row : kOutputDirs) {
        const std::string given = (scratch / row.given).string();
        const CommandLine options = parseCommandLine(
            withOptions(mode, projects, {"--project", projects.files[0], "--output-dir", given}));
        std::ostringstream err;
        const int exitCode =
            mode.marketplace ? runMarketplaceBatch(options, err) : runPageBatch(options, err);
        // A bad directory ends the whole run with 2 and a message without a project's path, unlike
        // the 1 for failed projects.
        EXPECT_EQ(exitCode, 2) << row.name;
        EXPECT_EQ(err.str(), row.startText + given + "\n") << row.name;
    }
    // Only "plik" is left: the batch did not create the missing directory.
    EXPECT_EQ(test::entryCount(scratch), 1);
}

// Through the programs, as a script runs them.
// A stored description refused when read is said and nothing of it is
// written; the other projects go as ever.
TEST(ManyProjectsMarketplace, ARefusedDescriptionWritesNoExport) {
    const Projects projects = preparedProjects("many-refused");
    std::string sections;
    // One section over the limit of 1000 that the message names.
    for (int i = 0; i < 1001; ++i) {
        sections += std::string(i == 0 ? "" : ",") + R"({"items": []})";
    }
    const fs::path refused = projects.dir / "za-duzy.lotrix";
    test::writeBytes(refused,
                     R"({"format": 1, "mainHeader": "Rower", "marketplace": {"sections": [)" +
                         sections + "]}}");
    const fs::path out = test::freshDataDir("many-refused-out");
    const CommandLine options =
        parseCommandLine({"--marketplace", "--project", projects.files[0], refused.string(),
                          "--output-dir", out.string(), "--data-dir", projects.dataDir.string()});
    std::ostringstream err;
    EXPECT_EQ(runMarketplaceBatch(options, err), 1);
    EXPECT_NE(err.str().find(refused.string() + ": BŁĄD: sections: Sekcji w opisie: 1001, to ponad "
                                                "1000"),
              std::string::npos)
        << err.str();
    EXPECT_TRUE(fs::exists(out / "rower.json"));
    EXPECT_FALSE(fs::exists(out / "za-duzy.json"));
    EXPECT_FALSE(fs::exists(out / "za-duzy.html"));
}

TEST(ManyProjectsProgram, BothProgramsWriteTheSamePages) {
    const Projects projects = preparedProjects("many-programs");
    const fs::path scratch = test::freshDataDir("many-programs-scratch");
    std::set<std::string> pages;
    for (const auto& [program, args] :
         std::vector<std::pair<const char*, std::vector<std::string>>>{
             {LOTRIX_PAGE_PROGRAM, {}}, {LOTRIX_PROGRAM, {"--page"}}}) {
        // Made anew for each program, so the page has to be read before the next pass.
        const fs::path out = test::freshDataDir("many-programs-out");
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--data-dir", projects.dataDir.string(), "--project",
                               projects.files[0], projects.files[2], "--output-dir", out.string()});
        const test::ProgramOutcome run = test::runProgram(program, all, scratch);
        EXPECT_EQ(run.exitCode, 1) << program;
        // The pages go to the directory, so standard output stays empty even though the run has a
        // failure to report.
        EXPECT_EQ(run.out, "") << program;
        EXPECT_EQ(run.err, projects.files[2] + ": Błąd: Nie ma pliku: " + projects.files[2] +
                               "\nBłąd: Projekty z błędem: 1 z 2\n")
            << program;
        EXPECT_EQ(test::entryCount(out), 1) << program;
        pages.insert(test::readBytes(out / "rower.html"));
    }
    // A set keeps equal texts once, so a size of 1 means both programs wrote the same bytes. The
    // length check then rules out two pages that agree because both are empty.
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_GT(pages.begin()->size(), 1000u);
}

// Only a final .lotrix is dropped, together with the folders; other endings stay. A file called
// just ".lotrix" keeps its name, since nothing would be left of it.
TEST(ManyProjectsNames, OutputNames) {
    const std::pair<const char*, const char*> rows[] = {
        {"projekty/rower.lotrix", "rower"},
        {"a b/Kask zimowy.lotrix", "Kask zimowy"},
        {"zapis.dk", "zapis.dk"},
        {"dir/.lotrix", ".lotrix"},
        {"rower.lotrix.bak", "rower.lotrix.bak"},
    };
    for (const auto& [path, name] : rows) {
        EXPECT_EQ(outputName(path), name) << path;
    }
}

} // namespace
} // namespace lotrix
