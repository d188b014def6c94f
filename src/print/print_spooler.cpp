/*
 * Keeps the one shared print spooler in a function-local static, created on first use and null
 * until one is installed.
 */
#include "print/print_spooler.hpp"

namespace spulora {

namespace {
std::shared_ptr<PrintSpooler>& installed() {
    static std::shared_ptr<PrintSpooler> spooler;
    return spooler;
}
}  // namespace

void installPrintSpooler(std::shared_ptr<PrintSpooler> spooler) {
    installed() = std::move(spooler);
}

std::shared_ptr<PrintSpooler> installedPrintSpooler() {
    return installed();
}

}  // namespace spulora
