#pragma once

#include "catalogue/catalogue_records.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QUrl>

#include <functional>

class ConfigDocument;
class ConfigForm;
class ImageDrawer;
class QWidget;

// What the QML pages may ask of the configuration and of the form's widgets.
// QML reaches it under the context property "MainWindowUi" (set by the map
// page). Widgets are found by object name below the window; reads use the
// read copy or the working copy of the document.
class ConfigBridge : public QObject
{
    Q_OBJECT

public:
    // What the bridge asks of the rest of the window; every one may be left
    // empty and then answers nothing (0, false, an empty list; the 3D view's
    // scale 1).
    struct Services
    {
        std::function<QStringList(const QString &element)> formElements; // catalogue entries of a form element
        std::function<QStringList()> bluetoothDevices; // found by the last Bluetooth search
        std::function<float()> terminalScale;          // the 3D view's model: its scale
        std::function<QUrl()> terminalSource;          // and its scene file
        std::function<int()> inputsCount;
        std::function<int()> outputsCount;
        std::function<int()> rfidCount;
        std::function<bool()> wifiSupport;
        std::function<bool()> multiCommands;
        std::function<bool()> deviceReady;       // the write button may be enabled
        std::function<void()> enableWrite;
        std::function<QList<GPRS_CONFIG>()> operatorPresets;
        std::function<QList<GPS_CONFIG>()> serverPresets;
        std::function<void()> setFlsSmoothing;   // the manual smoothing set-up of the fuel sensor page
    };

    ConfigBridge(QWidget *window, ConfigDocument &document, ConfigForm &form, Services services,
                 QObject *parent = nullptr);

    // The services only the whole window can give (the 3D view, the
    // Bluetooth search, the fuel sensor page), handed in once every feature
    // exists (app/windowcontrollers.cpp): each one given replaces its own.
    void addServices(const Services &more);

    ImageDrawer *imageDrawer() const { return m_imageDrawer; }

public slots:
    bool checkFormElement(const QString &elementName);
    int getAttributeCount(const QString &confName);
    QStringList getBtDevsList();
    bool getCheckBoxState(const QString &elementName);
    bool getCheckMaskParam(const QString &confName, const QString &paramName, const QString &value, int bitNum);
    QString getConfigParam(const QString &confName, const QString &paramName);
    int getCountListElements(const QString &elementName);
    QString getCurConfigParam(const QString &confName, const QString &paramName);
    int getCurrentComboBoxIndex(const QString &elementName);
    QString getCurrentComboBoxText(const QString &elementName);
    QString getCurrentInputComboBoxVal(const QString &elementName);
    QString getImei();
    int getInputsCount();
    QString getLabelText(const QString &elementName);
    QStringList getListData(const QString &elementName);
    QStringList getListElements(const QString &elementName);
    QList<bool> getListHidden(const QString &elementName);
    QStringList getListIcons(const QString &type);
    QStringList getListInputsData(const QString &elementName);
    bool getMultiCmdSupport();
    int getOutputsCount();
    int getRfidCount();
    float getTerminalPosScale();
    QUrl getTerminalPosSource();
    int getTimeParams(const QString &elementName, const QString &type);
    bool isBottonEnabled(const QString &elementName);
    bool isCheckBoxEnabled(const QString &elementName);
    bool isComboBoxEnabled(const QString &elementName);
    bool isGroupBoxEnabled(const QString &elementName);
    bool isLabelEnabled(const QString &elementName);
    bool isLineEditEnabled(const QString &elementName);
    bool isComboBoxHidden(const QString &elementName);
    bool isLineEditHidden(const QString &elementName);
    bool isPageVisible(const QString &elementName);
    bool isWifiSupport();
    bool paramConfigIsModify(const QString &confName, const QString &paramName, const QString &value);
    void sendToQmlModemStatParam(int idx, const QString &value);
    void sendToQmlStatParam(int idx, const QString &param, const QString &value, bool isSet);
    void setCheckBoxState(const QString &elementName, bool state);
    bool setConfigParam(const QString &confName, const QString &paramName, const QString &value);
    void setCurProgressValue(int val);
    void setCurrentComboBoxIndex(const QString &elementName, int idx);
    void setCurrentInputComboBoxVal(const QString &elementName, const QString &val);
    void setImgDrwPtr(ImageDrawer *imgDrawer);
    void setLineEditText(const QString &elementName, const QString &text);
    void setMaxProgressValue(int val);
    void setQmlFlsSmoothParams();
    int timeToSec(const QTime &tm);

signals:
    void qmlInsertModemStatParam(int idx, const QString &value);
    void qmlInsertStatParam(int idx, const QString &param, const QString &value, bool isSet);

private:
    template<typename T>
    T *find(const QString &name) const;
    template<typename T>
    bool shownAndEnabled(const QString &name) const;
    template<typename T>
    bool absentOrHidden(const QString &name) const;

    QWidget *m_window;
    ConfigDocument &m_document;
    ConfigForm &m_form;
    Services m_services;
    ImageDrawer *m_imageDrawer = nullptr;
};
