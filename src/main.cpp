#include "fatal.hpp"
#include "run.hpp"

// The command line is ignored: everything the host knows is compiled in.
int main() {
    try {
        zahlenhain::run();
    } catch (const zahlenhain::fatal_error& failure) {
        zahlenhain::die(failure);
    }
    return 0;
}
