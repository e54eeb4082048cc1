/*
 * Checks how hasSessionBus decides from a bus address and a runtime directory, both passed in as
 * arguments. The directories are made first, with a real socket, a directory or nothing under the
 * name bus, and a table of cases then runs over them.
 */
#include "app/SessionBus.h"

#include "support/TestDataDir.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening socket at `path`, as a session's bus has it.
int bindSocket(const std::filesystem::path& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies one byte less than the array holds; the zeroed struct supplies the closing zero.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // Binding creates the socket file at the path. The caller owns the returned descriptor and
    // closes it.
    EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return socket;
}

TEST(SessionBus, IsFoundByItsAddressOrTheSocketInTheRuntimeDirectory) {
    const std::filesystem::path withBus = lotrix::test::freshDataDir("session-bus");
    const int socket = bindSocket(withBus / "bus");
    const std::filesystem::path withFile = lotrix::test::freshDataDir("session-bus-file");
    // The name alone must not be enough: what lies there has to be a socket.
    std::filesystem::create_directory(withFile / "bus");
    const std::filesystem::path empty = lotrix::test::freshDataDir("session-bus-none");

    struct Case {
        const char* name;
        std::string address;
        std::string runtimeDir;
        bool found;
    };
    // A given address counts by itself; its row names no runtime directory.
    const Case cases[] = {
        {"address given", "unix:path=/run/user/1000/bus", "", true},
        {"socket in the runtime directory", "", withBus.string(), true},
        {"no socket but a directory named bus", "", withFile.string(), false},
        {"runtime directory without the socket", "", empty.string(), false},
        {"neither", "", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lotrix::hasSessionBus(c.address, c.runtimeDir), c.found) << c.name;
    }
    ::close(socket);
}

} // namespace
