#pragma once

#include <QLatin1String>

// The style sheets that mark a configuration widget whose value differs from
// the tracker's (edited) or equals it (normal). Check boxes only swap the
// picture of the indicator state they show; the application style sheet
// draws the unmarked pictures.
namespace MarkingStyles {

inline const QLatin1String editErrorStyle("background-color: rgba(255, 84, 0, 128);");
inline const QLatin1String lineEditNormalStyle(
    "QLineEdit:enabled { background-color: rgb(255, 255, 255); } "
    "QLineEdit:disabled { background-color: rgb(213, 219, 228); }");
inline const QLatin1String cellChangedStyle("background-color: rgba(255, 84, 0, 128); border: none;");
inline const QLatin1String cellNormalStyle("background-color: rgb(255, 255, 255); border: none;");
inline const QLatin1String checkBoxCheckedStyle(
    "QCheckBox::indicator:checked{ image: url(:/pict/svg/chekbox_light_check_edit.svg); }");
inline const QLatin1String checkBoxCheckedNormalStyle(
    "QCheckBox::indicator:checked{ image: url(:/pict/svg/chekbox_light_check.svg); }");
inline const QLatin1String checkBoxUncheckedChangedStyle(
    "QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light_edit.svg); }");
inline const QLatin1String checkBoxUncheckedNormalStyle(
    "QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light.svg); } "
    "QCheckBox::indicator:unchecked:disabled{ image: url(:/pict/svg/chekbox_light_noactive.svg); }");
inline const QLatin1String comboBoxChangedStyle("QComboBox { background-color: rgba(255, 84, 0, 128);}");
inline const QLatin1String comboBoxNormalStyle(
    "QComboBox::enabled { background-color: rgb(255, 255, 255);} "
    "QComboBox::disabled { background-color: rgb(213, 219, 228); }");
inline const QLatin1String comboBoxCellChangedStyle(
    "QComboBox { background-color: rgba(255, 84, 0, 128); border: none;}");
inline const QLatin1String comboBoxCellNormalStyle("QComboBox { background-color: rgb(255, 255, 255); border: none;}");

} // namespace MarkingStyles
