#include "answerfuzz.h"

#include <QLoggingCategory>

// libFuzzer entry points; see tests/README.md for how to build and run.

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    AnswerFuzz::prepareProcess(argc, argv);
    // Millions of answers: the link's log lines would only slow the run down.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\n*.info=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    AnswerFuzz::runInput(data, size);
    return 0;
}
