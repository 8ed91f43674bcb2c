#pragma once

namespace zahlenhain {

// Builds the application and runs its event loop; in normal operation the loop ends the process.
void run();

} // namespace zahlenhain
