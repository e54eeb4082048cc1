#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace lotrix::test {

// The stand-in of the marketplace's hosts (stand_in_server.py) on a free
// loopback port, for one test; it ends with the object, or by itself after
// its time limit. The programs the test starts reach it, and only it: the
// base, the keys' folder and the registration are set in the environment,
// and no desktop secret store is reachable.
class StandInServer {
public:
    StandInServer(const std::string& name, const nlohmann::json& config);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // What the site holds now: offers, uploads, the secrets it gave, the requests.
    nlohmann::json state() const;
    // Where the keys of the environment are kept.
    std::filesystem::path keysFile(const std::string& environment = "production") const;

private:
    std::filesystem::path m_dir;
    FILE* m_process = nullptr;
    int m_port = 0;
    long m_pid = 0;
};

} // namespace lotrix::test
