#pragma once

#include <QMessageBox>

// The offer of a program update: version, size, a change list link and Yes /
// No. Not modal: the change list opens beside it and the box stays. Shown
// with show() (open() would make it window-modal); it deletes itself when
// closed.
class UpdateOfferBox : public QMessageBox
{
    Q_OBJECT

public:
    UpdateOfferBox(const QString &version, qint64 size, QWidget *parent);

signals:
    void changelogRequested(const QString &origin);
};
