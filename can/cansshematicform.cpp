/*
 * Shows the schematics in a list and drives one FTP client through connect, login, change folder
 * and list, each command sent once ftpCommandFinished reports the end of the one before. Names
 * gather in ftpFileList, and updateCanSchmList turns them into entries, or shows the local files
 * if the server gave no usable name. A download goes into the temporary file held by dlFile, which
 * also marks a transfer as running. endTransfer puts that file in place, then fetches the next
 * name in dlQueue or, after a single download, opens the schematic.
 */
#include "can/cansshematicform.h"

#include "can/canschematics.h"
#include "core/filewrite.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "can/ftpclient.h"
#include "shell/framelessdrag.h"
#include "services/opener.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryFile>

namespace {

constexpr int TitleBandHeight = 32;
const char kBarStyle[] = "QProgressBar {background-color: rgb(202, 209, 221); border: 1px solid rgb(179, 185, 195); "
                         "font: 11px \"PT Sans\";} QProgressBar::chunk {background-color: rgb(19, 26, 32);}";

// The user-checkable flag is what marks an entry as still to fetch. The tick itself cannot tell,
// because updateCanSchmList ticks local files as well.
bool toDownload(const QListWidgetItem *item)
{
    return item->flags() & Qt::ItemIsUserCheckable;
}

// The shown text has lost its underscores and its ending, so the real file name is kept as user
// data and read from there.
QString fileNameOf(const QListWidgetItem *item)
{
    return item->data(Qt::UserRole).toString();
}

} // namespace

CansShematicForm::CansShematicForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      schmDirPath(CanSchematics::localFolder())
{
    setObjectName(QStringLiteral("CansShematicForm"));
    setWindowTitle(tr("Dialog"));
    setFixedSize(450, 543);

    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("canSchmFormTitleWidget"));
    titleWidget->setGeometry(0, 0, 451, 24);
    auto *titleLabel = new QLabel(QStringLiteral("    ") + tr("Список схем подключения CAN"), titleWidget);
    titleLabel->setObjectName(QStringLiteral("canSchmFormTitleLabel"));
    titleLabel->setGeometry(1, 1, 201, 22);
    auto *closeButton = new QPushButton(titleWidget);
    closeButton->setObjectName(QStringLiteral("closeCanSchmFormButton"));
    closeButton->setGeometry(427, 1, 22, 22);
    closeButton->setIcon(QIcon(QStringLiteral(":/pict/svg/close.svg")));
    closeButton->setFocusPolicy(Qt::NoFocus);

    searchSchmLineEdit = new QLineEdit(this);
    searchSchmLineEdit->setObjectName(QStringLiteral("searchSchmLineEdit"));
    searchSchmLineEdit->setGeometry(10, 30, 431, 20);
    shcmListWidget = new QListWidget(this);
    shcmListWidget->setObjectName(QStringLiteral("shcmListWidget"));
    shcmListWidget->setGeometry(10, 60, 431, 426);
    shcmListWidget->setAlternatingRowColors(true);
    shcmListWidget->setIconSize(QSize(16, 16));
    // Entries are ordered by their shown text, so a row number says nothing about the position of
    // a name in ftpFileList.
    shcmListWidget->setSortingEnabled(true);
    shcmListWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    dlProgressBar = new QProgressBar(this);
    dlProgressBar->setObjectName(QStringLiteral("dlProgressBar"));
    dlProgressBar->setGeometry(10, 490, 431, 12);
    dlProgressBar->setValue(0);
    dlProgressBar->setTextVisible(false);
    dlProgressBar->setAlignment(Qt::AlignCenter);
    dlProgressBar->setStyleSheet(QLatin1String(kBarStyle));
    getSelectedPushButton = new QPushButton(tr("Загрузить отмеченные"), this);
    getSelectedPushButton->setObjectName(QStringLiteral("getSelectedPushButton"));
    getSelectedPushButton->setGeometry(10, 510, 146, 24);
    updateSchmListPushButton = new QPushButton(tr("Обновить список"), this);
    updateSchmListPushButton->setObjectName(QStringLiteral("updateSchmListPushButton"));
    updateSchmListPushButton->setGeometry(325, 510, 116, 24);

    connect(searchSchmLineEdit, &QLineEdit::textChanged, this, &CansShematicForm::filterSchmList);
    connect(shcmListWidget, &QListWidget::doubleClicked, this, &CansShematicForm::canSchmClicked);
    connect(shcmListWidget, &QWidget::customContextMenuRequested, this, &CansShematicForm::showSchmListContextMenu);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &CansShematicForm::endConnection);
    connect(getSelectedPushButton, &QPushButton::clicked, this, &CansShematicForm::startBatch);
    connect(updateSchmListPushButton, &QPushButton::clicked, this, &CansShematicForm::updateCanSchematicList);

    openAction = new QAction(tr("Открыть"), this);
    selectAllAction = new QAction(tr("Выбрать всё"), this);
    connect(openAction, &QAction::triggered, this, &CansShematicForm::canSchmClicked);
    connect(selectAllAction, &QAction::triggered, this, &CansShematicForm::selectAllItems);
    menu = new QMenu(this);
    menu->addAction(openAction);
    menu->addAction(selectAllAction);
    FramelessDrag::install(this, TitleBandHeight);

    // Busy until the list has come.
    dlProgressBar->setMaximum(0);
    ftp = new FtpClient(this);
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    if (proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::Socks5Proxy)
        ftp->setProxy(proxy);
    // The signals are connected before the first command goes out, because the result of each
    // command is what starts the next one.
    connect(ftp, &FtpClient::commandFinished, this, &CansShematicForm::ftpCommandFinished);
    connect(ftp, &FtpClient::listInfo, this, &CansShematicForm::addToList);
    connect(ftp, &FtpClient::dataTransferProgress, this, &CansShematicForm::updateDataTransferProgress);
    const QString host = settingValue(QStringLiteral("UpdateServer"), QStringLiteral("IP")).toString();
    // A missing or unreadable setting converts to 0, and the standard FTP port 21 is used instead.
    const quint16 port = quint16(settingValue(QStringLiteral("UpdateServer"), QStringLiteral("FtpPort")).toUInt());
    ftp->connectToHost(host, port ? port : 21);
}

