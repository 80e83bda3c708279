// Where a wrapped text may break: word ends after and before punctuation, and numbers kept whole with their units.
#pragma once

#include <string>
#include <vector>

// True when a line may break before the cluster c (a space, a line feed, a tab, an opening bracket...).
bool isBreakBeforeCluster(const std::string& c);
// True when a line may break after the cluster c (closing punctuation such as "." or ",").
bool isBreakAfterCluster(const std::string& c);

// For each glyph cluster of a text, whether a wrapped line may break there. For a space: whether the space
// is a break at all (false keeps it inside the word, as between "EUR" and "45,000.00"). For any other
// cluster: whether a word ends before it. A number is never split: no break after the "," "." or ":" between
// two digits, and the space between a number and a short unit on either side ("$ 250", "100 BTC") holds.
std::vector<bool> lineBreaksBefore(const std::vector<std::string>& clusters);
