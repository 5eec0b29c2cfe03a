#pragma once

#include "shell/featurecontroller.h"

#include "files/selectfileform.h"
#include "files/snapshotviewer.h"
#include "form/pageview.h"
#include "form/pagewidgets/fotocampage.h"
#include "link/devstates.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

class FsRequestRouter;

// The camera page's snapshots: "Передать или сохранить" has the tracker take
// a picture and send it to a recipient (a server or its own memory);
// "Получить снимок" has it take one into its memory, then reads it (by the
// path the tracker reports, or from the snapshot folder, the user picking one
// of several), shows it in a viewer from which it can be saved as a JPEG file
// and deletes it on the tracker. While that runs the button reads "Прервать".
class SnapshotController : public FeatureController
{
    Q_OBJECT

public:
    SnapshotController(const WindowContext &context, FsRequestRouter &fileSystem);

    void wire() override;

    bool isFetching() const { return fetching; }
    SelectFileForm *chooser() const { return fileChooser; }
    SnapshotViewer *viewer() const { return lastViewer; }

protected:
    void retranslate() override;

private:
    const PageView<FotocamPageWidgets> ui;

    void sendToRecipient();
    void fetchOrAbort();
    void abortFetch();
    void snapshotPathReported(const QString &path);
    bool loginForRead(DevStates state);
    void onSnapshotDone(DevStates state);
    void onReadFailed(DevStates state);
    bool readAfterLogin();
    void namesListed(const QStringList &names);
    void readFile(const QString &name);
    void readPath(const QString &path);
    void removeFile(const QString &name);
    bool fileRead();
    bool fileRemoved();
    void viewSnapshot();
    void saveOnPc();
    void restoreButtons();
    int comboValue(const QVariant &data) const;

    FsRequestRouter &fileSystem;
    QString snapshotDirectory;
    bool fetching = false;
    QString snapshotPath; // the tracker path the snapshot answer reported
    QString snapshotFileName;
    QByteArray snapshotData; // the picture read last, kept for saving
    QPointer<SelectFileForm> fileChooser;
    QPointer<SnapshotViewer> lastViewer;
};
