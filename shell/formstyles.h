#pragma once

#include <QLatin1String>
#include <QWidget>

// The style sheets that mark a value as edited and restore its normal look.
// Fields, check boxes and combo boxes have their own; table cells (inside a
// table, without border) have theirs.
namespace FormStyles {

constexpr char editError[] = "background-color: rgba(255, 84, 0, 128);";
constexpr char lineEditNormal[] = "QLineEdit:enabled { background-color: rgb(255, 255, 255); } "
                                  "QLineEdit:disabled { background-color: rgb(213, 219, 228); }";
constexpr char cellChanged[] = "background-color: rgba(255, 84, 0, 128); border: none;";
constexpr char cellNormal[] = "background-color: rgb(255, 255, 255); border: none;";
constexpr char checkBoxChecked[] =
    "QCheckBox::indicator:checked{ image: url(:/pict/svg/chekbox_light_check_edit.svg); }";
constexpr char checkBoxCheckedNormal[] =
    "QCheckBox::indicator:checked{ image: url(:/pict/svg/chekbox_light_check.svg); }";
constexpr char checkBoxUncheckedCheck[] =
    "QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light_check.svg); }";
constexpr char checkBoxUncheckedEdit[] =
    "QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light_edit.svg); }";
constexpr char checkBoxNormal[] =
    "QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light.svg); } "
    "QCheckBox::indicator:unchecked:disabled{ image: url(:/pict/svg/chekbox_light_noactive.svg); }";
constexpr char comboBoxChanged[] = "QComboBox { background-color: rgba(255, 84, 0, 128);}";
constexpr char comboBoxNormal[] = "QComboBox::enabled { background-color: rgb(255, 255, 255);} "
                                  "QComboBox::disabled { background-color: rgb(213, 219, 228); }";
constexpr char comboBoxCellChanged[] = "QComboBox { background-color: rgba(255, 84, 0, 128); border: none;}";
constexpr char comboBoxCellNormal[] = "QComboBox { background-color: rgb(255, 255, 255); border: none;}";

// Gives `widget` the style sheet unless it has it already: every new sheet
// makes Qt polish the widget again, which is most of what a reset or a mark
// of many widgets would cost.
inline void apply(QWidget *widget, const char *style)
{
    const QLatin1String sheet(style);
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace FormStyles
