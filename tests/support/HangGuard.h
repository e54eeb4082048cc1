#pragma once

#ifndef _WIN32
#include <unistd.h>

namespace lotrix::test {

// A hang ends the test program after ten seconds instead of blocking the run.
class HangGuard {
public:
    HangGuard() { ::alarm(10); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

} // namespace lotrix::test
#endif
