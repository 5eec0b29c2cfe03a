#!/usr/bin/python3
"""Shows that check_layering.py finds what it is there to find."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402


class CheckLayering(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        return root

    def test_includes(self):
        cases = [
            ("link/a.cpp", '#include "shell/mainwindow.h"\n', True),
            ("link/a.cpp", '#include <monitor/statuspage.h>\n', True),
            ("link/a.cpp", '  #  include "../form/mainwindowform.h"\n', True),
            ("link/a.cpp", '#include "ui_selectdeviceform.h"\n', True),
            ("commands/a.cpp", '#include "commands/records.h"\n#include <QString>\n', False),
            ("catalogue/a.cpp", '#include "commands/records.h"\n', False),
            ("link/a.cpp", '#include "core/scripts.h"\n', False),
            ("link/a.cpp", '#include "link/linkcore.h"\n', False),
            ("commands/a.cpp", '#include "link/linkcore.h"\n', False),
            # core/ stands below every other folder, the protocol side included.
            ("core/a.cpp", '#include "core/settings.h"\n#include <QString>\n#include <sodium.h>\n', False),
            ("core/a.cpp", '#include "link/linkcore.h"\n', True),
            ("core/sub/a.h", '#include <commands/records.h>\n', True),
            ("core/a.h", '#include "../catalogue/db_worker.h"\n', True),
            ("core/a.cpp", '#include "shell/widgetindex.h"\n', True),
            ("core/a.cpp", '#include "tests/support/promptscript.h"\n', True),
            ("commands/a.cpp", '#include "app/windowcontrollers.h"\n', True),
            # link/ stands below commands/: it includes none of its headers.
            ("link/a.cpp", '#include "commands/records.h"\n#include <QString>\n', True),
            ("link/a.h", '#include "../commands/commandid.h"\n', True),
            ("link/sub/a.h", '#include <commands/batchexchange.h>\n', True),
            # A feature folder stands on itself, shell/, form/ and the protocol side.
            ("can/a.cpp", '#include "can/canconfig.h"\n#include "ui_canform.h"\n', False),
            ("can/a.cpp", '#include "shell/configaccess.h"\n#include "form/pageview.h"\n', False),
            ("monitor/a.cpp", '#include "catalogue/db_worker.h"\n#include "commands/records.h"\n', False),
            ("fuel/a.h", '#include "core/clock.h"\n#include "link/devstates.h"\n#include <QList>\n', False),
            ("can/a.cpp", '#include "config/configcontroller.h"\n', True),
            ("monitor/a.h", '#include <fuel/flsparams.h>\n', True),
            ("history/sub/a.cpp", '  #  include "../monitor/mountingcontroller.h"\n', True),
            ("online/a.cpp", '#include "app/windowcontrollers.h"\n', True),
            # shell/ stands below every feature; app/ wires them all.
            ("shell/a.cpp", '#include "shell/b.h"\n#include "form/pagewidgets/frame.h"\n', False),
            ("shell/a.cpp", '#include "monitor/statuspollcontroller.h"\n', True),
            ("shell/a.h", '#include "config/configcontroller.h"\n', True),
            ("form/a.cpp", '#include "can/canwidgets.h"\n', True),
            ("app/a.cpp", '#include "can/canbasecontroller.h"\n#include "config/configcontroller.h"\n', False),
            # services/ stands on the protocol side alone; shell/ and the
            # features stand on it, form/ and the protocol side do not.
            ("services/a.cpp", '#include "services/b.h"\n#include "commands/records.h"\n#include <QTimer>\n', False),
            ("services/a.cpp", '#include "shell/mainwindow.h"\n', True),
            ("services/sub/a.h", '#include "../form/mainwindowform.h"\n', True),
            ("services/a.cpp", '#include "config/configcontroller.h"\n', True),
            ("services/a.cpp", '#include <app/windowcontrollers.h>\n', True),
            ("services/a.cpp", '#include "ui_debugform.h"\n', True),
            ("shell/a.cpp", '#include "services/opener.h"\n', False),
            ("fuel/a.cpp", '#include "services/fuelsamples.h"\n#include "shell/mainwindow.h"\n', False),
            ("app/a.cpp", '#include "services/fsrequestrouter.h"\n', False),
            ("form/a.cpp", '#include "services/opener.h"\n', True),
            ("link/a.cpp", '#include "services/download.h"\n', True),
            ("core/a.h", '#include <services/statusmask.h>\n', True),
            # The whole form is the window's own unit's; the rest of the window
            # side holds the structs of its pages.
            ("can/a.cpp", '#include "form/pageview.h"\n#include "form/pagewidgets/canfilterpage.h"\n', False),
            ("can/a.cpp", '#include "form/mainwindowform.h"\n', True),
            ("fuel/sub/a.h", '#include "../form/mainwindowform.h"\n', True),
            ("monitor/a.cpp", '#include <ui_mainwindow.h>\n', True),
            ("shell/a.cpp", '#include "form/mainwindowform.h"\n', True),
            ("shell/mainwindow_state.cpp", '#include "form/mainwindowform.h"\n', True),
            ("shell/mainwindow.cpp", '#include "form/mainwindowform.h"\n', False),
            ("app/a.cpp", '#include "form/mainwindowform.h"\n', True),
            ("form/a.cpp", '#include "form/mainwindowform.h"\n#include "ui_mainwindow.h"\n', False),
            ("config/a.cpp", '#include "ui_authenticationform.h"\n', False),
        ]
        for path, text, found in cases:
            with self.subTest(path=path, text=text):
                root = self.tree({path: text, "shell/b.cpp": '#include "shell/c.h"\n'})
                self.assertEqual(bool(check_layering.include_problems(root)), found)

    def test_link_libraries(self):
        cases = [
            ("Qt5::Core\nQt5::Network\n", False),
            ("Qt5::Core\nQt5::Widgets\n", True),
            ("/usr/lib/x86_64-linux-gnu/libQt5Gui.so.5\n", True),
            ("", True),
        ]
        for listing, found in cases:
            with self.subTest(listing=listing):
                root = self.tree({"links.txt": listing})
                self.assertEqual(bool(check_layering.link_problems(os.path.join(root, "links.txt"))), found)


if __name__ == "__main__":
    unittest.main()
