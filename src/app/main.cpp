#include <csignal>

#include "app/main_program.hpp"

int main() {
    // Beyond a file-size limit a write fails and is reported in the error
    // box, like a full disk, instead of the signal ending the run with the
    // files half written.
    std::signal(SIGXFSZ, SIG_IGN);
    return app::kovgcmt();
}
