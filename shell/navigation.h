#pragma once

#include "shell/pageenums.h"

// Rules of the navigation list, without widgets: which page a row shows,
// which pages use the enlarged layout, and the two row groups.
namespace Navigation {

// Height the page area gains while the device box is hidden.
constexpr int EnlargeBy = 160;
constexpr int NormalPageTop = 170;
constexpr int EnlargedPageTop = 64;
constexpr int GnssPollInterval = 450;

// Row i shows page i, except that row 23 (CAN base) shows the external CAN
// base page for a CAN base format version of 1 or more.
int pageForRow(int row, int canBaseFormatVersion);

// The Console and Files pages hide the device box and take its place.
bool usesEnlargedLayout(int page);

// Tank calibration group: header row 14, steps 15 to 18.
constexpr int CalibrationHeader = TANK_CALIBRATION_PAGE;
constexpr int CalibrationFirst = GENERAL_INFO_SUB_PAGE;
constexpr int CalibrationLast = GENERATE_REPORT_PAGE;
bool keepsCalibrationGroupOpen(int row);

// Service group: header row 41, visible steps 42 to 45; rows 46 to 48 are
// later wizard steps that keep the group open.
constexpr int ServiceHeader = SERVICE_PAGE;
constexpr int ServiceFirst = NEW_INSTALL_PAGE;
constexpr int ServiceLast = CHECK_CALIBRATION_PAGE;
bool keepsServiceGroupOpen(int row);

// For setSelectedSubItem: the first and last row of the group an item marks,
// and the row shown as the current step (-1: none is current). False for
// an item that marks nothing.
struct SubItemMarking
{
    int first = -1;
    int last = -1;
    int current = -1;
};
bool subItemMarking(int item, SubItemMarking *marking);

} // namespace Navigation
