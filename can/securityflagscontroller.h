#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/canlogpage.h"

class SecurityFlagsForm;

// The CAN log page's "decode the vehicle state" button: each press opens
// another vehicle state window, and every open window follows the live CAN
// log's three words.
class SecurityFlagsController : public FeatureController
{
    Q_OBJECT

public:
    explicit SecurityFlagsController(const WindowContext &context);

    void wire() override;

public slots:
    SecurityFlagsForm *showSecurityStateFlags();

signals:
    // To every open window (the live status's words, joined by the window's wiring).
    void updateSflags(QString flags);
    void updatePflags(QString flags);
    void updateWAflags(QString flags);

private:
    const PageView<CanLogPageWidgets> ui;
};
