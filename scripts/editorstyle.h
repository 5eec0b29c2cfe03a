/*
 * Supplies the Qt style sheets for menus and for both kinds of scroll bar as ready strings.
 * Callers give a string to setStyleSheet() or join further rules to it, so each one has to stay a
 * complete run of closed rules. Nothing is stored here, and a changed colour shows only once the
 * sheet is set again.
 */
#pragma once

#include <QString>

// Style sheets the script editor's window, its editors and its build log share.
namespace EditorStyle {

inline QString menu()
{
    return QStringLiteral(
        "QMenu { font: 11px; font-family: \"PT Sans\"; background-color: rgb(202, 209, 221); border: 1px solid black; }"
        "QMenu::item { background-color: transparent; }"
        "QMenu::item:selected { background-color: rgb(61, 108, 138); }");
}

// Lines and arrows of zero size leave just the handle and its groove. The handle goes from alpha
// 77 to 255 under the mouse, and min-height keeps it large enough to grab in a long text.
inline QString verticalScrollBar()
{
    return QStringLiteral(
        "QScrollBar::handle:vertical{ background: rgba(61, 108, 138, 77); min-height: 50px; width: 5px; } "
        "QScrollBar::handle:vertical:hover{ background: rgba(61, 108, 138, 255); min-height: 50px; width: 5px; } "
        "QScrollBar:vertical { border: none; background: rgb(193, 200, 211); width: 10px; margin: 0 0 0 0; } "
        "QScrollBar::add-line:vertical { height: 0px; } QScrollBar::sub-line:vertical { height: 0px; } "
        "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border:none; width: 0; height: 0; background: white; } "
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; height: 0px; } ");
}

// The vertical sheet with width and height swapped; change colours in both, or the two bars will
// differ.
inline QString horizontalScrollBar()
{
    return QStringLiteral(
        "QScrollBar::handle:horizontal{ background: rgba(61, 108, 138, 77); min-width: 50px; height: 5px; } "
        "QScrollBar::handle:horizontal:hover{ background: rgba(61, 108, 138, 255); min-width: 50px; height: 5px; } "
        "QScrollBar:horizontal { border: none; background: rgb(193, 200, 211); height: 10px; margin: 0 0 0 0; } "
        "QScrollBar::add-line:horizontal { width: 0px; subcontrol-position: right; } "
        "QScrollBar::sub-line:horizontal { width: 0px; subcontrol-position: left; } "
        "QScrollBar::up-arrow:horizontal, QScrollBar::down-arrow:horizontal { border:none; width: 20; height: 10; background: white; } "
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; width: 0px; } ");
}

} // namespace EditorStyle
