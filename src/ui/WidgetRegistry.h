#pragma once
// Every button and check box that was drawn in the current frame reports itself here, so the
// driver can list the controls on screen and press a button by its picture name. The form
// calls BeginFrame before it runs the scene's frame procedure; a control that is not drawn is
// not on screen and is not listed.

#include <string>
#include <vector>

#include "core/GeneralDataClass.h"

struct TWidgetReport {
    std::string ImageName;
    TRect Rect;            // edges included, as the control's own hit test
    bool Enabled = true;
    bool Checked = false;  // check boxes only
};

class TWidgetRegistry {
public:
    void BeginFrame();
    void ReportButton(const std::string& imageName, const TRect& rect, bool enabled);
    void ReportCheckBox(const std::string& imageName, const TRect& rect, bool checked);

    const std::vector<TWidgetReport>& Buttons() const { return FButtons; }
    const std::vector<TWidgetReport>& CheckBoxes() const { return FCheckBoxes; }
    // The last enabled button of the frame with that picture (the one drawn on top), or null.
    const TWidgetReport* FindEnabledButton(const std::string& imageName) const;

private:
    std::vector<TWidgetReport> FButtons;
    std::vector<TWidgetReport> FCheckBoxes;
};

// The one registry of the process.
TWidgetRegistry& WidgetRegistry();

// The middle of a reported rectangle, where a scripted press lands.
TPoint WidgetMiddle(const TWidgetReport& report);

// A JSON array of the reports for the driver's state file: each an object with "name",
// "left", "top", "right", "bottom", "enabled" and, for check boxes, "checked".
std::string WidgetReportsJson(const std::vector<TWidgetReport>& reports, bool checkBoxes);
