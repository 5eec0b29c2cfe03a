#pragma once

#include "shell/programdialog.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class FtpClient;
class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QPushButton;
class QTemporaryFile;

// The list of CAN wiring schematics (PDF files) of the update server's FTP
// folder, marked by whether they are in the local schematics folder. A
// double click opens a downloaded one with the desktop's viewer or fetches
// one still to download and opens it; ticked entries are fetched as a batch.
// A frameless window dragged by its title strip, with an FTP connection of
// its own, made when it opens; its close button, Escape and the window's
// close end the connection and the window.
class CansShematicForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit CansShematicForm(QWidget *parent = nullptr);
    ~CansShematicForm() override;

    QListWidget *list() const { return shcmListWidget; }
    QProgressBar *progressBar() const { return dlProgressBar; }
    QPushButton *getSelectedButton() const { return getSelectedPushButton; }
    QPushButton *updateButton() const { return updateSchmListPushButton; }
    QLineEdit *filterLine() const { return searchSchmLineEdit; }
    QString folder() const { return schmDirPath; }
    bool isTransferring() const { return dlFile != nullptr; }
    // The context menu, ready to be shown.
    QMenu *contextMenu() const { return menu; }

public slots:
    void updateCanSchematicList();
    void openCanSchm(bool isDlFlag, QString schmFileName);
    void filterSchmList(QString txt);
    void updateCanSchmList();
    void canSchmClicked();
    void downloadCanSchmFile(QString fileName);
    void selectAllItems();
    void startBatch();

private:
    void ftpCommandFinished(int id, bool error);
    void addToList(const QString &name);
    void updateDataTransferProgress(qint64 readBytes, qint64 totalBytes);
    void endTransfer(bool error);
    void endBatch();
    void setControlsEnabled(bool enabled);
    void showSchmListContextMenu();
    void failed(const QString &text);
    void endConnection();

    QString schmDirPath;
    FtpClient *ftp = nullptr;
    QStringList ftpFileList;
    QStringList dlQueue;
    bool multiDlFlag = false;
    // The schematic being fetched, under a temporary name until it is
    // complete and reads as a PDF file.
    std::unique_ptr<QTemporaryFile> dlFile;
    QString dlName;
    QLineEdit *searchSchmLineEdit = nullptr;
    QListWidget *shcmListWidget = nullptr;
    QProgressBar *dlProgressBar = nullptr;
    QPushButton *getSelectedPushButton = nullptr;
    QPushButton *updateSchmListPushButton = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *openAction = nullptr;
    QMenu *menu = nullptr;
};
