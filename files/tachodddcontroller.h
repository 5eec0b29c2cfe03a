#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/tachopage.h"
#include "link/devstates.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

class FsRequestRouter;
#include "files/selectfileform.h"

// The tachograph page's DDD files: "Передать на сервер" has the tracker read
// the driver card and send the file itself; "Сохранить" has it read the card
// into /flash/tacho/, then lists that folder (the user picks one of several
// files), reads the file, offers to save it under a name from the card and
// deletes it on the tracker once it is saved and read back intact.
class TachoDddController : public FeatureController
{
    Q_OBJECT

public:
    TachoDddController(const WindowContext &context, FsRequestRouter &fileSystem);

    void wire() override;

    bool isSaving() const { return saving; }
    SelectFileForm *chooser() const { return fileChooser; }

private:
    const PageView<TachoPageWidgets> ui;

    void sendToServer();
    void saveToPc();
    // The card of `slot` read and sent to `server`, or kept on the tracker
    // (-1) to be saved on the PC.
    void readCard(int slot, int server, bool save);
    bool loginForList(DevStates state);
    void onCardRead(DevStates state);
    void onReadFailed(DevStates state);
    bool listAfterLogin();
    void namesListed(const QStringList &names);
    void readFile(const QString &name);
    void removeFile(const QString &name);
    bool fileRead();
    bool fileRemoved();
    void saveFile();
    void endOperation();
    void setButtonsEnabled(bool enabled);

    FsRequestRouter &fileSystem;
    bool saving = false;
    QByteArray fileData;
    QString fileName;
    QPointer<SelectFileForm> fileChooser;
};
