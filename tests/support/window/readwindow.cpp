/*
 * Sets the language before the first case and takes the rig apart in order after each one.
 */
#include "readwindow.h"

#include "core/settings.h"

#include "testenvironment.h"

void ReadWindowTest::initTestCase()
{
    REQUIRE_SHIPPED_FILES();
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
}

void ReadWindowTest::cleanup()
{
    rig.window.reset(); // before its tracker
    rig = ReadWindow();
}
