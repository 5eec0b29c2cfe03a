#pragma once

#include "shell/featurecontroller.h"

#include "can/canconfig.h"
#include "can/canlivecontrols.h"
#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/interfacespage.h"

#include <QList>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class CanInterfaceEdits;
class ConfigAccess;
class QCheckBox;
class QComboBox;
class QPushButton;

// The CAN0 and CAN1 interfaces on the interfaces page: their mode, speed and
// active mode as configuration values, the bus speed detected by the
// tracker, and the values applied at once as the tracker's current settings
// or reset to its stored configuration. Each interface's edit state is the
// configuration's (CanInterfaceEdits); the page shows it and moves it with
// the answers to applying and discarding.
class CanInterfacesController : public FeatureController
{
    Q_OBJECT

public:
    static constexpr int InterfaceCount = 2;

    CanInterfacesController(const WindowContext &context, ConfigAccess &config);

    void wire() override;

    CanCurrentState state(int interface) const;
    // What the tracker runs as current settings, as far as the window knows.
    can_params_t confirmed(int interface) const;

public slots:
    void detectBaud(int interface);
    void apply(int interface);
    void discard(int interface);

private:
    const PageView<InterfacesPageWidgets> ui;

    // One interface's widgets, configuration group and state.
    struct Bus
    {
        int number = 0;
        QString group;  // "can" or "can1"
        QString prefix; // of its fields: "can" or "can1"
        QComboBox *mode = nullptr;
        QComboBox *speed = nullptr;
        QCheckBox *active = nullptr;
        QPushButton *detect = nullptr;
        std::unique_ptr<CanControlsView> controls;
        bool detecting = false;
    };

    Bus &busOf(int interface) { return bus[std::size_t(interface)]; }
    QString field(const Bus &b, const char *name) const { return b.prefix + QLatin1String(name); }
    can_params_t shown(const Bus &b) const;
    can_params_t stored(const Bus &b) const;
    void detected(int interface, const QString &baud);
    void detectionFailed(int interface);
    void detectionAnswered(quint16 commandId);
    void request(int interface, CanCurrentState waiting, LinkAction action, std::function<void()> send);
    void setAnswer(int interface, bool status, const can_params_t &params);
    void resetAnswer(int interface, bool status);
    void showUnmarked();
    void setDetectionControls(bool enabled);

    CanConfig config;
    ConfigAccess &configSource;
    CanInterfaceEdits &edits;
    std::array<Bus, InterfaceCount> bus;
    // What a speed detection turned off, to turn on again at its end.
    QList<QPointer<QWidget>> detectionLocked;
};