CansShematicForm::~CansShematicForm() = default;

// ---- The FTP exchange ----

void CansShematicForm::failed(const QString &text)
{
    // A maximum of 0 makes the bar show a busy animation; 1 ends it.
    dlProgressBar->setMaximum(1);
    // The limit hit or the network's own text.
    const QString reason = ftp->reason();
    Prompt::critical(this, tr("Ошибка"), reason.isEmpty() ? text : text + QStringLiteral(": ") + reason);
    // If the connection failed before any name came, ftpFileList is empty and this rebuild lists
    // the local files, which can then still be opened offline.
    updateCanSchmList();
}

void CansShematicForm::ftpCommandFinished(int, bool error)
{
    const FtpClient::Command command = ftp->currentCommand();
    qDebug().noquote() << QStringLiteral("Ftp command num: %1 error state: %2/C:14")
                              .arg(int(command))
                              .arg(error ? QStringLiteral("true") : QStringLiteral("false"));
    switch (command) {
    case FtpClient::ConnectToHost:
    case FtpClient::Login:
        if (error) {
            failed(tr("Ошибка подключения к серверу"));
        } else if (command == FtpClient::ConnectToHost) {
            const QString account = CanSchematics::account();
            ftp->login(account, account);
        } else {
            ftp->cd(CanSchematics::serverFolder());
        }
        break;
    case FtpClient::Cd:
        if (error) {
            failed(tr("Ошибка получения списка схем"));
        } else {
            // addToList only appends, so names from an earlier listing have to go before a new one
            // starts.
            ftpFileList.clear();
            ftp->list();
        }
        break;
    case FtpClient::List:
        if (error) {
            failed(tr("Ошибка получения списка схем"));
        } else {
            // The names come one by one through addToList; only the end of the command tells that
            // the list is complete and can be shown.
            dlProgressBar->setMaximum(1);
            updateCanSchmList();
        }
        break;
    case FtpClient::Get:
        endTransfer(error);
        break;
    default:
        break;
    }
}

void CansShematicForm::addToList(const QString &name)
{
    ftpFileList.append(name);
}

