#pragma once
// The campaign report: the plays of every campaign level by every profile, as a table per play
// (plays.tsv), a table per level (levels.tsv), the summary figures of the difficulty curve
// (summary.txt) and a chart of the time share per level and profile (chart.png).

#include <string>
#include <vector>

#include "LevelBot.h"

namespace levelbot {

// Spearman's rank correlation of two series of equal length (ties get their mean rank).
double Spearman(const std::vector<double>& a, const std::vector<double>& b);
double Median(std::vector<double> v);

// Writes the four files into dir; false with a reason when one cannot be written.
bool WriteCampaignReport(const std::vector<TPlayResult>& plays, const std::string& dir, std::string& error);

}  // namespace levelbot
