#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QStringList>

namespace Ui {
class SelectFileForm;
}

// A small frameless dialog that offers tracker file names: the user picks one,
// or deletes one on the tracker and stays. It knows nothing of the tracker;
// the caller fetches or deletes and hands it the new list after a deletion.
// Choosing and cancelling delete the dialog (later, through the event loop).
class SelectFileForm : public QDialog
{
    Q_OBJECT

public:
    SelectFileForm(const QStringList &names, QWidget *parent = nullptr);
    ~SelectFileForm() override;

    void updateFileList(const QStringList &names);

signals:
    void selectFileIndex(int index);
    void selectFileName(const QString &name);
    void selectionCanceled();
    void removeFile(const QString &name);

private:
    void setCurrentIndex(const QModelIndex &index);
    void sendCurrentIndex(const QModelIndex &index);
    void choose();
    void cancel();
    void deleteSelected();
    bool selectionValid() const;

    Ui::SelectFileForm *ui;
    int selectedRow = -1;
};
