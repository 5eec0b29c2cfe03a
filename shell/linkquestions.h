#pragma once

#include "link/linkquestion.h"

#include <QList>
#include <QObject>
#include <QPointer>

class DeviceInterface;
class QWidget;

// The window's side of the link's questions. Each question or notice the link
// raises is asked through Prompt from the event loop, never inside the link's
// own call, one at a time and in order; the choice goes back to the link. A
// question the link drops before it is asked is not asked at all.
class LinkQuestions : public QObject
{
    Q_OBJECT

public:
    // The boxes open over window, which also owns this object.
    LinkQuestions(DeviceInterface *link, QWidget *window);

private:
    void enqueue(const LinkQuestion &question);
    void drop(int id);
    void askNext();

    QPointer<DeviceInterface> link;
    QWidget *window = nullptr;
    QList<LinkQuestion> waiting;
    bool asking = false;
};
