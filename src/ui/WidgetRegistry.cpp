#include "ui/WidgetRegistry.h"

void TWidgetRegistry::BeginFrame() {
    FButtons.clear();
    FCheckBoxes.clear();
}

void TWidgetRegistry::ReportButton(const std::string& imageName, const TRect& rect, bool enabled) {
    FButtons.push_back({imageName, rect, enabled, false});
}

void TWidgetRegistry::ReportCheckBox(const std::string& imageName, const TRect& rect, bool checked) {
    FCheckBoxes.push_back({imageName, rect, true, checked});
}

const TWidgetReport* TWidgetRegistry::FindEnabledButton(const std::string& imageName) const {
    for (auto it = FButtons.rbegin(); it != FButtons.rend(); ++it)
        if (it->Enabled && it->ImageName == imageName) return &*it;
    return nullptr;
}

TWidgetRegistry& WidgetRegistry() {
    static TWidgetRegistry registry;
    return registry;
}

TPoint WidgetMiddle(const TWidgetReport& report) {
    return {(report.Rect.Left + report.Rect.Right) / 2, (report.Rect.Top + report.Rect.Bottom) / 2};
}
