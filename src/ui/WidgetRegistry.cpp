#include "ui/WidgetRegistry.h"

#include <cstdio>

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

namespace {
std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}
}  // namespace

std::string WidgetReportsJson(const std::vector<TWidgetReport>& reports, bool checkBoxes) {
    std::string out = "[";
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const TWidgetReport& r = reports[i];
        if (i > 0) out += ",";
        out += "{\"name\":" + JsonString(r.ImageName) + ",\"left\":" + std::to_string(r.Rect.Left) +
               ",\"top\":" + std::to_string(r.Rect.Top) + ",\"right\":" + std::to_string(r.Rect.Right) +
               ",\"bottom\":" + std::to_string(r.Rect.Bottom) + ",\"enabled\":" + (r.Enabled ? "true" : "false");
        if (checkBoxes) out += std::string(",\"checked\":") + (r.Checked ? "true" : "false");
        out += "}";
    }
    return out + "]";
}
