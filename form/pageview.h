#pragma once

class MainWindowForm;

// The widgets of the pages one part of the window works on, taken from the
// whole form once: Pages are the generated structs of form/pagewidgets/
// (one a page, FrameWidgets for the frame), and the view reads as the form
// did, ui->objectName, for the widgets of those pages alone. A unit that
// holds a view includes the small headers of its pages, not the form.
template <typename... Pages>
class PageView
{
public:
    struct Widgets : Pages...
    {
    };

    explicit PageView(const MainWindowForm *form) : widgets{Pages::of(*form)...} {}

    const Widgets *operator->() const { return &widgets; }

private:
    Widgets widgets;
};
