#pragma once

#include "shell/programdialog.h"

#include <QModelIndex>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace Ui {
class SelectFileForm;
}

// A small frameless dialog that offers tracker file names: the user picks one,
// or deletes one on the tracker and stays. It knows nothing of the tracker;
// the caller fetches or deletes and hands it the new list after a deletion.
// "Отмена", Escape and the window's close are its cancel; dismiss() closes it
// for its caller, which has ended the operation itself: nothing is emitted.
class SelectFileForm : public ProgramDialog
{
    Q_OBJECT

public:
    SelectFileForm(const QStringList &names, QWidget *parent = nullptr);
    ~SelectFileForm() override;

    void updateFileList(const QStringList &names);

    // The list step of the features that read one tracker file of a folder:
    // an open chooser gets the new list; a single name is read at once; none
    // or several open a chooser (kept in `chooser`) whose choice is read,
    // whose delete button removes, and whose cancel ends the operation.
    struct Handlers
    {
        std::function<void(const QString &)> read;
        std::function<void(const QString &)> remove;
        std::function<void()> cancelled;
    };
    static void offer(QPointer<SelectFileForm> &chooser, const QStringList &names, QWidget *parent,
                      QObject *context, const Handlers &handlers);

signals:
    void selectFileIndex(int index);
    void selectFileName(const QString &name);
    void selectionCanceled();
    void removeFile(const QString &name);

private:
    void setCurrentIndex(const QModelIndex &index);
    void sendCurrentIndex(const QModelIndex &index);
    void choose();
    void deleteSelected();
    bool selectionValid() const;

    Ui::SelectFileForm *ui;
    int selectedRow = -1;
};
