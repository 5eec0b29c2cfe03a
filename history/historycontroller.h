#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

class KeyUpDownEventFilter;
class MouseWheelEventFilter;
class ResizeGroupBoxFilter;

// The black-box history page: its table, paged by the scroll bar, the
// keys and the wheel.
class HistoryController : public FeatureController
{
    Q_OBJECT

public:
    explicit HistoryController(const WindowContext &context);

    void wire() override;

signals:
    // Requests to the link.
    void getHistoryColumnHeader();

private:
    void showHistoryPage(int page);
    void onNothingFound(DevStates state);
    void layOutHistoryGroup();

    // Page the table by one record; their signals reach the paging.
    MouseWheelEventFilter *wheelFilter = nullptr;
    KeyUpDownEventFilter *keyFilter = nullptr;
    ResizeGroupBoxFilter *resizeFilter = nullptr;
};
