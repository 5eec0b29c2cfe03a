/*
 * Answers questions about list rows and pages from the index constants alone, keeping no state, so
 * each result depends only on its arguments.
 */
#include "shell/navigation.h"

namespace Navigation {

int pageForRow(int row, int canBaseFormatVersion)
{
    if (row == CAN_BASE_PAGE && canBaseFormatVersion >= 1)
        return EXT_CAN_BASE_PAGE;
    return row;
}

bool usesEnlargedLayout(int page)
{
    return page == TERMINAL_PAGE || page == FS_PAGE;
}

bool keepsCalibrationGroupOpen(int row)
{
    return row >= CalibrationHeader && row <= CalibrationLast;
}

bool keepsServiceGroupOpen(int row)
{
    // Reaches past ServiceLast: row 47 has no visible step, yet keeps the group open.
    return row >= ServiceHeader && row <= CHECK_CALIBRATION_SPILL_PAGE;
}

bool subItemMarking(int item, SubItemMarking *marking)
{
    // The header row 14 is outside this range, so it marks nothing and leaves the output
    // untouched.
    if (item >= CalibrationFirst && item <= CalibrationLast) {
        *marking = {CalibrationFirst, CalibrationLast, item};
        return true;
    }
    if (item == ServiceHeader) {
        *marking = {ServiceFirst, ServiceLast, -1};
        return true;
    }
    // Item 43 is its own current step, while 47 gives 45.
    if (item >= ServiceFirst && item <= CHECK_CALIBRATION_SPILL_PAGE) {
        // The later wizard pages count as the last visible step.
        *marking = {ServiceFirst, ServiceLast, item < ServiceLast ? item : ServiceLast};
        return true;
    }
    return false;
}

} // namespace Navigation
