#pragma once

#include <QMessageBox>

// The notice after a downloaded CAN base has replaced the local one: the new
// version and a "Список изменений" link. The link does not open anything by
// itself: it asks for the change list of the CAN base and closes the notice.
// Shown window-modal with open(); it deletes itself when closed.
class CanBaseUpdatedBox : public QMessageBox
{
    Q_OBJECT

public:
    CanBaseUpdatedBox(const QString &version, QWidget *parent);

signals:
    // The change list of `origin` ("canbase") is wanted.
    void changelogRequested(const QString &origin);
};
