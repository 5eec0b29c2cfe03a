#pragma once

#include "config/netlists.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class ConfigForm;
class NetListForm;
class QWidget;

// The four mobile network lists of the SIM page: their mirrors (filled from
// every document shown), the editor dialog opened by the page's four
// buttons, the check and store of its rows and the CSV file of a list.
class NetListEditor : public QObject
{
    Q_OBJECT

public:
    // Asks for a file to open or to save to; empty when cancelled.
    using PathChooser = std::function<QString(bool save, const QString &title, const QString &folder,
                                              const QString &filter)>;

    NetListEditor(QWidget *window, ConfigForm &form, QObject *parent = nullptr);

    // Lists of `length` rows (64 or 100) from now on, at every model set-up;
    // the dialog is made when it is first wanted, and again only when the
    // length changes.
    void prepare(int length);
    // Shows list 0..3 (preferred SIM 0, preferred SIM 1, black SIM 0, black SIM 1).
    void open(int list);
    // Every row of the shown list checked; its group stored with the differing rows.
    void checkRows();
    // The editors emptied; the mirrors stay.
    void clear();
    // After a configuration file was shown with a tracker connected: the
    // lists of the file that differ from the tracker enter the changed set.
    void restoreLoaded();

    void importCsv();
    void exportCsv();

    // The dialog, made now when it is not yet (or not for this length).
    NetListForm *dialog();
    const QStringList &mirror(int list) const { return mirrors[list]; }
    void setPathChooser(PathChooser chooser) { choosePath = std::move(chooser); }

private:
    void store(int list, const QStringList &keyValues);

    QWidget *window;
    ConfigForm &config;
    QPointer<NetListForm> form;
    QStringList mirrors[NetLists::kListCount];
    int shownList = 0;
    int length = NetLists::kShortLength;
    bool prepared = false; // a model has been set up
    PathChooser choosePath;
};
