#pragma once

#include "config/inputmodes.h"
#include "config/pagehooks.h"

#include <QJsonObject>
#include <QPointer>
#include <QVector>

class ConfigForm;
class QGridLayout;

// The inputs and outputs page beyond its bound widgets: the input modes
// (InputModes) with their partners, line edits and taken-over outputs; the
// threshold, debounce and fuel range fields shown only for the inputs the
// tracker reports and rebuilt only for the inputs the model has; the
// scenario parameter enabled by its scenario; the outputs' reported states;
// the headings of the input table.
class IoPageHooks
{
public:
    IoPageHooks(QWidget *root, ConfigForm &form, PageServices services);

    void install();

    // Number 12: the group inputs_mode rebuilt from the six mode boxes.
    void rebuildModes();

private:
    QVector<InputModes::Input> modeBoxes() const;
    // The views applied with change tracking held, so that a partner set
    // here never runs number 12 again.
    void apply(const QVector<InputModes::InputView> &views);
    void fillModes(const QJsonObject &group);
    void takeOverOutput(int output);
    void showHeadings();

    QWidget *root;
    ConfigForm &form;
    PageServices services;
    QPointer<QGridLayout> inputsGrid; // looked up once: the headings follow every fill
};
