#include "fatal.hpp"
#include "run.hpp"

#include <exception>

// The command line is ignored: everything the host knows is compiled in.
int main() {
    try {
        zahlenhain::run();
    } catch (const zahlenhain::fatal_error& failure) {
        zahlenhain::die(failure);
    } catch (const std::exception& failure) {
        // Anything else that escapes start-up (out of memory, say) ends with 101 all the same.
        zahlenhain::die(zahlenhain::fatal_error(failure.what(), ZAHLENHAIN_SOURCE_FILE, __LINE__));
    }
    return 0;
}
