#pragma once

#include <QString>

// What a test needs from outside and cannot make itself, checked before it
// builds anything. The shipped files (the device catalogue above all) are
// found through ORVIK7XX_DATA_DIR, which CTest sets to the build folder; a
// window built without them has no catalogue, and the test would crash far
// from the cause.
namespace TestEnvironment {

// Empty when the shipped files are there; otherwise what is missing and how
// to run the test.
QString shippedFilesProblem();

} // namespace TestEnvironment

// Fails the running test function (initTestCase() or the one that builds the
// window) with the reason when the shipped files are missing.
#define REQUIRE_SHIPPED_FILES()                                                                                        \
    do {                                                                                                               \
        const QString shippedProblem = TestEnvironment::shippedFilesProblem();                                         \
        if (!shippedProblem.isEmpty())                                                                                 \
            QFAIL(qPrintable(shippedProblem));                                                                         \
    } while (false)