// ---- The list ----

void CansShematicForm::updateCanSchmList()
{
    // All entries are made anew, so ticks set by the user are lost, and a schematic fetched since
    // the last rebuild now shows as local.
    shcmListWidget->clear();
    QDir().mkpath(schmDirPath);
    const QStringList local = CanSchematics::localNames(schmDirPath);
    QStringList server;
    for (const QString &name : qAsConst(ftpFileList)) {
        // Only plain PDF names: a name from the server becomes a local path.
        if (CanSchematics::acceptedName(name))
            server.append(name);
    }
    // Judged by the accepted names, not the raw ones: a listing of just "." and "readme.txt"
    // counts as empty and the local files are shown.
    const bool serverListed = !server.isEmpty();
    for (const QString &name : serverListed ? server : local) {
        auto *item = new QListWidgetItem(CanSchematics::shownText(name));
        item->setData(Qt::UserRole, name);
        // With a.pdf and b.pdf on the server and only a.pdf in the folder, a.pdf gets a fixed tick
        // and b.pdf an empty box the user can tick. Once the server has listed something, a file
        // that exists only locally gets no entry.
        if (!serverListed || local.contains(name)) {
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setCheckState(Qt::Checked);
        } else {
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            item->setCheckState(Qt::Unchecked);
        }
        shcmListWidget->addItem(item);
    }
    // New entries start out visible, so the search text still in the line has to be applied again.
    filterSchmList(searchSchmLineEdit->text());
}

void CansShematicForm::filterSchmList(QString txt)
{
    for (int row = 0; row < shcmListWidget->count(); ++row) {
        QListWidgetItem *item = shcmListWidget->item(row);
        // Hiding keeps an entry and its tick, and selectAllItems and startBatch go over hidden
        // rows too. An empty search text is contained in every entry and shows them all.
        item->setHidden(!item->text().contains(txt, Qt::CaseInsensitive));
    }
}

void CansShematicForm::selectAllItems()
{
    for (int row = 0; row < shcmListWidget->count(); ++row) {
        QListWidgetItem *item = shcmListWidget->item(row);
        if (toDownload(item))
            item->setCheckState(Qt::Checked);
    }
}

void CansShematicForm::updateCanSchematicList()
{
    dlProgressBar->setMaximum(0);
    shcmListWidget->clear();
    ftpFileList.clear();
    // Only the listing is sent again, in the folder entered by the earlier cd; the List case of
    // ftpCommandFinished then refills the list and ends the busy bar.
    ftp->list();
}

void CansShematicForm::showSchmListContextMenu()
{
    menu->popup(QCursor::pos());
}

// ---- Opening and fetching ----

void CansShematicForm::canSchmClicked()
{
    const QListWidgetItem *item = shcmListWidget->currentItem();
    if (!item)
        return;
    openCanSchm(!toDownload(item), fileNameOf(item));
}

void CansShematicForm::openCanSchm(bool isDlFlag, QString schmFileName)
{
    if (!CanSchematics::acceptedName(schmFileName))
        return;
    if (!isDlFlag) {
        qDebug().noquote() << "Need download!";
        downloadCanSchmFile(schmFileName);
        return;
    }
    qDebug().noquote() << "File: " + schmFileName;
    Opener::openFile(schmDirPath + schmFileName);
}

void CansShematicForm::downloadCanSchmFile(QString fileName)
{
    // One transfer at a time: while dlFile is held, a further call does nothing. endTransfer
    // therefore has to release dlFile before it asks for the next file of a batch.
    if (dlFile || !CanSchematics::acceptedName(fileName))
        return;
    const QString path = schmDirPath + fileName;
    qDebug().noquote() << "CAN schm pdf path: " + path;
    QDir().mkpath(schmDirPath);
    // The temporary file lies in the same folder as its final name, and its ".part" ending keeps
    // it out of localNames while it is incomplete.
    auto file = std::make_unique<QTemporaryFile>(schmDirPath + QStringLiteral(".download-XXXXXX.part"));
    if (!file->open()) {
        const QString problem = file->errorString();
        // This may be a later file of a batch, with the controls still disabled from the one
        // before, so the batch is dropped and the controls come back on here.
        endBatch();
        setControlsEnabled(true);
        Prompt::critical(this, tr("Ошибка"), tr("Ошибка сохранения файла %1: %2.").arg(fileName, problem));
        return;
    }
    dlFile = std::move(file);
    // The result of the Get command carries no file name, so endTransfer takes it from here.
    dlName = fileName;
    setControlsEnabled(false);
    // The client gets a plain pointer while dlFile stays the owner, so the file must live until
    // the transfer has ended or been aborted.
    ftp->get(fileName, dlFile.get(), FtpClient::Binary);
}

