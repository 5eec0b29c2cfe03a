#include "monitor/livestatuscontroller.h"

#include "catalogue/db_worker.h"
#include "shell/linkstatereactions.h"

LiveStatusController::LiveStatusController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("liveStatus")),
      okPixmap(QStringLiteral(":/pict/svg/green_booble.svg")),
      errorPixmap(QStringLiteral(":/pict/svg/red_booble.svg"))
{
}

void LiveStatusController::wire()
{
    connect(this, &LiveStatusController::getStatusBits, catalogue, &DB_Worker::getStatusBits);
    readStatusBits();
    reactions->addReaction({DEV_DISCONNECTED}, this, &LiveStatusController::onDisconnected);
}

void LiveStatusController::reset()
{
    terminalStatusCode.clear();
    modemStatusCode.clear();
    rfidCount = 0;
    oneWireCount = 0;
    flsBleCount = 0;
    bleBeaconCount = 0;
    emit statusIconsClearNeeded();
    emit gsmLevelNeeded(-113);
    emit updateSflags(QStringLiteral("00000000"));
    emit updatePflags(QStringLiteral("00000000"));
    emit updateWAflags(QStringLiteral("0000000000000000"));
}

// Each record is kept under its own bit number.
void LiveStatusController::readStatusBits()
{
    const QMap<int, STATUS_STRUCT> bits = emit getStatusBits();
    statusTextMap.clear();
    for (int i = 0; i < bits.size(); ++i) {
        const STATUS_STRUCT record = bits.value(i);
        statusTextMap.insert(record.bitNumber, record);
    }
}

void LiveStatusController::onDisconnected(DevStates)
{
    emit updateModemStatusCode(QStringLiteral("0x00000000"));
}
