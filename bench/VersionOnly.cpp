// The least a program can start with: prints a version line and ends. The
// whole-process benchmark measures the page mode's start against it.
#include <iostream>

int main() {
    std::cout << "lotrix 2.0\n";
    return 0;
}
