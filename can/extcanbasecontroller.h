#pragma once

#include "shell/canbaseupload.h"
#include "shell/featurecontroller.h"

#include "can/canbasecodes.h"
#include "can/canconfig.h"
#include "form/pageview.h"
#include "form/pagewidgets/canbasepage.h"
#include "form/pagewidgets/extcanbasepage.h"
#include "link/devstates.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QString>

class ConfigAccess;
class FsRequestRouter;
class ModelSetupController;
class PollActivities;
class QCheckBox;
class QTimer;
#include "shell/resizabletableform.h"

// The external CAN base page: the vehicle programme chosen from the PC's CAN
// base, its parameters and bits with the transmit masks and live values,
// the table enlarged in a window of its own; the programme's upload to the
// tracker (on the button, and before a configuration write when the tracker
// runs another one); and a downloaded CAN base put in place of the old one.
class ExtCanBaseController : public FeatureController, public CanBaseUpload
{
    Q_OBJECT

public:
    // How long the file-system login may take, and then the transfer and load.
    static constexpr int loginBoundMs = 10000;
    static constexpr int uploadBoundMs = 120000;

    ExtCanBaseController(const WindowContext &context, FsRequestRouter &fileSystem, ConfigAccess &config,
                         ModelSetupController &modelSetup, PollActivities &statusPoll);
    void retranslate() override;

    void wire() override;

    bool isUploading() const { return uploading; }
    const QByteArray &heldProgramme() const { return programme; }
    ResizableTableForm *enlargedTable() const { return tableForm; }

public slots:
    // Uploads the chosen programme; endUploadExtCanBaseProg() follows either way.
    void startUpload();
    // Before a write: the chosen programme goes up first when the tracker
    // runs another one. True when an upload started.
    bool uploadWanted() const override;
    bool uploadBeforeWrite() override;
    // A downloaded CAN base takes the place of the local one.
    void replaceBase(const QByteArray &file);
    void toggleEnlargedTable();

signals:
    // The programme upload has ended, loaded or not.
    void endUploadExtCanBaseProg();
    // The enlarged table window opened or closed: the live values are asked
    // while it is open, whatever the page.
    void enlargedTableSwitched(bool open);
    // The notice of a new CAN base asks for the change list (`origin`: which one).
    void changelogNeeded(const QString &origin);

private:
    const PageView<ExtCanBasePageWidgets, CanBasePageWidgets> ui;

    void programmeChanged(int index);
    void buildTable();
    QMap<int, QCheckBox *> maskBoxes() const;
    CanBaseCodes::MaskBlocks trackerMasks() const;
    void fill();
    void applyMasks();
    void recordMasks();
    void recordEnable();
    void showValues(const QMap<QString, QString> &values);
    void layOutGroup();
    void restoreTable();
    void fillProgrammes(const QString &version);

    bool programmeReady();
    void beginUpload();
    bool checkProgramFile();
    void fileChecked(bool exists);
    void onProgramLoaded(DevStates state);
    void onUploadBroken(DevStates state);
    void endUpload(const QString &failure);
    void showPage(int page);

    FsRequestRouter &fileSystem;
    CanConfig config;
    ConfigAccess &configSource;
    ModelSetupController &modelSetup;
    PollActivities &statusPoll;
    QByteArray programme;
    bool uploading = false;
    bool loggingIn = false;
    bool awaitingExistence = false;
    // Bounds the login, then the transfer and load.
    QTimer *uploadTimer = nullptr;
    // The tracker folder the programme file goes to, when its setting is sound.
    QString programFolder;
    QPointer<ResizableTableForm> tableForm;
};
