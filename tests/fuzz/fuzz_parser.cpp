#include "parserfuzz.h"

#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

// One libFuzzer target per parser: the build names the body with
// ORVIK7XX_FUZZ_TARGET (see tests/README.md). A broken rule aborts the run
// like a crash, so that libFuzzer keeps the input.

namespace {

const ParserFuzz::Target *body = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    ParserFuzz::prepareProcess(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\n*.info=false"));
    body = ParserFuzz::target(QStringLiteral(ORVIK7XX_FUZZ_TARGET));
    if (!body) {
        std::fprintf(stderr, "no fuzz body named %s\n", ORVIK7XX_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString problem = body->run(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", body->name, qPrintable(problem));
        std::abort();
    }
    return 0;
}
