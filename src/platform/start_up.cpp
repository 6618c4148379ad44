// start_up.cpp: the process settings both programs make before anything else.
#include "platform/start_up.h"

#include <csignal>

namespace qarn {

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace qarn