void CansShematicForm::updateDataTransferProgress(qint64 readBytes, qint64 totalBytes)
{
    dlProgressBar->setMaximum(int(totalBytes));
    dlProgressBar->setValue(int(readBytes));
}

// A fetched file takes its name only when it is whole and reads as a PDF
// file; anything else leaves no file behind and ends a batch.
void CansShematicForm::endTransfer(bool error)
{
    // After endConnection no file is held, and a result that still comes in is ignored.
    if (!dlFile)
        return;
    const QString path = schmDirPath + dlName;
    // The order matters: buffered bytes are flushed, then the position goes back to the start, as
    // reading would otherwise go on from where writing stopped. Five bytes are just the length of
    // the "%PDF-" mark.
    bool ok = !error && dlFile->flush() && dlFile->seek(0) && CanSchematics::looksLikePdf(dlFile->read(5));
    // A schematic fetched before stays until the new one takes its name.
    if (ok)
        ok = FileWrite::replaceWith(*dlFile, path).isEmpty();
    QString failure;
    if (!ok) {
        qWarning().noquote() << "CAN schematic not fetched: " + dlName
                                    + (error ? QStringLiteral(": ") + ftp->errorString()
                                             : QStringLiteral(": not a PDF file or not saved"));
        failure = tr("Схема %1 не загружена: %2")
                      .arg(dlName, error ? ftp->errorString() : tr("получен не PDF-файл, или его не удалось записать"));
        // Emptying the queue here makes the test for a next file below fail, so one failed file
        // stops the rest of the batch.
        endBatch();
    }
    dlFile.reset(); // removes the temporary file unless it took the schematic's name
    dlProgressBar->setValue(0);
    // For a batch of a, b and c, startBatch takes a and queues b and c. The end of a starts b, the
    // end of b starts c, and the end of c finds the queue empty and goes on to the closing steps.
    if (multiDlFlag && !dlQueue.isEmpty()) {
        downloadCanSchmFile(dlQueue.takeFirst());
        return;
    }
    // Read before endBatch clears the flag. After a failure it is true even for a batch, which is
    // why the failure text is tested first below.
    const bool single = !multiDlFlag;
    endBatch();
    updateCanSchmList();
    setControlsEnabled(true);
    if (!failure.isEmpty())
        Prompt::critical(this, tr("Ошибка"), failure);
    else if (single)
        Opener::openFile(path);
}

void CansShematicForm::startBatch()
{
    dlQueue.clear();
    for (int row = 0; row < shcmListWidget->count(); ++row) {
        const QListWidgetItem *item = shcmListWidget->item(row);
        // Both tests are needed: local entries are ticked too, but they are not checkable.
        if (toDownload(item) && item->checkState() == Qt::Checked)
            dlQueue.append(fileNameOf(item));
    }
    if (dlQueue.isEmpty())
        return;
    // Set before the download starts, because downloadCanSchmFile calls endBatch if it cannot
    // create its file, and setting the flag afterwards would undo that.
    multiDlFlag = true;
    downloadCanSchmFile(dlQueue.takeFirst());
}

void CansShematicForm::endBatch()
{
    multiDlFlag = false;
    dlQueue.clear();
}

void CansShematicForm::setControlsEnabled(bool enabled)
{
    shcmListWidget->setEnabled(enabled);
    updateSchmListPushButton->setEnabled(enabled);
    getSelectedPushButton->setEnabled(enabled);
}

// ---- Closing ----

// The connection and a transfer still running end with the client.
void CansShematicForm::endConnection()
{
    // The abort comes first because the client still holds a pointer to the file that the next
    // line deletes.
    ftp->abort();
    dlFile.reset();
}
