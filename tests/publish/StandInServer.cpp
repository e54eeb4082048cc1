/*
 * Runs a Python server as a child process for one test. The constructor writes its config, starts
 * it, reads back its port and pid, then sets the environment that programs started later inherit.
 */
#include "StandInServer.h"

#include "support/TestDataDir.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace lotrix::test {

StandInServer::StandInServer(const std::string& name, const nlohmann::json& config)
    : m_dir(freshDataDir(name)) {
    writeBytes(m_dir / "config.json", config.dump());
    const std::string command = "python3 '" + sourceFile("publish/stand_in_server.py").string() +
                                "' '" + (m_dir / "config.json").string() + "' '" +
                                (m_dir / "state.json").string() + "'";
    m_process = ::popen(command.c_str(), "r");
    // The read blocks until the script prints its port and pid, so base() has a real port before
    // the environment uses it. A script that exits early gives fewer than two numbers.
    if (m_process == nullptr || std::fscanf(m_process, "%d %ld", &m_port, &m_pid) != 2) {
        throw std::runtime_error("the stand-in server did not start");
    }
    ::setenv("LOTRIX_ALLEGRO_BASE_URL", base().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (m_dir / "config").string().c_str(), 1);
    ::setenv("LOTRIX_ALLEGRO_SOFTWARE_STATEMENT_ID", "ssid-test", 1);
    // The stand-in asks for no waits, and the program takes them without its floor.
    ::setenv("LOTRIX_ALLEGRO_PACE", "quick", 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::unsetenv("LOTRIX_ALLEGRO_CLIENT_ID");
    ::unsetenv("LOTRIX_ALLEGRO_CLIENT_SECRET");
}

StandInServer::~StandInServer() {
    // The signal goes first because pclose waits for the child to exit.
    if (m_pid > 0) {
        ::kill(static_cast<pid_t>(m_pid), SIGTERM);
    }
    if (m_process != nullptr) {
        ::pclose(m_process);
    }
}

// Parses the file afresh on each call, so an earlier result does not follow later requests.
nlohmann::json StandInServer::state() const {
    return nlohmann::json::parse(readBytes(m_dir / "state.json"));
}

std::filesystem::path StandInServer::keysFile(const std::string& environment) const {
    return m_dir / "config" / "lotrix" / ("allegro-" + environment + ".json");
}

} // namespace lotrix::test
